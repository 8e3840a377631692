#include "app/mainwindow.h"
#include "editor/searchdialog.h"

#include <QIcon>
#include <QModelIndex>
#include <QTabWidget>
#include <QDockWidget>
#include <QtDebug>

// Document slots; their bodies come with the document editor.

MdiChild *MainWindow::activeMdiChild() const
{
    qDebug() << "MdiChild* MainWindow::activeMdiChild() const";
    // No document editor yet.
    return nullptr;
}

void MainWindow::createSearchDialog()
{
    qDebug() << "void MainWindow::createSearchDialog()";
    searchDialog = new SearchDialog(this);
    const QString text = searchDialog->searchString();
    mainTabWidget->addTab(searchDialog, QIcon(QStringLiteral(":/Images/Search.png")), text);
    mainTabWidget->setTabToolTip(mainTabWidget->indexOf(searchDialog), tr("搜索: ") + text);
}

void MainWindow::updateRecentFilesActions()
{
    qDebug() << "void MainWindow::updateRecentFilesActions()";
}

void MainWindow::updateCharactersCountOnStatusBar()
{
    qDebug() << "void MainWindow::updateCharactersCountOnStatusBar()";
}

void MainWindow::updateLineLabelOnStatusBar()
{
    qDebug() << "void MainWindow::updateLineLabelOnStatusBar()";
}

void MainWindow::updateEncodingLabelOnStatusBar(const QString &encoding)
{
    qDebug() << "void MainWindow::updateEncodingLabelOnStatusBar(const QString&)" << "encoding =" << encoding;
}

void MainWindow::newFile()
{
    qDebug() << "void MainWindow::newFile()";
}

void MainWindow::open()
{
    qDebug() << "void MainWindow::open()";
}

void MainWindow::open(const QString &fileName)
{
    qDebug() << "void MainWindow::open(const QString&)" << "fileName =" << fileName;
}

void MainWindow::open(const QModelIndex &index)
{
    qDebug() << "void MainWindow::open(const QModelIndex&)";
    Q_UNUSED(index)
}

void MainWindow::openContainingDirectoryUsingSystemApp()
{
    qDebug() << "void MainWindow::openContainingDirectoryUsingSystemApp()";
}

void MainWindow::openContainingDirectoryUsingSystemApp4TabWidget()
{
    qDebug() << "void MainWindow::openContainingDirectoryUsingSystemApp4TabWidget()";
}

void MainWindow::openContainingDirectoryUsingDirectoryDock()
{
    qDebug() << "void MainWindow::openContainingDirectoryUsingDirectoryDock()";
}

void MainWindow::openRecentFiles()
{
    qDebug() << "void MainWindow::openRecentFiles()";
}

void MainWindow::emptyRecentFilesList()
{
    qDebug() << "void MainWindow::emptyRecentFilesList()";
}

ErrorCode MainWindow::save(bool byUser)
{
    qDebug() << "ErrorCode MainWindow::save(bool)" << "byUser =" << byUser;
    return ERROR_CODE_NO_ACTIVE_DOCUMENT;
}

void MainWindow::saveAs()
{
    qDebug() << "void MainWindow::saveAs()";
}

void MainWindow::saveAll()
{
    qDebug() << "void MainWindow::saveAll()";
}

void MainWindow::printPreview()
{
    qDebug() << "void MainWindow::printPreview()";
}

void MainWindow::print()
{
    qDebug() << "void MainWindow::print()";
}

void MainWindow::filePrintDoc()
{
    qDebug() << "void MainWindow::filePrintDoc()";
}

void MainWindow::filePrintDocx()
{
    qDebug() << "void MainWindow::filePrintDocx()";
}

void MainWindow::filePrintPdf()
{
    qDebug() << "void MainWindow::filePrintPdf()";
}

void MainWindow::filePrintOdt()
{
    qDebug() << "void MainWindow::filePrintOdt()";
}

void MainWindow::fileProperty(const QString &fileName)
{
    qDebug() << "void MainWindow::fileProperty(const QString&)" << "fileName =" << fileName;
}

void MainWindow::undo()
{
    qDebug() << "void MainWindow::undo()";
}

void MainWindow::redo()
{
    qDebug() << "void MainWindow::redo()";
}

void MainWindow::cut()
{
    qDebug() << "void MainWindow::cut()";
}

void MainWindow::copy()
{
    qDebug() << "void MainWindow::copy()";
}

void MainWindow::paste()
{
    qDebug() << "void MainWindow::paste()";
}

void MainWindow::pasteAsPlainText()
{
    qDebug() << "void MainWindow::pasteAsPlainText()";
}

void MainWindow::pasteFromClipboardHistory()
{
    qDebug() << "void MainWindow::pasteFromClipboardHistory()";
}

void MainWindow::deleteSelectedText()
{
    qDebug() << "void MainWindow::deleteSelectedText()";
}

