#include "app/actiontables.h"
#include "app/mainwindow.h"

#include <QAction>
#include <QKeySequence>
#include <QtDebug>

// Preference slots and the configurable shortcuts.

void MainWindow::preferences()
{
    qDebug() << "void MainWindow::preferences()";
}

void MainWindow::preferencesEx()
{
    qDebug() << "void MainWindow::preferencesEx()";
}

void MainWindow::reloadPreferences()
{
    qDebug() << "void MainWindow::reloadPreferences()";
}

void MainWindow::setActionsShortcuts()
{
    qDebug() << "void MainWindow::setActionsShortcuts()";
    for (const ActionTables::Shortcut &row : ActionTables::shortcuts()) {
        QAction *action = row.member ? this->*row.member : *row.global;
        if (!action)
            continue;
        const QString stored = settings.value(QStringLiteral("Shortcuts/") + QLatin1String(row.key)).toString();
        const QKeySequence sequence(stored, QKeySequence::NativeText);
        if (!sequence.toString(QKeySequence::PortableText).isEmpty())
            action->setShortcut(sequence);
        else if (row.defaultKey)
            action->setShortcut(QKeySequence(QLatin1String(row.defaultKey)));
        else if (row.standardKey)
            action->setShortcuts(static_cast<QKeySequence::StandardKey>(row.standardKey));
    }
}
