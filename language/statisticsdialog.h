#ifndef TESSARINE_STATISTICSDIALOG_H
#define TESSARINE_STATISTICSDIALOG_H

#include <QDialog>

class QTextEdit;

// Line, character and page counts of an editor's document and of its selection,
// taken once when the dialog is built. The parent is the editor counted.
class StatisticsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit StatisticsDialog(QWidget *parent);

    // Shows the counts of the editor modally, or the error box "没有打开的文档"
    // (over boxParent) when there is no editor.
    static void showStatistics(QTextEdit *editor, QWidget *boxParent);

    // Characters that are not white space (line breaks, tabs and U+3000 included).
    static int nonBlankCount(const QString &text);
};

#endif
