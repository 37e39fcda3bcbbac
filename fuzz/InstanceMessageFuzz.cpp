// The message a later launch sends the running instance, as any local peer might send it:
// reading never crashes, never takes more than the limits allow, and what it accepts is only
// nubito: links, web addresses and local files that write and read back the same.
#include "FuzzSupport.h"

#include "platform/InstanceMessage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input = fuzzInput(data, size);
    const auto reading = InstanceMessage::decode(input);
    if (reading.status != InstanceMessage::Reading::Status::complete)
        return 0;

    FUZZ_CHECK(input.size() <= InstanceMessage::maxSize);
    FUZZ_CHECK(reading.entries.size() <= InstanceMessage::maxEntries);
    for (const QString &entry : reading.entries)
        FUZZ_CHECK(InstanceMessage::isAccepted(entry));

    const QByteArray written = InstanceMessage::encode(reading.entries);
    FUZZ_CHECK(!written.isEmpty());
    const auto again = InstanceMessage::decode(written);
    FUZZ_CHECK(again.status == InstanceMessage::Reading::Status::complete);
    FUZZ_CHECK(again.entries == reading.entries);
    return 0;
}
