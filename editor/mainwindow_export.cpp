/*
 * Prints the active document, previews it, and exports it as PDF, ODT, DOCX or HTML under a .doc
 * name. The exports share one path: ask for a file name, stop quietly if it is empty, produce the
 * content, then report the result. PDF, ODT and .doc content is completed before saveFileSafely()
 * gets it, while DOCX goes through DocxWriter. Each command looks up the active editor itself and
 * does nothing without one.
 */
#include "app/mainwindow.h"

#include "editor/docxwriter.h"
#include "editor/filepropertydialog.h"
#include "editor/mdichild.h"
#include "editor/safesave.h"

#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QtDebug>

namespace {

// In milliseconds, as QStatusBar::showMessage() takes it.
const int kNoticeTimeout = 7000;

// The name the user chose for an export, with the suffix added when it has none.
QString exportFileName(QWidget *parent, const QString &title, const QString &suffix)
{
    QString name = QFileDialog::getSaveFileName(parent, title, QString(), QStringLiteral("*") + suffix,
                                                nullptr, QFileDialog::DontUseNativeDialog);
    // A cancelled dialog gives an empty name, which stays empty as the callers' sign to stop.
    // "notes" becomes "notes.pdf", but "notes.v2" already has a suffix and is kept.
    if (!name.isEmpty() && QFileInfo(name).suffix().isEmpty())
        name += suffix;
    return name;
}

// The writer's format for a suffix, as the document writer picks it by name.
QByteArray writerFormat(const QString &fileName)
{
    // Lower-cased first, so "A.ODT" matches too. An unknown suffix yields an empty format, which
    // writeWithDocumentWriter() turns into a failed export.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("odt") || suffix == QLatin1String("odf"))
        return "odf";
    if (suffix == QLatin1String("htm") || suffix == QLatin1String("html"))
        return "html";
    if (suffix == QLatin1String("txt"))
        return "plaintext";
    return QByteArray();
}

bool writeWithDocumentWriter(const QTextDocument &document, const QString &fileName,
                             const QByteArray &format)
{
    if (format.isEmpty())
        return false;
    // The ODF writer closes its device, so the file is built in memory first.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, format);
    if (!writer.write(&document))
        return false;
    return saveFileSafely(fileName, buffer.data(), false);
}

} // namespace

void MainWindow::exportFailed(const QString &fileName)
{
    QMessageBox::critical(this, tr("错误"), tr("导出到") + fileName + tr("错误!"), QMessageBox::Yes);
}

void MainWindow::print()
{
    qDebug() << "void MainWindow::print()";
    MdiChild *editor = activeMdiChild();
    if (!editor)
        return;
    QPrinter printer(QPrinter::ScreenResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("打印文档"));
    // The choice to print just the selection is offered only when there is one.
    if (editor->textCursor().hasSelection())
        dialog.setOption(QAbstractPrintDialog::PrintSelection);
    if (dialog.exec() == QDialog::Accepted)
        editor->print(&printer);
}

void MainWindow::printPreview()
{
    MdiChild *editor = activeMdiChild();
    if (!editor)
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    // The signal comes whenever the preview needs its pages, for instance after a change of paper
    // or orientation, so the document may be printed several times during exec().
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &MainWindow::filePrintPreview);
    preview.exec();
}

void MainWindow::filePrintPreview(QPrinter *printer)
{
    qDebug() << "void MainWindow::filePrintPreview(QPrinter*)";
    if (MdiChild *editor = activeMdiChild())
        editor->print(printer);
}

void MainWindow::filePrintPdf()
{
    qDebug() << "void MainWindow::filePrintPdf()";
    MdiChild *editor = activeMdiChild();
    if (!editor)
        return;
    const QString fileName = exportFileName(this, tr("导出为.pdf文档"), QStringLiteral(".pdf"));
    if (fileName.isEmpty())
        return;
    // Printed into a scratch file first, so that only a whole file takes the name.
    QTemporaryDir scratch;
    // The directory is deleted with its content when scratch goes out of scope. It is declared
    // before the printer and the file, and so is destroyed after them.
    const QString scratchFile = scratch.filePath(QStringLiteral("export.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(scratchFile);
    editor->document()->print(&printer);
    QFile pdf(scratchFile);
    const QByteArray bytes = pdf.open(QIODevice::ReadOnly) ? pdf.readAll() : QByteArray();
    // Printing returns no result, so success is judged by the file. One that could not be opened
    // gives empty bytes, which fail the header test, and the chosen name is then left untouched.
    if (!scratch.isValid() || !bytes.startsWith("%PDF-") || !saveFileSafely(fileName, bytes, false)) {
        exportFailed(fileName);
        return;
    }
    statusBar()->showMessage(tr("已导出到 ") + fileName, kNoticeTimeout);
}

void MainWindow::filePrintOdt()
{
    qDebug() << "void MainWindow::filePrintOdt()";
    MdiChild *editor = activeMdiChild();
    if (!editor)
        return;
    const QString fileName = exportFileName(this, tr("导出为.odt文档"), QStringLiteral(".odt"));
    if (fileName.isEmpty())
        return;
    // The suffix the user typed picks the format: "a.html" is written as HTML and "a.txt" as plain
    // text, although the command is the ODT one.
    if (!writeWithDocumentWriter(*editor->document(), fileName, writerFormat(fileName))) {
        exportFailed(fileName);
        return;
    }
    statusBar()->showMessage(tr("已导出到 ") + fileName, kNoticeTimeout);
}

void MainWindow::filePrintDoc()
{
    qDebug() << "void MainWindow::filePrintDoc()";
    filePrintMSDoc(QStringLiteral(".doc"));
}

void MainWindow::filePrintDocx()
{
    qDebug() << "void MainWindow::filePrintDocx()";
    filePrintMSDoc(QStringLiteral(".docx"));
}

void MainWindow::filePrintMSDoc(const QString &suffix)
{
    qDebug() << "void MainWindow::filePrintMSDoc(const QString&): suffix =" << suffix;
    MdiChild *editor = activeMdiChild();
    if (!editor)
        return;
    const QString fileName = exportFileName(this, tr("导出为.doc文档"), suffix);
    if (fileName.isEmpty())
        return;
    const QTextDocument &document = *editor->document();
    // The command's own suffix decides here, not the one in the chosen file name.
    if (suffix == QLatin1String(".docx")) {
        if (!DocxWriter::write(document, fileName)) {
            exportFailed(fileName);
            return;
        }
        statusBar()->showMessage(tr("已导出到 ") + fileName, kNoticeTimeout);
        return;
    }
    // No Word 97 writer: the file holds the document as HTML, which Word opens.
    const QByteArray html = document.toHtml(QByteArrayLiteral("utf-8")).toUtf8();
    if (!saveFileSafely(fileName, html, false)) {
        exportFailed(fileName);
        return;
    }
    QMessageBox::information(this, tr("导出到DOC文件"),
                             tr("已导出到 %1。\n此文件是 HTML 格式的文档（不是 Word 97-2003 二进制格式），"
                                "Word 和 WPS 都能打开它。")
                                 .arg(fileName));
}

void MainWindow::fileProperty(const QString &fileName)
{
    qDebug() << "void MainWindow::fileProperty(const QString&), fileName =" << fileName;
    MdiChild *editor = activeMdiChild();
    if (!editor)
        return;
    FilePropertyDialog dialog(this);
    dialog.setFileName(editor->currentFile);
    dialog.exec();
}
