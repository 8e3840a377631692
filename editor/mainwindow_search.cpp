// MainWindow members of the folder-search page and of the web search.
#include "app/mainwindow.h"

#include "app/codes.h"
#include "app/startupicons.h"
#include "editor/mdichild.h"
#include "editor/searchdialog.h"

#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QDockWidget>
#include <QFileInfo>
#include <QIcon>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QUrl>
#include <QtDebug>

namespace {

// Columns of the result table that the main window reads.
const int CHECK_COLUMN = 0;
const int FILE_COLUMN = 1;
const int LINE_COLUMN = 2;
const int TEXT_COLUMN = 4;

// The search tool bar's engines, by combo-box index. Hosts come from the
// settings: none is built in.
struct WebSearchEngine {
    // Settings key of the host, read anew at each search and named in the warning when no usable
    // host is stored.
    const char *hostKey;
    // What stands between the host and the encoded text, so it starts with a slash and ends where
    // the text has to follow.
    const char *pathPrefix;
};
// The row order is a contract with the combo box: searchReturnPressed uses its current index as
// the index here, so the two lists have to change together.
const WebSearchEngine WEB_SEARCH_ENGINES[] = {
    {"WebSearchHostBaidu", "/s?&ie=utf-8&wd="}, {"WebSearchHostSogou", "/web?query="},
    {"WebSearchHost360", "/s?q="},               {"WebSearchHostBing", "/search?q="},
    {"WebSearchHostGoogle", "/search?q="},       {"WebSearchHostWikipedia", "/wiki/"},
};
// Row 4 is the one with the key WebSearchHostGoogle. It is used when the combo box has no current
// entry (-1) or its index lies past the table.
const int DEFAULT_WEB_SEARCH_ENGINE = 4;

// A stored host, tolerating a scheme in front and a slash behind.
QString storedHost(const QString &value)
{
    QString host = value.trimmed();
    for (const char *scheme : {"https://", "http://"}) {
        if (host.startsWith(QLatin1String(scheme), Qt::CaseInsensitive))
            host.remove(0, int(qstrlen(scheme)));
    }
    // Each pathPrefix brings its own leading slash. A value of nothing but slashes ends up empty
    // and is then reported as not set.
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    return host;
}

// Index and length in line of what a hit selects: the include text, else its
// first word found in the line; (0, 0) when neither is there.
QPair<int, int> selectionInLine(const QString &line, const QString &includeText)
{
    // An empty string is found at 0 in any line, hence the extra test for empty text below. The
    // comparison is case-sensitive.
    int at = line.indexOf(includeText);
    if (at >= 0 && !includeText.isEmpty())
        return {at, includeText.size()};
    // The order of the words decides, not their place in the line. With the words "blue" and
    // "green", the line "red green" has no "blue" and gives (4, 5) for "green".
    for (const QString &word : splitSearchWords(includeText)) {
        at = line.indexOf(word);
        if (at >= 0)
            return {at, word.size()};
    }
    return {0, 0};
}

} // namespace

// Has to run before the members here that use searchDialog, since they do not test it for null.
void MainWindow::createSearchDialog()
{
    qDebug() << "void MainWindow::createSearchDialog()";
    searchDialog = new SearchDialog(this);
    // Only the first caption: updateSearchTabText renews the caption and the tool tip on each edit
    // of the include text.
    const QString text = searchDialog->getSearchString();
    const int index = mainTabWidget->addTab(searchDialog, StartupIcons::icon(QStringLiteral(":/Images/Search.png")), text);
    mainTabWidget->setTabToolTip(index, tr("搜索: ") + text);
    connect(searchDialog->filesTable, &QTableWidget::cellActivated, this, &MainWindow::openFileOfItem);
    connect(searchDialog->includeComboBox, &QComboBox::editTextChanged, this, &MainWindow::updateSearchTabText);
    // QOverload picks the overload without parameters, which collects the checked rows and passes
    // them to the one taking a text and a list.
    connect(searchDialog->saveAsAtomTemplateAct, &QAction::triggered, this,
            QOverload<>::of(&MainWindow::saveSelectedItemsAsAtomTemplate));
}

void MainWindow::search()
{
    qDebug() << "void MainWindow::search()";
    mainDock->show();
    activateTab(QStringLiteral("SearchDialog"));
}

void MainWindow::updateSearchTabText(const QString &text)
{
    // indexOf gives -1 while the page is not in the tab widget, and then there is no caption to
    // change.
    const int index = mainTabWidget->indexOf(searchDialog);
    if (index < 0)
        return;
    mainTabWidget->setTabText(index, text);
    mainTabWidget->setTabToolTip(index, tr("搜索: ") + text);
}

