#include "app/startupicons.h"

#include "app/iconfiles.h"

#include <QDirIterator>
#include <QHash>
#include <QMutex>

#include <atomic>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace StartupIcons {

namespace {

struct Decoded
{
    // Every image of the file, as QIcon reads them (an .ico file has several).
    std::promise<QList<QImage>> promise;
    std::shared_future<QList<QImage>> images = promise.get_future().share();
};

QMutex mutex;
QHash<QString, std::shared_ptr<Decoded>> decoded;
// One worker: starting many threads costs the start more than it saves.
std::thread worker;
std::atomic<bool> stopping{false};

} // namespace

void prefetch(const QStringList &files)
{
    release();
    std::vector<std::pair<QString, std::shared_ptr<Decoded>>> queue;
    {
        QMutexLocker lock(&mutex);
        for (const QString &file : files) {
            auto entry = std::make_shared<Decoded>();
            decoded.insert(file, entry);
            queue.emplace_back(file, entry);
        }
    }
    stopping = false;
    worker = std::thread([queue = std::move(queue)] {
        for (const auto &item : queue) {
            if (stopping)
                return;
            item.second->promise.set_value(IconFiles::read(item.first));
        }
    });
}

QStringList imageFiles(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, {QStringLiteral("*.png"), QStringLiteral("*.ico")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

QIcon icon(const QString &file)
{
    std::shared_ptr<Decoded> entry;
    {
        QMutexLocker lock(&mutex);
        entry = decoded.value(file);
    }
    // An image the worker has not reached yet is read here rather than waited for.
    if (entry && entry->images.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        return IconFiles::icon(file, entry->images.get());
    return IconFiles::icon(file);
}

void release()
{
    stopping = true;
    if (worker.joinable())
        worker.join();
    QMutexLocker lock(&mutex);
    decoded.clear();
}

} // namespace StartupIcons
