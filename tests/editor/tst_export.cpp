/*
 * Drives the main window's export, file property and print actions and checks the files they leave
 * and the dialogs they open. Before a test, init() makes a window and an empty temporary
 * directory, and cleanup() destroys both, so a listing of that directory can be compared exactly.
 * The answer to a modal dialog is armed before the action is triggered; it runs while the dialog
 * is open and hands its findings back through captured locals, which are checked once trigger()
 * has returned. DocxWriter and FilePropertyDialog are also tested directly, without an action.
 */
#include "app/mainwindow.h"
#include "editor/docxwriter.h"
#include "editor/filepropertydialog.h"
#include "editor/mdichild.h"
#include "tests/testsupport.h"
#include "ui_filepropertydialog.h"

#include <QAbstractPrintDialog>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The plain text of what document() puts in as HTML. The plain text export is compared with its
// UTF-8 bytes, so the two strings have to change together.
const QString kText = QStringLiteral("春眠不觉晓，处处闻啼鸟。");

QByteArray readAll(const QString &path)
{
    // A file that cannot be opened reads as empty, which fails the startsWith() checks, so a
    // missing export shows up there.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One member of a zip archive, read with the system's unzip; empty when it fails.
QByteArray zipMember(const QString &archive, const QString &member)
{
    QProcess unzip;
    // With -p unzip writes the bare bytes of the member to standard output, with no file names
    // mixed in. It reads the member name as a wildcard pattern.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), archive, member});
    if (!unzip.waitForFinished(10000) || unzip.exitCode() != 0)
        return QByteArray();
    return unzip.readAllStandardOutput();
}

} // namespace

// Qt Test runs init() and cleanup() around every data row, so the rows of one test cannot see each
// other's files.
class TestExport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pdf_data();
    void pdf();
    void documentWriter_data();
    void documentWriter();
    void wordFormats_data();
    void wordFormats();
    void failedWrites_data();
    void failedWrites();
    void cancelledDialogWritesNothing();
    void docxContent();
    void fileProperties();
    void untitledProperties();
    void printPreviewRendersPages();
    void printDialogOffersTheSelection_data();
    void printDialogOffersTheSelection();

private:
    // Opens a new document with one paragraph, partly bold, and returns it; null when the window
    // has no active child, so callers check it.
    MdiChild *document();
    // Runs the export action with the name typed into its file dialog; the
    // texts of the message boxes it showed go to *boxes.
    void exportAs(QAction *action, const QString &typed, QStringList *boxes = nullptr);

    TestSupport::WindowFixture fixture;
    // Held by pointer so that init() can replace it; destroying it deletes the directory with its
    // contents.
    std::unique_ptr<QTemporaryDir> out;
};

void TestExport::init()
{
    fixture.setUp();
    fixture.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(fixture.window.get()));
    out = std::make_unique<QTemporaryDir>();
}

void TestExport::cleanup()
{
    // A document still marked as modified could bring up a question about saving during teardown,
    // with nothing armed to answer it.
    for (MdiChild *child : fixture.window->findChildren<MdiChild *>())
        child->document()->setModified(false);
    fixture.tearDown();
    out.reset();
}

MdiChild *TestExport::document()
{
    fixture.window->newFile();
    MdiChild *child = fixture.window->activeMdiChild();
    if (child)
        child->setHtml(QStringLiteral("<p>春眠<b>不觉晓</b>，处处闻啼鸟。</p>"));
    return child;
}

void TestExport::exportAs(QAction *action, const QString &typed, QStringList *boxes)
{
    // The closer has to exist while the action runs, since it collects the texts of the boxes;
    // they are copied out before it is destroyed.
    TestSupport::MessageBoxCloser closer;
    TestSupport::typeIntoNextFileDialog(typed);
    action->trigger();
    if (boxes)
        *boxes = closer.texts;
}

void TestExport::pdf_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    // A suffix is added when the name has none; a given one stays as typed, so out.bin holds a PDF
    // under that name.
    QTest::newRow("no suffix") << "out" << "out.pdf";
    QTest::newRow("upper-case suffix") << "out.PDF" << "out.PDF";
    QTest::newRow("other suffix") << "out.bin" << "out.bin";
}

