/*
 * Builds the template menu and fills the user-defined template submenus from the settings; the
 * other slots here only write their names to the debug log. createUserDefinedTemplateActions turns
 * one settings array into menu actions, and the submenu for its kind has to exist before it is
 * called. A triggered action passes the file name stored with it to userDefinedTemplate.
 */
#include "app/mainwindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtDebug>

// Template slots; their bodies come with the template library.

void MainWindow::preloadTemplates()
{
    qDebug() << "void MainWindow::preloadTemplates()";
}

void MainWindow::createTemplateMenu()
{
    qDebug() << "void MainWindow::createTemplateMenu()";
    templateMenu = menuBar()->addMenu(tr("模板(&M)"));
    // These string-based connections are resolved by name at run time, so renaming either slot
    // still compiles but leaves the menu unconnected.
    connect(templateMenu, SIGNAL(aboutToHide()), this, SLOT(aboutToHideTemplateMenu()));
    connect(templateMenu, SIGNAL(aboutToShow()), this, SLOT(aboutToShowTemplateMenu()));
}

// The kind picks both the settings array and the submenu; any other kind, or a submenu not yet
// created, returns before the array is opened, so each beginReadArray keeps its endArray. Actions
// are appended to what the menu already holds.
void MainWindow::createUserDefinedTemplateActions(int kind)
{
    qDebug() << "void MainWindow::createUserDefinedTemplateActions(int)" << "kind =" << kind;
    QString array;
    QMenu *menu = nullptr;
    switch (kind) {
    case 1:
        array = QStringLiteral("UserDefinedSkeletonTemplate");
        menu = userDefinedSkeletonMenu;
        break;
    case 2:
        array = QStringLiteral("UserDefinedChapterTemplate");
        menu = userDefinedChapterMenu;
        break;
    case 3:
        array = QStringLiteral("UserDefinedAutoGenTemplate");
        menu = userDefinedAutoGenMenu;
        break;
    default:
        return;
    }
    if (!menu)
        return;
    // An array that was never written gives size 0 and no actions.
    const int size = settings.beginReadArray(array);
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        const QString title = settings.value(QStringLiteral("TemplateTitle")).toString();
        if (title.isEmpty())
            continue;
        const QString fileName = settings.value(QStringLiteral("TemplateFileName")).toString();
        // The window owns the action, as QMenu::addAction takes no ownership; the lambda below
        // copies fileName because the local ends with this pass of the loop.
        auto *action = new QAction(title, this);
        menu->addAction(action);
        connect(action, &QAction::triggered, this, [this, fileName] { userDefinedTemplate(fileName); });
    }
    settings.endArray();
}

void MainWindow::openDatabaseTemplate()
{
    qDebug() << "void MainWindow::openDatabaseTemplate()";
}

void MainWindow::utilitiesTemplate()
{
    qDebug() << "void MainWindow::utilitiesTemplate()";
}

void MainWindow::openRecentTemplates()
{
    qDebug() << "void MainWindow::openRecentTemplates()";
}

void MainWindow::openDatabaseTemplateUnderCursor()
{
    qDebug() << "void MainWindow::openDatabaseTemplateUnderCursor()";
}

void MainWindow::openAtomTemplateUnderCursor()
{
    qDebug() << "void MainWindow::openAtomTemplateUnderCursor()";
}

void MainWindow::textToTemplate()
{
    qDebug() << "void MainWindow::textToTemplate()";
}

void MainWindow::newTemplateParagraphFromSelection()
{
    qDebug() << "void MainWindow::newTemplateParagraphFromSelection()";
}

void MainWindow::newTemplateChildParagraphFromSelection()
{
    qDebug() << "void MainWindow::newTemplateChildParagraphFromSelection()";
}

void MainWindow::newTemplateContentFromSelection()
{
    qDebug() << "void MainWindow::newTemplateContentFromSelection()";
}

void MainWindow::searchAtomTemplateTOC()
{
    qDebug() << "void MainWindow::searchAtomTemplateTOC()";
}

void MainWindow::addTemplateMarker()
{
    qDebug() << "void MainWindow::addTemplateMarker()";
}

void MainWindow::aboutToHideTemplateMenu()
{
    qDebug() << "void MainWindow::aboutToHideTemplateMenu()";
}

void MainWindow::aboutToShowTemplateMenu()
{
    qDebug() << "void MainWindow::aboutToShowTemplateMenu()";
}

