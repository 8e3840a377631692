#ifndef TESSARINE_PASSWORDSTORE_H
#define TESSARINE_PASSWORDSTORE_H

#include <QObject>
#include <QString>

// Where remembered passwords live: a secret store, never the settings file.
// Every answer comes back as a signal.
class PasswordStore : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Asks whether a store answers; probed() follows.
    virtual void probe() = 0;
    // passwordRead() follows, with an empty password when there is none.
    virtual void read(const QString &account) = 0;
    virtual void write(const QString &account, const QString &password) = 0;
    virtual void remove(const QString &account) = 0;

signals:
    void probed(bool available);
    void passwordRead(const QString &account, const QString &password);
};

// The desktop's secret store (Secret Service, KWallet, ...).
class KeychainPasswordStore : public PasswordStore
{
    Q_OBJECT

public:
    using PasswordStore::PasswordStore;

    void probe() override;
    void read(const QString &account) override;
    void write(const QString &account, const QString &password) override;
    void remove(const QString &account) override;
};

#endif