void TestExport::pdf()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QVERIFY(document());
    QStringList boxes;
    exportAs(fixture.window->exportPdfAct, out->filePath(typed), &boxes);
    QVERIFY(boxes.isEmpty());
    const QByteArray bytes = readAll(out->filePath(written));
    QVERIFY(bytes.startsWith("%PDF-"));
    // The character after /Page matters: it tells a page object from the /Pages tree node, which a
    // plain search for /Type /Page would match even without a page.
    QVERIFY(bytes.contains("/Type /Page\n") || bytes.contains("/Type /Page\r") || bytes.contains("/Type /Page "));
    QCOMPARE(QDir(out->path()).entryList(QDir::Files), QStringList{written});
}

void TestExport::documentWriter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    // The leading bytes tell which format was written: PK opens a zip archive, which an ODT file
    // is. The suffix chooses the format, and a name without one becomes ODT.
    QTest::addColumn<QByteArray>("starts");
    QTest::newRow("no suffix") << "out" << "out.odt" << QByteArray("PK");
    QTest::newRow("html") << "out.html" << "out.html" << QByteArray("<!DOCTYPE HTML");
    QTest::newRow("plain text") << "out.txt" << "out.txt" << kText.toUtf8();
}

void TestExport::documentWriter()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QByteArray, starts);
    QVERIFY(document());
    QStringList boxes;
    exportAs(fixture.window->exportOdtAct, out->filePath(typed), &boxes);
    QVERIFY(boxes.isEmpty());
    const QString path = out->filePath(written);
    QVERIFY(readAll(path).startsWith(starts));
    if (written.endsWith(QStringLiteral(".odt"))) {
        if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
            QSKIP("no unzip here");
        QCOMPARE(zipMember(path, QStringLiteral("mimetype")),
                 QByteArray("application/vnd.oasis.opendocument.text"));
        // Searches for the bold words alone, because the formatting breaks the sentence into
        // separate spans in the XML.
        QVERIFY(zipMember(path, QStringLiteral("content.xml")).contains("不觉晓"));
    }
}

void TestExport::wordFormats_data()
{
    QTest::addColumn<QString>("typed");
    // Chooses the action. The typed name out becomes out.doc or out.docx depending on it, while
    // out.DOCX already has the suffix and keeps its case.
    QTest::addColumn<bool>("docx");
    QTest::addColumn<QString>("written");
    QTest::newRow("doc") << "out" << false << "out.doc";
    QTest::newRow("docx") << "out" << true << "out.docx";
    QTest::newRow("docx, own suffix") << "out.DOCX" << true << "out.DOCX";
}

void TestExport::wordFormats()
{
    QFETCH(QString, typed);
    QFETCH(bool, docx);
    QFETCH(QString, written);
    QVERIFY(document());
    QStringList boxes;
    exportAs(docx ? fixture.window->exportDocxAct : fixture.window->exportDocAct, out->filePath(typed),
             &boxes);
    const QByteArray bytes = readAll(out->filePath(written));
    QCOMPARE(QDir(out->path()).entryList(QDir::Files), QStringList{written});
    if (docx) {
        QVERIFY(bytes.startsWith("PK\x03\x04"));
        QVERIFY(boxes.isEmpty());
    } else {
        // The DOC file is HTML, and the message says so.
        QVERIFY(bytes.startsWith("<!DOCTYPE HTML"));
        QVERIFY(bytes.contains("不觉晓"));
        // The DOC export raises one box, naming the path, even though it succeeded; the DOCX
        // export succeeds silently.
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes.first().contains(QStringLiteral("HTML")));
        QVERIFY(boxes.first().contains(out->filePath(written)));
    }
}

void TestExport::failedWrites_data()
{
    // The rows carry the action's name instead of a pointer because they are built before init()
    // has created the window.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("typed");
    QTest::newRow("pdf, no folder") << "exportPdfAct" << "missing/out.pdf";
    QTest::newRow("odt, no folder") << "exportOdtAct" << "missing/out.odt";
    QTest::newRow("odt, unknown format") << "exportOdtAct" << "out.rtf";
    QTest::newRow("doc, no folder") << "exportDocAct" << "missing/out.doc";
    QTest::newRow("docx, no folder") << "exportDocxAct" << "missing/out.docx";
}

