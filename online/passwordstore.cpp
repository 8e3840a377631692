/*
 * Keeps passwords in the desktop's secret store through QtKeychain jobs. Each method builds a job
 * with newJob() and starts it, so the call returns before the store has answered. Outcomes of
 * probe() and read() come back as signals, while a failed write is only logged.
 */
#include "online/passwordstore.h"

#include <QCoreApplication>
#include <QtDebug>
#include <qt5keychain/keychain.h>

namespace {

// Entries are filed under this name, so changing the application name would leave stored passwords
// unfound.
QString service()
{
    return QCoreApplication::applicationName();
}

// The caller connects its handler before start(). Jobs delete themselves after finishing, as is
// QtKeychain's default, so no pointer to them is kept.
template<typename Job>
Job *newJob(QObject *parent, const QString &key)
{
    auto *job = new Job(service(), parent);
    // Never the plain-text copy in the settings file.
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

} // namespace

void KeychainPasswordStore::probe()
{
    auto *job = newJob<QKeychain::ReadPasswordJob>(this, QStringLiteral("Tessarine/probe"));
    connect(job, &QKeychain::Job::finished, this, [this](QKeychain::Job *done) {
        // A missing entry also proves that a store answered; the probe key need not exist.
        const bool available = done->error() == QKeychain::NoError || done->error() == QKeychain::EntryNotFound;
        if (!available)
            qWarning() << "No secret store answers:" << done->errorString();
        emit probed(available);
    });
    job->start();
}

void KeychainPasswordStore::read(const QString &account)
{
    auto *job = newJob<QKeychain::ReadPasswordJob>(this, account);
    // The account is captured by value because the job finishes after read() has returned.
    connect(job, &QKeychain::Job::finished, this, [this, account](QKeychain::Job *done) {
        auto *readJob = static_cast<QKeychain::ReadPasswordJob *>(done);
        // An error gives the same empty password as a missing entry; the receiver cannot tell them
        // apart.
        emit passwordRead(account, done->error() == QKeychain::NoError ? readJob->textData() : QString());
    });
    job->start();
}

void KeychainPasswordStore::write(const QString &account, const QString &password)
{
    auto *job = newJob<QKeychain::WritePasswordJob>(this, account);
    job->setTextData(password);
    connect(job, &QKeychain::Job::finished, this, [](QKeychain::Job *done) {
        if (done->error() != QKeychain::NoError)
            qWarning() << "The password could not be stored:" << done->errorString();
    });
    job->start();
}

void KeychainPasswordStore::remove(const QString &account)
{
    auto *job = newJob<QKeychain::DeletePasswordJob>(this, account);
    job->start();
}