void MainWindow::selectAll()
{
    qDebug() << "void MainWindow::selectAll()";
}

void MainWindow::setTextEditReadOnly()
{
    qDebug() << "void MainWindow::setTextEditReadOnly()";
}

void MainWindow::readOnlyButtonClicked()
{
    qDebug() << "void MainWindow::readOnlyButtonClicked()";
}

void MainWindow::autoFormat()
{
    qDebug() << "void MainWindow::autoFormat()";
}

void MainWindow::find()
{
    qDebug() << "void MainWindow::find()";
}

void MainWindow::replace()
{
    qDebug() << "void MainWindow::replace()";
}

void MainWindow::findReplace(const QString &findText, const QString &replaceText, const QTextDocument::FindFlag caseFlag, const QTextDocument::FindFlag wholeFlag, const bool backward, const bool regularExpression, const bool replacing, const bool all)
{
    qDebug() << "void MainWindow::findReplace(const QString&, const QString&, const QTextDocument::FindFlag, const QTextDocument::FindFlag, const bool, const bool, const bool, const bool)";
    Q_UNUSED(findText)
    Q_UNUSED(replaceText)
    Q_UNUSED(caseFlag)
    Q_UNUSED(wholeFlag)
    Q_UNUSED(backward)
    Q_UNUSED(regularExpression)
    Q_UNUSED(replacing)
    Q_UNUSED(all)
}

void MainWindow::gotoCharacter()
{
    qDebug() << "void MainWindow::gotoCharacter()";
}

void MainWindow::gotoLine()
{
    qDebug() << "void MainWindow::gotoLine()";
}

void MainWindow::lineWrap()
{
    qDebug() << "void MainWindow::lineWrap()";
}

void MainWindow::highlightCurrentLine()
{
    qDebug() << "void MainWindow::highlightCurrentLine()";
}

void MainWindow::highlightCurrentParagraph()
{
    qDebug() << "void MainWindow::highlightCurrentParagraph()";
}

void MainWindow::fullScreen()
{
    qDebug() << "void MainWindow::fullScreen()";
}

void MainWindow::setEncoding()
{
    qDebug() << "void MainWindow::setEncoding()";
}

void MainWindow::updateEncodingActions()
{
    qDebug() << "void MainWindow::updateEncodingActions()";
}

void MainWindow::toggleSymbol()
{
    qDebug() << "void MainWindow::toggleSymbol()";
}

void MainWindow::zoom()
{
    qDebug() << "void MainWindow::zoom()";
}

void MainWindow::toPlainText()
{
    qDebug() << "void MainWindow::toPlainText()";
}

void MainWindow::clipboardDataChanged()
{
    qDebug() << "void MainWindow::clipboardDataChanged()";
}

void MainWindow::search()
{
    qDebug() << "void MainWindow::search()";
    mainDock->show();
    activateTab(QStringLiteral("SearchDialog"));
}

void MainWindow::webSearch()
{
    qDebug() << "void MainWindow::webSearch()";
}

void MainWindow::searchReturnPressed()
{
    qDebug() << "void MainWindow::searchReturnPressed()";
}

void MainWindow::textBold()
{
    qDebug() << "void MainWindow::textBold()";
}

void MainWindow::textItalic()
{
    qDebug() << "void MainWindow::textItalic()";
}

void MainWindow::textUnderline()
{
    qDebug() << "void MainWindow::textUnderline()";
}

void MainWindow::textAlign(QAction *action)
{
    qDebug() << "void MainWindow::textAlign(QAction*)";
    Q_UNUSED(action)
}

void MainWindow::textColor()
{
    qDebug() << "void MainWindow::textColor()";
}

void MainWindow::textFamily(const QString &family)
{
    qDebug() << "void MainWindow::textFamily(const QString&)" << "family =" << family;
}

void MainWindow::textSize(const QString &size)
{
    qDebug() << "void MainWindow::textSize(const QString&)" << "size =" << size;
}

void MainWindow::toggleInsertOverwriteMode()
{
    qDebug() << "void MainWindow::toggleInsertOverwriteMode()";
}

void MainWindow::showCustomContextMenu(const QPoint &pos)
{
    qDebug() << "void MainWindow::showCustomContextMenu(const QPoint&)" << "pos =" << pos;
}

void MainWindow::setActiveSubWindow(QWidget *window)
{
    qDebug() << "void MainWindow::setActiveSubWindow(QWidget*)";
    Q_UNUSED(window)
}

bool MainWindow::event(QEvent *event)
{
    return QMainWindow::event(event);
}

void MainWindow::autoSaveCheck()
{
    qDebug() << "void MainWindow::autoSaveCheck()";
}

void MainWindow::fileChanged(const QString &path)
{
    qDebug() << "void MainWindow::fileChanged(const QString&)" << "path =" << path;
}
