/*
 * Builds the Window menu, closes groups of document windows, and opens, shows and closes the pages
 * of the bottom tab widget. Pages are told apart by object name, and template pages also through
 * TemplateDialog::fromWidget. A right click stores the tab's index as a property of the tab
 * widget, and closeMultiTabs reads it back when a menu action fires. The log, output and search
 * pages are removed without being deleted, so activateTab can add the same widget again. The log
 * page is also tied to logOutputAct and to the window bit of g_logOutputType.
 */
#include "app/mainwindow.h"

#include "app/globals.h"
#include "app/iconfiles.h"
#include "app/outputdialogex.h"
#include "editor/mdiarea.h"
#include "editor/mdichild.h"
#include "editor/searchdialog.h"
#include "templates/templatedialog.h"

#include <QAction>
#include <QCursor>
#include <QDockWidget>
#include <QFileInfo>
#include <QIcon>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QtDebug>

// The Window menu and the bottom tab widget's pages.

void MainWindow::updateWindowMenu()
{
    qDebug() << "void MainWindow::updateWindowMenu()";
    // Rebuilds the menu from nothing. clear() deletes the entries the menu created for itself,
    // while actions with another owner are only taken out and added again below.
    windowMenu->clear();
    // A null pointer stands for a separator.
    for (QAction *action : {closeAct, closeAllAct, static_cast<QAction *>(nullptr), tileAct, cascadeAct,
                            static_cast<QAction *>(nullptr), nextAct, previousAct}) {
        if (action)
            windowMenu->addAction(action);
        else
            windowMenu->addSeparator();
    }
    windowMenu->addAction(windowMenuSeparatorAct);
    windowMenuSeparatorAct->setVisible(!mdiArea->subWindowList().isEmpty());

    // Creation order keeps the numbers steady while the user switches between windows.
    const QList<QMdiSubWindow *> windows = mdiArea->subWindowList(QMdiArea::CreationOrder);
    MdiChild *active = activeMdiChild();
    for (int i = 0; i < windows.size(); ++i) {
        auto *child = qobject_cast<MdiChild *>(windows.at(i)->widget());
        if (!child)
            continue;
        // The first nine entries get their digit as shortcut key; the tenth just starts with 10.
        // An ampersand in a name is doubled so that it shows: R&D.txt becomes R&&D.txt. The name
        // is inserted after the number, so a %1 in it is not taken for a place to fill.
        const QString text = (i < 9 ? QStringLiteral("&%1 %2") : QStringLiteral("%1 %2"))
                                 .arg(i + 1)
                                 .arg(child->userFriendlyCurrentFile().replace(QLatin1Char('&'),
                                                                               QLatin1String("&&")));
        QAction *action = windowMenu->addAction(text);
        action->setCheckable(true);
        action->setChecked(child == active);
        // Here i counts in the whole list, including windows skipped above, and is only valid
        // together with this list.
        connect(action, &QAction::triggered, this, windowMenuActionTriggered{this, windows, i});
    }
}

// Meant as a slot of the two actions, since sender() tells which windows to close; with another
// sender nothing happens.
void MainWindow::closeMultiSubWindows()
{
    qDebug() << "void MainWindow::closeMultiSubWindows()";
    const QObject *from = sender();
    if (from != closeOthersAct && from != closeRightAct)
        return;
    const QList<QMdiSubWindow *> windows = mdiArea->subWindowList(QMdiArea::CreationOrder);
    QMdiSubWindow *current = mdiArea->currentSubWindow();
    // -1 when no window is current, as in an empty area.
    const int position = windows.indexOf(current);
    if (position < 0)
        return;
    // The list is a copy, so positions hold while windows close. With four windows and the second
    // current, closing the others takes 1, 3 and 4, closing to the right takes 3 and 4. A window
    // that refuses to close does not stop the loop.
    for (int i = 0; i < windows.size(); ++i) {
        if (i == position || (from == closeRightAct && i < position))
            continue;
        windows.at(i)->close();
    }
    // Closing can pass the activation around, so the kept window is made active again.
    mdiArea->setActiveSubWindow(current);
}

// Acts on the tab stored by showTabWidgetCustomContextMenu. A stored -1, from a click beside the
// tabs, yields no page and ends the method early.
void MainWindow::closeMultiTabs()
{
    qDebug() << "void MainWindow::closeMultiTabs()";
    const QObject *from = sender();
    const int clicked = mainTabWidget->property("clickedWidgetIndex").toInt();
    const int count = mainTabWidget->count();
    QWidget *kept = mainTabWidget->widget(clicked);
    if (!kept)
        return;
    // The pages to close, in closing order (last position first).
    QList<QWidget *> pages;
    if (from == closeTabAct) {
        pages << kept;
    } else if (from == closeAllTabsAct || from == closeOtherTabsAct || from == closeRightTabsAct) {
        // With five tabs and a click on index 2, closing to the right collects 4, 3, closing the
        // others 4, 3, 1, 0, and closing all takes 4 down to 0.
        const int first = from == closeRightTabsAct ? clicked + 1 : 0;
        for (int i = count - 1; i >= first; --i) {
            QWidget *page = mainTabWidget->widget(i);
            if (from == closeAllTabsAct || page != kept)
                pages << page;
        }
    }

    // Every modified template page is asked about before anything closes; a
    // Cancel keeps the whole group. Pages still being read stay.
    QList<QWidget *> closing;
    for (QWidget *page : qAsConst(pages)) {
        TemplateDialog *templatePage = TemplateDialog::fromWidget(page);
        if (templatePage && templatePage->isBusy())
            continue;
        if (templatePage && !confirmCloseTemplate(templatePage))
            return;
        closing << page;
    }
    // Pages are held by pointer because each removal shifts the indexes; the index is looked up
    // afresh below.
    for (QWidget *page : qAsConst(closing)) {
        if (TemplateDialog *templatePage = TemplateDialog::fromWidget(page))
            discardTemplatePage(templatePage);
        else
            mainTabWidget->removeTab(mainTabWidget->indexOf(page));
    }
}