void TestExport::failedWrites()
{
    QFETCH(QString, action);
    QFETCH(QString, typed);
    QVERIFY(document());
    QAction *act = nullptr;
    if (action == QLatin1String("exportPdfAct"))
        act = fixture.window->exportPdfAct;
    else if (action == QLatin1String("exportOdtAct"))
        act = fixture.window->exportOdtAct;
    else if (action == QLatin1String("exportDocAct"))
        act = fixture.window->exportDocAct;
    else
        act = fixture.window->exportDocxAct;
    const QString path = out->filePath(typed);
    // The file dialog only takes names in folders that exist: the folder goes after it closed.
    QDir().mkpath(out->filePath(QStringLiteral("missing")));
    TestSupport::answerNextModal([path](QWidget *widget) {
        // Runs while the dialog is open, ahead of accept(). For missing/out.pdf the folder is
        // there when the dialog opens and gone when the export tries to write.
        QDir(QFileInfo(path).path()).removeRecursively();
        auto *dialog = qobject_cast<QDialog *>(widget);
        if (auto *edit = widget->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            edit->setText(path);
        if (dialog)
            dialog->accept();
    });
    TestSupport::MessageBoxCloser closer;
    act->trigger();
    // Compares the whole list, so a second box or a different path in the message fails as well.
    QCOMPARE(closer.texts, QStringList{QStringLiteral("导出到") + path + QStringLiteral("错误!")});
    QVERIFY(!QFile::exists(path));
    QVERIFY(!fixture.window->statusBar()->currentMessage().contains(QStringLiteral("已导出")));
}

void TestExport::cancelledDialogWritesNothing()
{
    QVERIFY(document());
    QStringList boxes;
    // A null name is typed for each of the four actions. They share one directory, so the listing
    // after the loop covers the files of all four.
    for (QAction *action : {fixture.window->exportPdfAct, fixture.window->exportOdtAct,
                            fixture.window->exportDocAct, fixture.window->exportDocxAct})
        exportAs(action, QString(), &boxes);
    QVERIFY(boxes.isEmpty());
    QVERIFY(QDir(out->path()).entryList(QDir::Files).isEmpty());
}

void TestExport::docxContent()
{
    if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
        QSKIP("no unzip here");
    QTextDocument source;
    source.setHtml(QStringLiteral("<p align=\"center\">A &amp; <b>粗</b><i>斜</i></p><p>二<br/>行</p>"));
    const QString path = out->filePath(QStringLiteral("t.docx"));
    QVERIFY(DocxWriter::write(source, path));
    QProcess test;
    test.start(QStringLiteral("unzip"), {QStringLiteral("-t"), path});
    QVERIFY(test.waitForFinished(10000));
    QCOMPARE(test.exitCode(), 0); // names, sizes and checksums agree
    // "[" opens a pattern for unzip.
    QVERIFY(zipMember(path, QStringLiteral("[[]Content_Types].xml")).contains("/word/document.xml"));
    QVERIFY(zipMember(path, QStringLiteral("_rels/.rels")).contains("Target=\"word/document.xml\""));
    const QString xml = QString::fromUtf8(zipMember(path, QStringLiteral("word/document.xml")));
    // The line break must not open a third paragraph. The closing bracket in the pattern keeps
    // w:pPr from being counted.
    QCOMPARE(xml.count(QStringLiteral("<w:p>")), 2);
    QVERIFY(xml.contains(QStringLiteral("<w:jc w:val=\"center\"/>")));
    // The ampersand has to be escaped, and the space that separates it from the bold run has to
    // survive.
    QVERIFY(xml.contains(QStringLiteral(">A &amp; </w:t>")));
    QVERIFY(xml.contains(QStringLiteral("<w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">粗</w:t>")));
    QVERIFY(xml.contains(QStringLiteral("<w:rPr><w:i/></w:rPr><w:t xml:space=\"preserve\">斜</w:t>")));
    QVERIFY(xml.contains(QStringLiteral("<w:br/><w:t xml:space=\"preserve\">行</w:t>")));
}

void TestExport::fileProperties()
{
    const QString path = out->filePath(QStringLiteral("a.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1234, 'x'));
    file.close();
    fixture.window->open(path);
    QVERIFY(fixture.window->activeMdiChild());

    QString title;
    QStringList fields;
    // Both flags start as the opposite of what is expected, so the checks fail if the dialog never
    // opens.
    bool readOnly = true;
    bool archiveVisible = true;
    TestSupport::answerNextModal([&](QWidget *widget) {
        auto *dialog = qobject_cast<FilePropertyDialog *>(widget);
        if (dialog) {
            title = dialog->windowTitle();
            fields << dialog->ui->fileNameLineEdit->text() << dialog->ui->fileTypeLabel->text()
                   << dialog->ui->filePathLabel->text() << dialog->ui->fileSizeLabel->text()
                   << dialog->ui->openWithLabel->text();
            readOnly = dialog->ui->accessReadOnlyCheckBox->isChecked();
            // isVisible() is false for the children of a closed dialog, so this has to be read
            // while the dialog is open.
            archiveVisible = dialog->ui->accessArchiveCheckBox->isVisible();
            QVERIFY(!dialog->ui->lastModifiedLabel->text().isEmpty());
            QVERIFY(dialog->ui->lastModifiedLabel->text() != QStringLiteral("未知"));
        }
        widget->close();
    });
    fixture.window->filePropertyAct->trigger();
    QCOMPARE(title, QStringLiteral("a.txt 属性"));
    QCOMPARE(fields, QStringList({QStringLiteral("a.txt"), QStringLiteral("TXT文件"),
                                  QFileInfo(path).path(), QStringLiteral("1234字节 (1234字节)"),
                                  QStringLiteral("-")}));
    QVERIFY(!readOnly);
    QVERIFY(!archiveVisible);

    // A hidden file says so.
    const QString hidden = out->filePath(QStringLiteral(".b"));
    // The leading dot is what makes the copy hidden on Unix. QFileInfo takes the b after it as the
    // suffix, hence the type B文件.
    QVERIFY(QFile(path).copy(hidden));
    FilePropertyDialog dialog;
    dialog.setFileName(hidden);
    QVERIFY(dialog.ui->accessHiddenCheckBox->isChecked());
    QCOMPARE(dialog.ui->fileTypeLabel->text(), QStringLiteral("B文件"));
    QCOMPARE(dialog.size(), QSize(480, 408));
}

void TestExport::untitledProperties()
{
    QVERIFY(document());
    FilePropertyDialog dialog;
    // A new document's name refers to no file on disk. The dialog then shows a type without a
    // suffix, a dot as the folder, which is what QFileInfo gives for a bare name, zero bytes and
    // unknown times.
    dialog.setFileName(fixture.window->activeMdiChild()->currentFile);
    QCOMPARE(dialog.ui->fileTypeLabel->text(), QStringLiteral("文件"));
    QCOMPARE(dialog.ui->filePathLabel->text(), QStringLiteral("."));
    QCOMPARE(dialog.ui->fileSizeLabel->text(), QStringLiteral("0字节 (0字节)"));
    QCOMPARE(dialog.ui->createTimeLabel->text(), QStringLiteral("未知"));
    QCOMPARE(dialog.ui->lastReadLabel->text(), QStringLiteral("未知"));
    QVERIFY(dialog.ui->accessReadOnlyCheckBox->isChecked());
}

void TestExport::printPreviewRendersPages()
{
    QVERIFY(document());
    // Stays -1 if no preview widget is found, which fails the check.
    int pages = -1;
    TestSupport::answerNextModal([&pages](QWidget *widget) {
        if (auto *preview = widget->findChild<QPrintPreviewWidget *>()) {
            preview->updatePreview();
            pages = preview->pageCount();
        }
        widget->close();
    });
    fixture.window->printPreviewAct->trigger();
    QVERIFY(pages >= 1);
}

void TestExport::printDialogOffersTheSelection_data()
{
    QTest::addColumn<bool>("selection");
    QTest::newRow("selection") << true;
    QTest::newRow("none") << false;
}

void TestExport::printDialogOffersTheSelection()
{
    QFETCH(bool, selection);
    MdiChild *child = document();
    QVERIFY(child);
    if (selection) {
        // textCursor() returns a copy; the selection of the first two characters takes effect with
        // setTextCursor().
        QTextCursor cursor = child->textCursor();
        cursor.setPosition(0);
        cursor.setPosition(2, QTextCursor::KeepAnchor);
        child->setTextCursor(cursor);
    }
    QString title;
    bool offered = !selection;
    TestSupport::answerNextModal([&](QWidget *widget) {
        if (auto *dialog = qobject_cast<QPrintDialog *>(widget)) {
            title = dialog->windowTitle();
            offered = dialog->testOption(QAbstractPrintDialog::PrintSelection);
        }
        // Closing rejects the dialog, so nothing is sent to a printer.
        widget->close();
    });
    fixture.window->printAct->trigger();
    QCOMPARE(title, QStringLiteral("打印文档"));
    QCOMPARE(offered, selection);
}

TESSARINE_TEST_MAIN(TestExport)
#include "tst_export.moc"
