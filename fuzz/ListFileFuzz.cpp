// downloads.json as a start finds it: reading never crashes, and whatever reading accepts is
// written back readable, with nothing lost or changed, and every entry keeps an id of its own.
#include "FuzzSupport.h"

#include "model/ListFile.h"

#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto items = ListFile::decode(fuzzInput(data, size));
    if (!items)
        return 0;

    QSet<QUuid> ids;
    for (const Item &item : *items) {
        FUZZ_CHECK(!ids.contains(item.id));
        ids.insert(item.id);
    }

    const QByteArray written = ListFile::encode(*items);
    const auto again = ListFile::decode(written);
    FUZZ_CHECK(again);
    FUZZ_CHECK(*again == *items);
    FUZZ_CHECK(ListFile::encode(*again) == written);
    return 0;
}
