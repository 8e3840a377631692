/*
 * Sorts a template path into a class and carries one accepted form through to its output. start()
 * sees to a document, stores the form's values, then calls run in one of three ways: once per
 * title, once per numbered batch file, or a single time. Titles return early, so the batch flag
 * and the folder checks do not touch them. Editors and forms are reached through GenerationHooks,
 * and a run that returns false ends its loop.
 */
#include "generation/generationdriver.h"

#include "app/globals.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QUrl>
#include <QtDebug>

namespace GenerationDriver {

const QString TITLE_TEMPLATE = QStringLiteral("Templates/标题.tsm");
const QString POEM_TEMPLATE = QStringLiteral("Templates/诗歌.tsm");
const QString ADVERTORIAL_TEMPLATE = QStringLiteral("Templates/软文.tsm");

namespace {

const QStringList &advertisementTemplates()
{
    // Built on the first call, so it does not depend on the order in which global objects are
    // initialised.
    static const QStringList list{
        QStringLiteral("Templates/广告.tsm"), QStringLiteral("Templates/服装.tsm"),
        QStringLiteral("Templates/保健.tsm"), QStringLiteral("Templates/美容.tsm"),
        QStringLiteral("Templates/旅游.tsm"), QStringLiteral("Templates/餐饮.tsm"),
        QStringLiteral("Templates/食品.tsm")};
    return list;
}

void showMessage(QWidget *parent, const QString &title, QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setButtonText(QMessageBox::Ok, QCoreApplication::translate("GenerationDriver", "确定"));
    box.exec();
}

} // namespace

GenerationTemplateClass templateClass(const QString &templateFile)
{
    // Paths are compared whole. A poem path that start() has already rewritten, such as
    // Templates/诗歌/诗歌ANG.tsm, therefore comes out as Other.
    if (advertisementTemplates().contains(templateFile))
        return GenerationTemplateClass::Advertisement;
    if (templateFile == ADVERTORIAL_TEMPLATE)
        return GenerationTemplateClass::Advertorial;
    if (templateFile == POEM_TEMPLATE)
        return GenerationTemplateClass::Poem;
    if (templateFile == TITLE_TEMPLATE)
        return GenerationTemplateClass::Title;
    return GenerationTemplateClass::Other;
}

QString batchFileName(const QString &folder, const QString &baseName, int index)
{
    // The number is padded on its own before joining, so a percent sign in the folder or base name
    // is not taken as a placeholder. Folder out, base name a and index 7 give out/a0007.txt; index
    // 12345 keeps its five digits.
    return folder + QStringLiteral("/") + baseName
           + QStringLiteral("%1").arg(index, 4, 10, QLatin1Char('0')) + QStringLiteral(".txt");
}

bool isSafeBaseName(const QString &baseName)
{
    return !baseName.contains(QLatin1Char('/')) && !baseName.contains(QStringLiteral(".."));
}

void start(QString &templateFile, const GenerationHooks &hooks,
           const std::function<bool(QString &, const QString &)> &run, QWidget *parent)
{
    qDebug() << "void GenerationDriver::start(QString&, const GenerationHooks&, "
                "const std::function<bool(QString&, const QString&)>&, QWidget*)";
    qDebug() << "autoGenTemplateFile:" << templateFile;

    if (!(hooks.activeEditor && hooks.activeEditor()) && hooks.newDocument)
        hooks.newDocument();

    // Histories are saved first and stay saved whatever the runs do.
    GenerationTemplateClass kind = templateClass(templateFile);
    if (kind == GenerationTemplateClass::Poem) {
        // kind was fixed before this rewrite, and the new path reaches the caller through the
        // reference. Only the path uses the upper-case sound: ang gives 诗歌ANG.tsm while the
        // setting keeps ang. Without the hook the sound is empty and the path ends in 诗歌.tsm.
        const GenerationPoemChoice poem = hooks.poemChoice ? hooks.poemChoice() : GenerationPoemChoice();
        templateFile = QStringLiteral("Templates/诗歌/诗歌") + poem.finalSound.toUpper()
                       + QStringLiteral(".tsm");
        QSettings settings;
        settings.setValue(QStringLiteral("Poem/LineNumbers"), poem.lineNumbers);
        settings.setValue(QStringLiteral("Poem/FinalSound"), poem.finalSound);
        settings.setValue(QStringLiteral("Poem/Title"), poem.title);
    } else if (hooks.saveHistories) {
        hooks.saveHistories(kind);
    }

    if (kind == GenerationTemplateClass::Title) {
        if (hooks.showAccessoryList)
            hooks.showAccessoryList();
        for (int j = 0; hooks.titleCount && j < hooks.titleCount(); ++j) {
            QString title;
            if (!run(title, QString()))
                break;
            // The list holds plain text: the title as the document would show it.
            if (hooks.addAccessoryItem)
                hooks.addAccessoryItem(GenerationDelivery::shownText(title));
        }
        return;
    }

    GenerationBatchSettings batch;
    const bool batchMode = g_autoGenBatch;
    if (batchMode) {
        // The poem's batch values come from the novel form.
        const GenerationTemplateClass form = kind == GenerationTemplateClass::Poem
                                                 ? GenerationTemplateClass::Other
                                                 : kind;
        batch = hooks.batchSettings ? hooks.batchSettings(form) : GenerationBatchSettings();
        // Checked before the folder is created, so a refused name leaves nothing on disk.
        if (!isSafeBaseName(batch.baseName)) {
            showMessage(parent, QCoreApplication::translate("GenerationDriver", "错误"), QMessageBox::Warning,
                        QCoreApplication::translate("GenerationDriver", "文件名不能包含“/”或“..”: ") + batch.baseName);
            return;
        }
        QDir folder(batch.folder);
        // Numbering starts at 0000 in each batch, so a folder with earlier output could hold the
        // same names. Hidden files are not listed here and do not count as content.
        if (!folder.exists()) {
            QDir().mkpath(batch.folder);
        } else if (!folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty()) {
            showMessage(parent, QString(), QMessageBox::NoIcon,
                        QCoreApplication::translate("GenerationDriver", "请选择空目录，或输入不存在的目录，系统会自动为您创建。"));
            return;
        }
    } else {
        batch.count = 1;
    }

    for (int i = 0; i < batch.count; ++i) {
        QString text;
        if (!run(text, batchFileName(batch.folder, batch.baseName, i)))
            break;
    }

    // A relative folder is first made absolute against the working directory, because the desktop
    // needs a full path in a file URL.
    if (g_autoGenBatch)
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(batch.folder).absoluteFilePath()));
}

} // namespace GenerationDriver
