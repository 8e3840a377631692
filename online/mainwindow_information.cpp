/*
 * Serves the Help menu: message boxes, dialogs and links handed to the desktop's browser or mail
 * program. The about and credits boxes share one builder and stay open beside the main window,
 * while the other boxes and dialogs block until closed. Texts come from files named relative to
 * the working directory, and the support addresses from the settings. The mail slots only compose
 * a mailto link through mailLink; the user sends the mail.
 */
#include "app/mainwindow.h"

#include "app/helpers.h"
#include "app/iconfiles.h"
#include "online/buildinformation.h"
#include "online/plugindialogs.h"
#include "online/systeminformation.h"
#include "online/systeminformationdialog.h"
#include "online/website.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QFile>
#include <QIcon>
#include <QMessageBox>
#include <QUrl>
#include <QtDebug>

// The Help menu's boxes, the system report, build information, plug-ins and mail links.

namespace {

// A free function has no tr() of its own; going through MainWindow keeps the text in that class's
// translation context.
QString applicationName()
{
    return MainWindow::tr("Tessarine自动写作软件(Zenith版)");
}

// Reads from the file's current position. Bytes "abc", NUL, "def" give "abc"; without a NUL the
// whole rest is returned.
QString readUtf8UpToNul(QFile &file)
{
    QByteArray bytes = file.readAll();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromUtf8(bytes);
}

// "mailto:" to "?cc=" cc "&subject=" subject "&body=" body, each part percent-encoded.
QUrl mailLink(const QString &to, const QString &cc, const QString &subject, const QString &body)
{
    // Encodes everything but letters, digits, "-._~" and the characters in keep. Addresses keep
    // "@;," so that lists stay readable as lists; a subject "a&b" becomes "a%26b" and cannot start
    // a new field of the link.
    const auto encoded = [](const QString &text, const QByteArray &keep = QByteArray()) {
        return QString::fromLatin1(QUrl::toPercentEncoding(text, keep));
    };
    return QUrl(QStringLiteral("mailto:") + encoded(to, "@;,") + QStringLiteral("?cc=") + encoded(cc, "@;,")
                    + QStringLiteral("&subject=") + encoded(subject) + QStringLiteral("&body=") + encoded(body),
                QUrl::StrictMode);
}

// 1 picks the first address and any other number the second. A missing setting gives an empty
// string, which leaves that part of the link empty.
QString supportAddress(const QSettings &settings, int which)
{
    return settings.value(which == 1 ? QStringLiteral("SupportMailAddress1") : QStringLiteral("SupportMailAddress2"))
        .toString()
        .trimmed();
}

// One box of each kind at a time; a closed box is deleted.
void showAboutBox(MainWindow *window, bool authors)
{
    // The object name is the key by which an open box is found again, so the two kinds need
    // different names.
    const QString name = authors ? QStringLiteral("Credits") : QStringLiteral("About");
    if (auto *box = window->findChild<QMessageBox *>(name, Qt::FindDirectChildrenOnly)) {
        box->show();
        box->raise();
        box->activateWindow();
        return;
    }
    QString version;
    QString date;
    getVersionInfo(version, date);

    auto *box = new QMessageBox(window);
    box->setObjectName(name);
    // Deleting on close also takes the box out of the window's children, so the next call builds a
    // new one with current texts.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Has to come before button(), which returns null for a button that was not added.
    box->addButton(QMessageBox::Close);
    if (!authors)
        box->button(QMessageBox::Close)->setText(MainWindow::tr("关闭"));
    const int side = authors ? 96 : 64;
    box->setIconPixmap(IconFiles::icon(QStringLiteral(":/Images/LogoZenithEdition.png")).pixmap(QSize(side, side)));
    box->setWindowTitle(authors ? MainWindow::tr("关于") + applicationName() + MainWindow::tr("作者") : MainWindow::tr("关于") + applicationName());

    // The address is escaped because it lands in rich text. Passing both arguments to one arg()
    // call replaces the two markers in a single pass, so a "%2" within the address itself is left
    // alone.
    const auto link = [](const QString &address) {
        const QString shown = address.toHtmlEscaped();
        return QStringLiteral("<p>") + MainWindow::tr("<a href=\"%1\"> %2 </a>").arg(shown, shown) + QStringLiteral("</p>");
    };
    QString text = QStringLiteral("<p>") + MainWindow::tr("软件名称: ") + QStringLiteral("<b>") + applicationName()
                   + QStringLiteral("</b> </p>");
    if (!authors) {
        text += QStringLiteral("<p>") + MainWindow::tr("软件版本: ") + version.trimmed().toHtmlEscaped() + QStringLiteral("</p>");
        text += QStringLiteral("<p>") + MainWindow::tr("日期: ") + date.trimmed().toHtmlEscaped() + QStringLiteral("</p>");
    }
    text += QStringLiteral("<p>") + MainWindow::tr("Tessarine系列写作软件官网网址:</p>");
    text += link(WebSite::baseAddress());
    text += link(QSettings().value(QStringLiteral("WebSiteSecondBaseAddress"), QStringLiteral("https://www.orvane.com"))
                     .toString());
    box->setTextFormat(Qt::RichText);
    box->setText(text);

    // The licence is optional: if it cannot be opened, no detailed text is set and the box has no
    // details button.
    QFile eula(QStringLiteral("EULA_Tessarine_ZenithEdition.txt"));
    if (eula.open(QIODevice::ReadOnly | QIODevice::Text))
        box->setDetailedText(readUtf8UpToNul(eula));
    box->setModal(false);
    // show() returns at once, which is why the box lives on the heap and not on the stack.
    box->show();
}

} // namespace

