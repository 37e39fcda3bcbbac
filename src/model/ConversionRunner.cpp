// The run of ffmpeg for one conversion entry: making the entries from the chosen files, where
// the results go, the command line, the progress report and the completion.
#include "model/Store.h"

#include "convert/ClipTime.h"
#include "engine/Engine.h"
#include "platform/Ports.h"
#include "platform/Preferences.h"

void Store::extract(Quality, bool)
{
}

void Store::extractAudio(const QUuid &)
{
}

QString Store::saveFolder(const QUrl &) const
{
    return folder();
}

QString Store::uniquePath(const QString &, const QString &, const QString &, const QSet<QString> &)
{
    return {};
}

void Store::startExtract(const QUuid &id)
{
    update(id, [](Item &item) {
        item.state = Item::State::failed;
        item.detail = QStringLiteral("This version of Nubito can't convert local files.");
    });
}

QCoro::Task<> Store::runExtract(QUuid, std::shared_ptr<Job>, QString)
{
    co_return;
}