void MainWindow::openFileOfItem(int row, int column)
{
    qDebug() << "void MainWindow::openFileOfItem(int, int)" << row << column;
    QTableWidget *table = searchDialog->filesTable;
    // A cell that was given no item yields null, so activating it does nothing.
    const QTableWidgetItem *fileItem = table->item(row, FILE_COLUMN);
    if (!fileItem)
        return;
    const QString path = QFileInfo(fileItem->text()).absoluteFilePath();
    const QString includeText = searchDialog->getSearchString();
    // The suffix tests are case-sensitive: "notes.txt" opens in an editor, while "notes.TXT" goes
    // to the program the system has for it.
    if (path.endsWith(QLatin1String(".txt")) || path.endsWith(QLatin1String(".tsd"))) {
        open(path);
        // Only the document just opened: when loading failed another one may be active.
        MdiChild *child = activeMdiChild();
        // The canonical path resolves links, so two spellings of one file match. It is empty for a
        // file that does not exist, which is why an empty currentFile is turned away first.
        if (!child || child->currentFile.isEmpty()
            || QFileInfo(child->currentFile).canonicalFilePath() != QFileInfo(path).canonicalFilePath())
            return;
        const int lineNumber = table->item(row, LINE_COLUMN)->text().toInt();
        QTextDocument *document = child->document();
        QTextBlock block = document->findBlockByNumber(qMax(0, lineNumber - 1));
        // The file can have become shorter since the search; the last paragraph is then the
        // nearest place.
        if (!block.isValid())
            block = document->lastBlock();
        const QPair<int, int> selection = selectionInLine(block.text(), includeText);
        // The cursor starts at the paragraph's beginning. For (4, 5) the first move puts the
        // anchor at 4 and the second stretches the selection to 9; (0, 0) leaves a bare caret at
        // the start.
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, selection.first);
        cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, selection.second);
        child->setTextCursor(cursor);
        child->ensureCursorVisible();
    } else if (path.endsWith(QLatin1String(".tsm"))) {
        openTemplate(path, includeText, -1, true, TEMPLATE_TYPE_TSM_FILE, false);
    } else {
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
}

void MainWindow::saveSelectedItemsAsAtomTemplate()
{
    qDebug() << "Save selected items as template";
    QTableWidget *table = searchDialog->filesTable;
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row) {
        // Relies on each row having an item in the check column and the text column. The texts
        // keep the order of the table.
        if (table->item(row, CHECK_COLUMN)->checkState() == Qt::Checked)
            texts << table->item(row, TEXT_COLUMN)->text();
    }
    saveSelectedItemsAsAtomTemplate(searchDialog->getSearchString(), texts);
}

void MainWindow::webSearch()
{
    qDebug() << "void MainWindow::webSearch()";
    // A selection in the active editor replaces the text of the search line; without one, or with
    // a blank one, the search runs with what is already there.
    if (MdiChild *child = activeMdiChild()) {
        QString selected = child->textCursor().selectedText();
        // selectedText() puts U+2029 between paragraphs, so a selection over two paragraphs
        // becomes one line with a space between them.
        selected.replace(QChar(QChar::ParagraphSeparator), QLatin1Char(' '));
        if (!selected.trimmed().isEmpty())
            searchLineEdit->setText(selected);
    }
    searchReturnPressed();
}

void MainWindow::searchReturnPressed()
{
    qDebug() << "void MainWindow::searchReturnPressed()";
    const QString text = searchLineEdit->text();
    if (text.trimmed().isEmpty())
        return;
    const int index = searchEngineComboBox->currentIndex();
    const int count = int(sizeof WEB_SEARCH_ENGINES / sizeof WEB_SEARCH_ENGINES[0]);
    // The range test covers -1 as well as an index that is too large, so the table is read only
    // within its bounds.
    const WebSearchEngine &engine = WEB_SEARCH_ENGINES[index >= 0 && index < count ? index : DEFAULT_WEB_SEARCH_ENGINE];
    const QString hostKey = QLatin1String(engine.hostKey);
    const QString host = storedHost(settings.value(hostKey).toString());
    // Percent-encoding keeps characters of the text from acting as URL syntax: "a&b" becomes
    // "a%26b" and stays one search term.
    const QUrl url(QStringLiteral("https://") + host + QLatin1String(engine.pathPrefix)
                       + QString::fromLatin1(QUrl::toPercentEncoding(text)),
                   QUrl::TolerantMode);
    // An empty host is tested by itself; the other two tests catch a stored value from which no
    // URL with a host can be built.
    if (host.isEmpty() || !url.isValid() || url.host().isEmpty()) {
        QMessageBox::warning(this, tr("网页搜索"),
                             tr("尚未设置“%1”的网址: 请在设置文件中把 %2 设为它的主机名。")
                                 .arg(searchEngineComboBox->currentText(), hostKey));
        return;
    }
    qDebug() << "url =" << url;
    QDesktopServices::openUrl(url);
}
