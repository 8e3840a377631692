#ifndef TESSARINE_DATABASETEMPLATESELECTIONDIALOG_H
#define TESSARINE_DATABASETEMPLATESELECTIONDIALOG_H

#include "ui_databasetemplateselectiondialog.h"

#include <QDialog>
#include <QSqlDatabase>
#include <QString>
#include <functional>

class QTreeWidgetItem;

// The picker of the atom-template database: lists its tables, creates,
// renames and drops them, and hands the chosen one to the main window.
class DatabaseTemplateSelectionDialog : public QDialog, public Ui::DatabaseTemplateSelectionDialog
{
    Q_OBJECT

public:
    explicit DatabaseTemplateSelectionDialog(QWidget *parent = nullptr);

    // The connection to work on, asked for right before each use.
    std::function<QSqlDatabase()> database;
    // Called before a table is renamed or dropped: closes what shows it; false keeps the table.
    std::function<bool(const QString &table)> releaseTable;

    // Lists the database's tables again, all shown, the first one current.
    void refresh();
    void updateTemplateNumberLabel();
    // Runs one statement in a transaction; false (after a box) when the database refuses it.
    bool execQuery(const QString &statement);

    // Null when nothing is pending, "unnamedTemplate" while a new table is named,
    // the table's old name during a rename.
    QString pendingTemplateName;
    int hiddenTemplateCount = 0;

public slots:
    void locateTextChanged(const QString &text);
    void templateTreeWigetItemDoubleClicked(QTreeWidgetItem *item, int column);
    void templateTreeWigetItemChanged(QTreeWidgetItem *item, int column);
    void createTemplate();
    void renameTemplate();
    void removeTemplate();

private:
    // Why a table cannot take this name (empty when it can); except is the table being renamed.
    QString refusal(const QString &name, const QString &except) const;
    void warn(const QString &text);
    // Takes a row out of the list once the current event is done.
    void dropRowLater(QTreeWidgetItem *item);
    void editorClosed();

    enum class Pending { None, Create, Rename };
    Pending pending = Pending::None;
    QTreeWidgetItem *pendingItem = nullptr;
};

#endif
