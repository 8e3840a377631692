/*
 * Opens a real main window for editor tests and gives them documents to work on. The caller owns
 * the window that startEditorWindow returns and passes it as a plain pointer to the helpers that
 * add or close documents.
 */
#ifndef TESSARINE_TESTS_EDITORWINDOW_H
#define TESSARINE_TESTS_EDITORWINDOW_H

#include "app/mainwindow.h"
#include "editor/mdiarea.h"
#include "editor/mdichild.h"

#include <QMdiSubWindow>
#include <QTextCursor>
#include <QtTest>
#include <memory>

// A shown, active main window after its deferred start-up.
inline std::unique_ptr<MainWindow> startEditorWindow()
{
    auto window = std::make_unique<MainWindow>();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning() << "The main window did not become active";
    // A set pluginManager is the sign that start-up has run; after 15 seconds without it the
    // window is returned with just a warning.
    if (!QTest::qWaitFor([&window] { return window->pluginManager != nullptr; }, 15000))
        qWarning() << "The deferred start-up did not run";
    return window;
}

// Removes every sub-window without questions.
inline void closeDocuments(MainWindow *window)
{
    for (QMdiSubWindow *sub : window->mdiArea->subWindowList()) {
        if (auto *child = qobject_cast<MdiChild *>(sub->widget()))
            child->document()->setModified(false);
        // removeSubWindow takes the sub-window out of the area without deleting it, hence the
        // delete that follows.
        window->mdiArea->removeSubWindow(sub);
        delete sub;
    }
}

// A new document holding the text, with the cursor at the start.
inline MdiChild *newDocument(MainWindow *window, const QString &text)
{
    window->newFile();
    MdiChild *child = window->activeMdiChild();
    child->setPlainText(text);
    return child;
}

inline void select(MdiChild *child, int anchor, int position)
{
    QTextCursor cursor = child->textCursor();
    cursor.setPosition(anchor);
    // Moving with KeepAnchor leaves the anchor in place, so a position before the anchor selects
    // backwards.
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    child->setTextCursor(cursor);
}

#endif
