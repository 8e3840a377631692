/*
 * Counts an editor's text once and shows the numbers in a small fixed-size grid. The static entry
 * point checks that there is an editor, then builds the dialog on the stack with that editor as
 * parent; the constructor casts the parent back to reach the document and the selection. Nothing
 * is recomputed afterwards, so later edits need a new dialog. With a parent of another type, all
 * counts stay 0.
 */
#include "language/statisticsdialog.h"

#include <QCoreApplication>
#include <QAbstractTextDocumentLayout>
#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace {

// The label is created without a parent: the grid is already installed on the dialog, so addWidget
// hands the label over to the dialog, which then deletes it. Passing an object name lets a value
// label be found with findChild; captions go without one.
QLabel *addLabel(QGridLayout *grid, int row, int column, const QString &text,
                 const char *objectName = nullptr)
{
    auto *label = new QLabel(text);
    if (objectName)
        label->setObjectName(QLatin1String(objectName));
    grid->addWidget(label, row, column);
    return label;
}

} // namespace

StatisticsDialog::StatisticsDialog(QWidget *parent) : QDialog(parent)
{
    qDebug() << "StatisticsDialog::StatisticsDialog(QWidget *parent)";
    int selectionChars = 0;
    int selectionNonBlank = 0;
    int documentChars = 0;
    int documentNonBlank = 0;
    int lines = 0;
    int pages = 0;

    if (auto *editor = qobject_cast<QTextEdit *>(parent)) {
        // The selection's text with paragraph breaks as line feeds.
        const QString selected = editor->textCursor().selection().toPlainText();
        // length() counts UTF-16 units, so a character outside the basic plane adds 2. Line feeds
        // between selected paragraphs count here but not in the non-blank number.
        selectionChars = selected.length();
        selectionNonBlank = nonBlankCount(selected);

        QTextDocument *document = editor->document();
        // characterCount() includes the separator that ends the last paragraph, hence the minus
        // one: "ab" and "cd" in two paragraphs give 6 - 1 = 5, and an empty document gives 1 - 1 =
        // 0.
        documentChars = document->characterCount() - 1;
        documentNonBlank = nonBlankCount(document->toPlainText());
        // Asking for the page count lays the document out, so line counts are known.
        // A document without a page height (an editor not laid out yet) is one page.
        pages = document->documentLayout()->pageCount();
        if (document->pageSize().height() == 0 || pages < 1)
            pages = 1;
        // An empty document still has one block; this test keeps its line count at 0 instead of 1.
        // It does have one page.
        if (document->characterCount() > 1) {
            // The rich-text layout's own line count is one per paragraph; wrapped lines
            // are counted from each paragraph's layout (one for a paragraph not laid out yet).
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
                lines += block.layout() ? qMax(1, block.layout()->lineCount()) : 1;
        }
    } else {
        qWarning() << "StatisticsDialog: the parent is no text editor";
    }

    auto *grid = new QGridLayout(this);
    addLabel(grid, 0, 1, QCoreApplication::translate("StatisticsDialog", "选中"));
    addLabel(grid, 0, 2, QCoreApplication::translate("StatisticsDialog", "总共"));
    addLabel(grid, 1, 0, QCoreApplication::translate("StatisticsDialog", "行数"));
    addLabel(grid, 1, 1, QStringLiteral("-"));
    addLabel(grid, 1, 2, QString::number(lines), "documentLineCountLabel");
    addLabel(grid, 2, 0, QCoreApplication::translate("StatisticsDialog", "字数(包含空格)"));
    addLabel(grid, 2, 1, QString::number(selectionChars), "selectionCharCountLabel");
    addLabel(grid, 2, 2, QString::number(documentChars), "documentCharCountLabel");
    addLabel(grid, 3, 0, QCoreApplication::translate("StatisticsDialog", "字数(不含空格)"));
    addLabel(grid, 3, 1, QString::number(selectionNonBlank), "selectionNonBlankCountLabel");
    addLabel(grid, 3, 2, QString::number(documentNonBlank), "documentNonBlankCountLabel");
    addLabel(grid, 4, 0, QCoreApplication::translate("StatisticsDialog", "页数"));
    addLabel(grid, 4, 1, QStringLiteral("-"));
    addLabel(grid, 4, 2, QString::number(pages), "documentPageCountLabel");
    auto *closeButton = new QPushButton(QCoreApplication::translate("StatisticsDialog", "关闭"));
    grid->addWidget(closeButton, 5, 2);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);

    setWindowTitle(QCoreApplication::translate("StatisticsDialog", "统计信息"));
    // Must come after the grid is filled, since the size hint is worked out from the widgets in
    // it.
    setFixedSize(sizeHint());
}

void StatisticsDialog::showStatistics(QTextEdit *editor, QWidget *boxParent)
{
    qDebug() << "void StatisticsDialog::showStatistics(QTextEdit *editor, QWidget *boxParent)";
    if (!editor) {
        QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("StatisticsDialog", "错误"), QCoreApplication::translate("StatisticsDialog", "没有打开的文档"),
                        QMessageBox::Ok, boxParent);
        // The constructor has already created the Ok button, so it can be fetched and given its
        // own caption before the box is shown.
        box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("StatisticsDialog", "确定"));
        box.exec();
        return;
    }
    // The editor has to be the parent, because that is where the constructor finds the text.
    // exec() blocks until the dialog closes, so the stack object outlives its use.
    StatisticsDialog dialog(editor);
    dialog.exec();
}

// Works on UTF-16 units like the full counts, so the two can be compared: "a b" with a line feed
// after it has length 4 and gives 2 here.
int StatisticsDialog::nonBlankCount(const QString &text)
{
    int count = 0;
    for (const QChar ch : text)
        if (!ch.isSpace())
            ++count;
    return count;
}