void MainWindow::about()
{
    qDebug() << "void MainWindow::about()";
    showAboutBox(this, false);
}

void MainWindow::credits()
{
    qDebug() << "void MainWindow::credits()";
    showAboutBox(this, true);
}

void MainWindow::showReleaseNotes()
{
    qDebug() << "void MainWindow::showReleaseNotes()";
    const QString name = QStringLiteral("ReleaseNotes_Tessarine_ZenithEdition.txt");
    QFile file(name);
    // A missing file is only logged; no box appears.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCritical().noquote() << "Failed to open release notes file: " + name;
        return;
    }
    QString summary;
    // The summary is everything above the first line that starts with "----", line ends included.
    // Without such a line it is the whole file.
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine());
        if (line.startsWith(QLatin1String("----")))
            break;
        summary += line;
    }
    // The loop has moved past the summary, so the file is rewound to put the full text into the
    // details.
    file.seek(0);
    const QString whole = readUtf8UpToNul(file);

    QMessageBox box(QMessageBox::Information, applicationName() + tr("更新记录"), summary, QMessageBox::Close);
    box.setObjectName(QStringLiteral("ReleaseNotes"));
    box.setDetailedText(whole);
    box.exec();
}

void MainWindow::help()
{
    qDebug() << "void MainWindow::help()";
    QDesktopServices::openUrl(WebSite::url(QStringLiteral("/帮助和文档/")));
}

void MainWindow::bugReport()
{
    qDebug() << "void MainWindow::bugReport()";
    QMessageBox box(QMessageBox::Information, tr("给\"Tessarine\"开发团队提bug"), tr("发送邮件描述bug的具体信息"),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::NoButton);
    // Closing the box or pressing Escape counts as Cancel, so a mail is started only by the OK
    // button.
    if (box.exec() != QMessageBox::Ok)
        return;
    // A form for the user to fill in; its line breaks become "%0A" in the link.
    const QString body = tr("\n操作系统版本: ") + tr("\n软件版本: ") + tr("\n重现bug的具体步骤: ")
                         + tr("\n出现bug时的截图: ") + tr("\n其他说明: ");
    QDesktopServices::openUrl(mailLink(supportAddress(settings, 1), supportAddress(settings, 2),
                                       tr("\"Tessarine\"bug汇报"), body));
}

void MainWindow::userFeedback()
{
    qDebug() << "void MainWindow::userFeedback()";
    const QString body = tr("操作系统类型及版本:") + tr("\nTessarine版本:\n")
                         + tr("\n我有以下几点建议，希望对Tessarine写作软件的未来有帮助和借鉴:");
    // Both addresses are recipients, the second one first. The ';' between them is among the
    // characters mailLink leaves unencoded.
    const QString to = supportAddress(settings, 2) + QLatin1Char(';') + supportAddress(settings, 1);
    QDesktopServices::openUrl(mailLink(to, supportAddress(settings, 1), tr("Tessarine写作软件用户反馈信息"), body));
}

void MainWindow::recommendTo()
{
    qDebug() << "void MainWindow::recommendTo()";
    // With no recipient the link starts "mailto:?cc=&subject=", and the user enters the addresses
    // in the mail program.
    QDesktopServices::openUrl(mailLink(QString(), QString(), tr("向你推荐一个好用的软件: Tessarine写作软件."),
                                       tr("希望你也成为Tessarine用户群的一员.")));
}

void MainWindow::systemInformation()
{
    qDebug() << "void MainWindow::systemInformation()";
    QMessageBox box(QMessageBox::Warning, tr("警告"),
                    tr("获取系统信息将需要10秒到1分钟以上时间, 在此期间您将不能使用软件做任何操作, 请问是否继续?"),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::NoButton);
    // Asked before the dialog is built, so a refusal costs no waiting.
    if (box.exec() != QMessageBox::Ok)
        return;
    SystemInformationDialog dialog;
    // The report holds the environment: only its length goes to the log.
    if (dialog.exec() == QDialog::Accepted)
        qDebug() << "System report copied to the clipboard, characters:" << dialog.reportText().size();
    else
        qDebug().noquote() << tr("取消");
}

void MainWindow::showBuildSystemInformation()
{
    qDebug() << "void MainWindow::showBuildSystemInformation()";
    // Built anew on each call, so the build file is read again every time; if it cannot be opened,
    // the dialog still appears.
    BuildSystemInfoDialog dialog;
    dialog.exec();
}

void MainWindow::showPluginsManagerDialog()
{
    qDebug() << "void MainWindow::showPluginsManagerDialog()";
    PluginManagerDialog dialog;
    dialog.exec();
}
