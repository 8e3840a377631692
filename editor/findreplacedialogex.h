#ifndef TESSARINE_FINDREPLACEDIALOGEX_H
#define TESSARINE_FINDREPLACEDIALOGEX_H

#include <QDialog>
#include <QTextDocument>

// The find and replace dialog of the documents.
class FindReplaceDialogEx : public QDialog
{
    Q_OBJECT

public:
    explicit FindReplaceDialogEx(QWidget *parent = nullptr);

signals:
    void findReplace(const QString &findText, const QString &replaceText,
                     const QTextDocument::FindFlag caseFlag, const QTextDocument::FindFlag wholeFlag,
                     const bool backward, const bool regularExpression, const bool replacing,
                     const bool all);
};

#endif
