#ifndef TESSARINE_SEARCHDIALOG_H
#define TESSARINE_SEARCHDIALOG_H

#include <QWidget>

// The folder-search page of the bottom tab widget.
class SearchDialog : public QWidget
{
    Q_OBJECT

public:
    explicit SearchDialog(QWidget *parent = nullptr);

    QString searchString() const { return currentSearchString; }

private:
    QString currentSearchString;
};

#endif
