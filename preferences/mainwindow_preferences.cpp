/*
 * Opens the two preferences dialogs and brings applied settings into the running program.
 * PreferencesDialog stores the changed keys and emits Apply; reloadPreferences then asks it for
 * those keys and touches just the editors, views and menus they concern. The dialog calls
 * setActionsShortcuts afterwards, at each apply. Both dialogs are created on first use and kept
 * for later openings.
 */
#include "app/actiontables.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "editor/mdiarea.h"
#include "editor/mdichild.h"
#include "editor/searchdialog.h"
#include "preferences/preferencesdialog.h"
#include "preferences/preferencesdialogex.h"
#include "preferences/shortcuts.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSettings>
#include <QtDebug>

// Preference slots and the configurable shortcuts.

namespace {

const char *const searchHistoryGroups[] = {"SearchDialogIncludeText", "SearchDialogExcludeText",
                                           "SearchDialogFile", "SearchDialogDirectory"};

// Entry kind - 1 belongs to template kind 1, 2 or 3. The order must match the menus array in
// rebuildUserDefinedTemplateMenu.
const char *const userDefinedTemplateArrays[] = {"UserDefinedSkeletonTemplate", "UserDefinedChapterTemplate",
                                                 "UserDefinedAutoGenTemplate"};

void clearSearchPageHistories(SearchDialog *page)
{
    page->clearHistories();
}

} // namespace

void MainWindow::preferences()
{
    qDebug() << "void MainWindow::preferences()";
    // The connection is made together with the dialog, once; made at each opening, it would run
    // reloadPreferences several times per apply.
    if (!preferencesDialog) {
        preferencesDialog = new PreferencesDialog(this);
        connect(preferencesDialog, &PreferencesDialog::Apply, this, &MainWindow::reloadPreferences);
    }
    // The dialog outlives its closing, so loading here drops edits left from a cancelled session
    // and picks up changes made in the store since.
    preferencesDialog->readSettings();
    preferencesDialog->exec();
}

void MainWindow::preferencesEx()
{
    qDebug() << "void MainWindow::preferencesEx()";
    if (!preferencesDialogEx)
        preferencesDialogEx = new PreferencesDialogEx(this);
    preferencesDialogEx->exec();
}

void MainWindow::reloadPreferences(const uint index)
{
    qDebug() << "void MainWindow::reloadPreferences(const uint)" << "index =" << index;
    // The index parameter is only logged; the work depends on these keys. Without a dialog the
    // list is empty, and the steps that test a key are skipped.
    const QStringList keys = preferencesDialog ? preferencesDialog->appliedKeys() : QStringList();

    if (keys.contains(QStringLiteral("CustomFontPointSize"))) {
        QFont font = QApplication::font();
        font.setPointSize(applicationFontPointSize(settings.value(QStringLiteral("CustomFontPointSize"), 9).toInt()));
        QApplication::setFont(font);
        // Widgets under a style sheet take the new size only when it is applied again.
        setStyleSheet(styleSheet());
    }

    // Both intervals are read again whatever was changed. A missing or unreadable value converts
    // to 0, which is replaced by 5.
    autoSaveFileInterval = settings.value(QStringLiteral("AutoSaveFileInterval")).toUInt();
    if (autoSaveFileInterval == 0)
        autoSaveFileInterval = 5;
    autoSaveTemplateInterval = settings.value(QStringLiteral("AutoSaveTemplateInterval")).toUInt();
    if (autoSaveTemplateInterval == 0)
        autoSaveTemplateInterval = 5;

    // True when at least one of the names was written by the last apply. The three answers are
    // worked out before the loop because they are the same for each window.
    auto anyOf = [&keys](std::initializer_list<const char *> names) {
        for (const char *name : names) {
            if (keys.contains(QLatin1String(name)))
                return true;
        }
        return false;
    };
    const bool wrapChanged = anyOf({"LineWrap"});
    const bool wrap = settings.value(QStringLiteral("LineWrap")).toUInt() != 0;
    const bool fontChanged = anyOf({"EditorFontType", "EditorFontFamily", "EditorFontSize"});
    const bool spacingChanged = anyOf({"LineSpacing", "LineSpacingFixedValue"});
    for (QMdiSubWindow *window : mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        // Subwindows holding another kind of widget have no editor to update.
        auto *child = qobject_cast<MdiChild *>(window->widget());
        if (!child)
            continue;
        if (wrapChanged)
            child->setLineWrapMode(wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
        if (fontChanged)
            child->setCustomFont();
        if (spacingChanged)
            child->setLineSpacing();
    }

    applyViewSettings(keys);

    for (int kind = 1; kind <= 3; ++kind) {
        if (keys.contains(QLatin1String(userDefinedTemplateArrays[kind - 1])))
            rebuildUserDefinedTemplateMenu(kind);
    }
}

void MainWindow::rebuildUserDefinedTemplateMenu(int kind)
{
    qDebug() << "void MainWindow::rebuildUserDefinedTemplateMenu(int)" << "kind =" << kind;
    QMenu *const menus[] = {userDefinedSkeletonMenu, userDefinedChapterMenu, userDefinedAutoGenMenu};
    if (kind < 1 || kind > 3 || !menus[kind - 1])
        return;
    // Deleting an action takes it out of the menu, whoever owns it.
    const QList<QAction *> old = menus[kind - 1]->actions();
    // The list is a copy, so it stays intact while each deleted action removes itself from the
    // menu.
    qDeleteAll(old);
    createUserDefinedTemplateActions(kind);
}

void MainWindow::clearSearchDialogHistory() const
{
    qDebug() << "void MainWindow::clearSearchDialogHistory() const";
    QSettings store;
    // Removing a group name also removes the keys beneath it. The store is cleared even when no
    // search dialog exists; an existing one must drop its own lists too.
    for (const char *group : searchHistoryGroups)
        store.remove(QLatin1String(group));
    if (searchDialog)
        clearSearchPageHistories(searchDialog);
}

void MainWindow::setActionsShortcuts()
{
    qDebug() << "void MainWindow::setActionsShortcuts()";
    for (const ActionTables::Shortcut &row : ActionTables::shortcuts()) {
        if (!row.key)
            continue;
        // A row names its action either through a member pointer of this window or through the
        // address of a global pointer. Actions not created yet are skipped.
        QAction *action = row.member ? this->*row.member : *row.global;
        if (!action)
            continue;
        const QString stored = settings.value(QStringLiteral("Shortcuts/") + QLatin1String(row.key)).toString();
        // setShortcuts replaces the whole list, so for a row with a default an empty result takes
        // the action's shortcuts away.
        const QList<QKeySequence> keys = shortcutsInForce(row, stored);
        // A row without default (全选) keeps what it has.
        if (!keys.isEmpty() || row.defaultKey)
            action->setShortcuts(keys);
    }
}
