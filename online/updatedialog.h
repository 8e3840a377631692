#ifndef TESSARINE_UPDATEDIALOG_H
#define TESSARINE_UPDATEDIALOG_H

#include <QByteArray>
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

class QAuthenticator;
class QDialogButtonBox;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressDialog;
class QPushButton;
class QTemporaryFile;

// Asks the web site for the published version, offers the download of the
// package, verifies it against its published SHA-256 and hands its folder to
// the desktop when the program quits.
class UpdateDialog : public QDialog
{
    Q_OBJECT

public:
    explicit UpdateDialog(QWidget *parent = nullptr);
    ~UpdateDialog() override;

    // Starts a check; false (and nothing requested) while a transfer runs.
    bool checkUpdate(const bool _manual);
    void startRequest(const QUrl &url);
    // The verified package waiting for the quit, empty until one arrived.
    QString packagePath() const { return package; }
    bool isTransferring() const { return !reply.isNull(); }

    // At most this many redirects are followed for one transfer.
    static const int MaxRedirects = 10;

public slots:
    void downloadFile(const QUrl &url);
    void autoUpgrade();
    void httpReadyRead();
    void updateDataReadProgress(qint64 bytesRead, qint64 totalBytes);
    void cancelDownload();
    void httpFinished();
    void slotAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator);
    void upgradeAboutToQuit();

private:
    QUrl siteFile(const QString &name) const;
    QString downloadPageLink() const;
    bool openTemporaryFile();
    // Closes, deletes and releases the current temporary file.
    void discardFile();
    void releaseReply();
    void closeProgress();
    void setLabelText(const QString &text);
    // Why a redirect to target is refused; empty when it is followed.
    QString refusedRedirect(const QUrl &target) const;
    QString temporaryFileError() const;
    void showBox(const QString &text) const;
    void compareVersions();
    void readPackageAddress();
    void packageArrived();
    // The file's SHA-256 equals the digest the site published.
    bool matchesDigest(const QString &path) const;

    bool manual = false;
    QString urlFileName;
    QString package;
    QLabel *label = nullptr;
    // A child of the parent window, which may delete it first.
    QPointer<QProgressDialog> progressDialog;
    QPushButton *upgradeButton = nullptr;
    QPushButton *quitButton = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    QUrl url;
    QNetworkAccessManager *manager = nullptr;
    QPointer<QNetworkReply> reply;
    QTemporaryFile *file = nullptr;
    bool aborted = false;

    // Every download goes into this private folder.
    QTemporaryDir folder;
    int redirects = 0;
    // Lower-case hex SHA-256 of the package, from line 2 of the package-address file.
    QByteArray packageDigest;
};

#endif