void MainWindow::closeTab(int index)
{
    qDebug() << "void MainWindow::closeTab(int)" << "index =" << index;
    QWidget *page = mainTabWidget->widget(index);
    if (!page)
        return;
    if (page->objectName() == QLatin1String("TemplateDialog")) {
        deleteTemplatePage(page);
        return;
    }
    // removeTab leaves the page widget alive. It comes before the action is unchecked, so a
    // logOutputChanged run by that change finds no log page left to close.
    mainTabWidget->removeTab(index);
    if (page->objectName() == QLatin1String("LogOutputDialog"))
        logOutputAct->setChecked(false);
}

// Shows the named page and adds it first if it is not among the tabs. The added widget has to
// carry the same object name, or the next call would not find it.
void MainWindow::activateTab(const QString &name) const
{
    qDebug() << "void MainWindow::activateTab(const QString&) const" << "name =" << name;
    int position = -1;
    for (int i = 0; i < mainTabWidget->count(); ++i) {
        if (mainTabWidget->widget(i)->objectName() == name)
            position = i;
    }
    if (position < 0) {
        QWidget *page = nullptr;
        QString tip;
        QString icon;
        if (name == QLatin1String("LogOutputDialog") && gp_logOutputDialog) {
            // The log starts empty each time its page is added, but not when an existing page is
            // brought to the front.
            gp_logOutputDialog->clearOutput();
            page = gp_logOutputDialog;
            tip = tr("运行日志输出");
            icon = QStringLiteral(":/Images/Output.png");
        } else if (name == QLatin1String("OutputDialog")) {
            page = commandOutputDialog;
            tip = tr("命令输出");
            icon = QStringLiteral(":/Images/Output.png");
        } else if (name == QLatin1String("SearchDialog")) {
            page = searchDialog;
            tip = tr("搜索");
            icon = QStringLiteral(":/Images/Search.png");
        }
        if (page) {
            position = mainTabWidget->addTab(page, IconFiles::icon(icon), QString());
            mainTabWidget->setTabToolTip(position, tip);
        } else {
            // An unknown name, or a page that does not exist, falls back to the first tab. The
            // test below covers a tab widget without tabs.
            position = 0;
        }
    }
    if (position < mainTabWidget->count())
        mainTabWidget->setCurrentIndex(position);
    mainDock->show();
}

void MainWindow::showTabWidgetCustomContextMenu(const QPoint &pos)
{
    qDebug() << "void MainWindow::showTabWidgetCustomContextMenu(const QPoint&)" << "pos =" << pos;
    const int clicked = mainTabWidget->tabBar()->tabAt(pos);
    // Stored before the test, so a click beside the tabs replaces an older index with -1.
    mainTabWidget->setProperty("clickedWidgetIndex", clicked);
    if (clicked < 0)
        return;
    const int count = mainTabWidget->count();
    QWidget *page = mainTabWidget->widget(clicked);
    const TemplateDialog *templatePage = TemplateDialog::fromWidget(page);
    // Only a template page whose file name is absolute leads to a folder that can be opened.
    openContainingDirectoryUsingSystemApp4TabWidgetAct->setEnabled(
        templatePage && QFileInfo(templatePage->fileName).isAbsolute());

    // The menu is local but the actions are not: adding them does not hand over ownership, so they
    // survive it.
    QMenu menu(this);
    menu.addAction(closeTabAct);
    if (count >= 2) {
        menu.addAction(closeAllTabsAct);
        menu.addAction(closeOtherTabsAct);
    }
    if (clicked < count - 1)
        menu.addAction(closeRightTabsAct);
    if (templatePage) {
        // One action serves every page: it shows the clicked page's state.
        templateReadOnlyAct->setChecked(page->property("ReadOnly").toBool());
        menu.addSeparator();
        menu.addAction(templateReadOnlyAct);
    }
    menu.addSeparator();
    menu.addAction(openContainingDirectoryUsingSystemApp4TabWidgetAct);
    menu.exec(QCursor::pos());
}

void MainWindow::logOutputChanged()
{
    qDebug() << "void MainWindow::logOutputChanged()";
    // The catalogue connects this before the tab widget exists.
    if (!mainTabWidget)
        return;
    // Without the window bit messageOutput posts nothing to the page. The file and console bits
    // are left alone either way.
    if (logOutputAct->isChecked()) {
        g_logOutputType |= LOG_OUTPUT_WINDOW;
        activateTab(QStringLiteral("LogOutputDialog"));
    } else {
        g_logOutputType &= ~LOG_OUTPUT_WINDOW;
        // closeTab unchecks logOutputAct, which is already unchecked here, so no further change
        // comes back.
        for (int i = 0; i < mainTabWidget->count(); ++i) {
            if (mainTabWidget->widget(i)->objectName() == QLatin1String("LogOutputDialog"))
                closeTab(i);
        }
    }
}
