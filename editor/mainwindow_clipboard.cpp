/*
 * Keeps the paste-related actions in step with the clipboard text and records that text in a
 * shared, newest-first history, from which the active editor pastes.
 */
#include "app/mainwindow.h"

#include "app/globals.h"
#include "editor/mdichild.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QtDebug>

namespace {

const int kClipboardHistorySize = 10;

} // namespace

void MainWindow::clipboardDataChanged()
{
    qDebug() << "void MainWindow::clipboardDataChanged()";
    const QString text = QApplication::clipboard()->text();
    const bool enable = activeMdiChild() && !text.isEmpty();
    for (QAction *action : {pasteAct, pasteAsPlainTextAct, deleteAct}) {
        if (action)
            action->setEnabled(enable);
    }
    if (text.isEmpty())
        return;
    // Removing an equal entry first moves repeated text to the front: copying b with [a, b] stored
    // gives [b, a].
    g_clipboarHistoryStringList.removeAll(text);
    g_clipboarHistoryStringList.prepend(text);
    while (g_clipboarHistoryStringList.size() > kClipboardHistorySize)
        g_clipboarHistoryStringList.removeLast();
}

void MainWindow::pasteFromClipboardHistory()
{
    qDebug() << "void MainWindow::pasteFromClipboardHistory()";
    if (MdiChild *editor = activeMdiChild())
        editor->pasteFromClipboardHistory();
}
