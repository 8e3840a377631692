/*
 * Runs a text search over a folder on a second thread and shows the hits page by page in a table.
 * find() checks the input, sets up a FolderSearch and starts the thread; a timer polls its
 * counters, and searchThreadFinished() takes over the hits. They go into searchResults,
 * filterSearchResult() copies those within the length limit to filteredResults, and showFiles()
 * turns one page of that list into rows. A new filter result has to be followed by
 * showFirstPage(), since pageStart counts in the filtered list. Row selection, tick marks and the
 * header's check box are kept in step by two slots that call into each other.
 */
#include "editor/searchdialog.h"

#include "editor/comboboxhistory.h"
#include "editor/searchresulttable.h"
#include "ui_searchdialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QtDebug>

namespace {

const int WORDS_MAX_LENGTH = 80;
const int DEFAULT_RESULTS_PER_PAGE = 100;
// The dialog polls the counters of the running search at this interval instead of getting a signal
// for each file.
const int PROGRESS_INTERVAL_MS = 50;
// Unreadable files named in the summary line; the tool tip names them all.
const int UNREADABLE_NAMED = 5;
const int COLUMN_COUNT = 7;
// The order is bound to other code: the header labels are listed in it, SearchResultHeader paints
// its check box in section 0, which is CHECK, and the loops from TEXT to COLUMN_COUNT hide the
// last three columns. Those keep plain values for reading back while the visible CONTENT cell
// holds only a drawing object. A new column also changes COLUMN_COUNT.
enum Column { CHECK, FILE_NAME, LINE_NUMBER, CONTENT, TEXT, POSITION, SERIAL };

// Settings groups of the four history boxes. Loading, recording and clearing all go through these
// names, so a changed name leaves the stored entries of its box behind.
const char *const INCLUDE_GROUP = "SearchDialogIncludeText";
const char *const EXCLUDE_GROUP = "SearchDialogExcludeText";
const char *const FILE_GROUP = "SearchDialogFile";
const char *const DIRECTORY_GROUP = "SearchDialogDirectory";

// A history box's first entry, or the fallback text when it has none.
void loadHistory(QComboBox *box, const char *group, const QString &fallback, int maxLength)
{
    loadComboBoxHistory(box, QLatin1String(group));
    // The length limit of a line edit does not shorten entries that are already in the list, so
    // stored texts are cut here. A maxLength of 0 means no limit, as for the file patterns and the
    // folder.
    if (maxLength > 0) {
        for (int i = 0; i < box->count(); ++i)
            box->setItemText(i, box->itemText(i).left(maxLength));
    }
    if (box->count() == 0 && !fallback.isEmpty()) {
        box->addItem(fallback);
        // A box that keeps no entries still shows the text.
        if (box->count() == 0)
            box->setEditText(fallback);
    }
}

QTableWidgetItem *readOnlyItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    // Only the edit flag is taken away; the cell can still be selected, which the row selection
    // needs.
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

SearchDialog::SearchDialog(QWidget *parent) : QDialog(parent), ui(new Ui::SearchDialog)
{
    qDebug() << "SearchDialog::SearchDialog(QWidget*)";
    qRegisterMetaType<TextPainter>("TextPainter");
    setObjectName(QStringLiteral("SearchDialog"));
    ui->setupUi(this);
    const int perPage = getResultsPerPage();
    ui->prevPageButton->setText(tr("前") + QString::number(perPage) + tr("个结果"));
    ui->nextPageButton->setText(tr("后") + QString::number(perPage) + tr("个结果"));

    fileComboBox = createComboBox(this);
    includeComboBox = createComboBox(this);
    excludeComboBox = createComboBox(this);
    dirComboBox = createComboBox(this);
    // The row is the box's place in the grid layout of the form: the folder comes first, then the
    // patterns, the include words and the exclude words.
    const struct {
        QComboBox *box;
        const char *name;
        int row;
    } boxes[] = {{fileComboBox, "fileComboBox", 1},
                 {includeComboBox, "includeComboBox", 2},
                 {excludeComboBox, "excludeComboBox", 3},
                 {dirComboBox, "dirComboBox", 0}};
    for (const auto &entry : boxes) {
        entry.box->setObjectName(QLatin1String(entry.name));
        // The history is recorded by each search, not by Return.
        entry.box->setInsertPolicy(QComboBox::NoInsert);
        ui->mainLayout->addWidget(entry.box, entry.row, 1);
    }
    for (QComboBox *box : {includeComboBox, excludeComboBox}) {
        box->lineEdit()->setMaxLength(WORDS_MAX_LENGTH);
        box->lineEdit()->setToolTip(tr("最长: %1字符").arg(WORDS_MAX_LENGTH));
    }

    ui->minSpinBox->setToolTip(tr("最小值: %1").arg(0));
    ui->maxSpinBox->setToolTip(tr("最大值: %1").arg(300));
    ui->minSpinBox->setValue(settings.value(QStringLiteral("SearchDialogCharacterCountMin"), 0).toInt());
    ui->maxSpinBox->setValue(settings.value(QStringLiteral("SearchDialogCharacterCountMax"), 0).toInt());
    // Each box bounds the other, so the minimum can't pass the maximum. With 10 and 80 stored, the
    // lower box goes up to 80 and the upper one starts at 10.
    ui->minSpinBox->setMaximum(ui->maxSpinBox->value());
    ui->maxSpinBox->setMinimum(ui->minSpinBox->value());
    const bool limited = settings.value(QStringLiteral("SearchDialogCharacterCountEnabled"), false).toBool();
    ui->characterCountCheckBox->setChecked(limited);
    ui->minSpinBox->setEnabled(limited);
    ui->maxSpinBox->setEnabled(limited);

    loadHistory(includeComboBox, INCLUDE_GROUP, QString(), WORDS_MAX_LENGTH);
    loadHistory(excludeComboBox, EXCLUDE_GROUP, QString(), WORDS_MAX_LENGTH);
    loadHistory(fileComboBox, FILE_GROUP, QStringLiteral("*.*"), 0);
    loadHistory(dirComboBox, DIRECTORY_GROUP, QDir::currentPath(), 0);

    // The table has to exist before the signals below are connected, because their slots refill
    // it. The spin boxes and the check box got their stored values above for the same reason:
    // connected earlier, restoring them would already filter and write settings.
    createFilesTable();
    ui->mainLayout->addWidget(filesTable, 5, 0, 1, 3);
    setWindowTitle(tr("在文件中查找"));

    progressTimer = new QTimer(this);
    progressTimer->setInterval(PROGRESS_INTERVAL_MS);
    connect(progressTimer, &QTimer::timeout, this, &SearchDialog::updateProgress);

    connect(ui->browseButton, &QPushButton::clicked, this, &SearchDialog::browse);
    connect(ui->findButton, &QPushButton::clicked, this, &SearchDialog::find);
    connect(ui->prevPageButton, &QPushButton::clicked, this, &SearchDialog::prevPage);
    connect(ui->nextPageButton, &QPushButton::clicked, this, &SearchDialog::nextPage);
    connect(ui->characterCountCheckBox, &QCheckBox::stateChanged, this,
            &SearchDialog::characterCountLimitStateChanged);
    connect(ui->minSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &SearchDialog::characterCountLimitValueChanged);
    connect(ui->maxSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &SearchDialog::characterCountLimitValueChanged);
}

SearchDialog::~SearchDialog()
{
    // A search may still be going on. Its finished signal is disconnected first so that
    // searchThreadFinished() can't run on a dialog that is being destroyed. The thread is then
    // waited for before running is deleted, because the thread works on that object until it ends.
    if (running) {
        running->cancel();
        disconnect(searchThread, nullptr, this, nullptr);
        searchThread->wait();
        delete searchThread;
        delete running;
    }
    delete ui;
}

int SearchDialog::getResultsPerPage() const
{
    static const int allowed[] = {10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000};
    // A missing key reads as 0, which is not in the list and so gives the default, as does a
    // stored 30. The value is read afresh on each call, not cached.
    const int stored = settings.value(QStringLiteral("SearchResultsPerPage"), 0).toInt();
    for (int value : allowed) {
        if (stored == value)
            return stored;
    }
    return DEFAULT_RESULTS_PER_PAGE;
}

QString SearchDialog::getSearchString() const
{
    return includeComboBox->currentText();
}

void SearchDialog::clearSearchHistory()
{
    qDebug() << "void SearchDialog::clearSearchHistory()";
    for (QComboBox *box : {fileComboBox, includeComboBox, excludeComboBox, dirComboBox})
        box->clear();
}

void SearchDialog::clearHistories()
{
    qDebug() << "void SearchDialog::clearHistories()";
    clearSearchHistory();
    // Removing a group name from QSettings removes the keys below it too, so the whole history of
    // a box goes at once.
    for (const char *group : {INCLUDE_GROUP, EXCLUDE_GROUP, FILE_GROUP, DIRECTORY_GROUP})
        settings.remove(QLatin1String(group));
}

void SearchDialog::keyPressEvent(QKeyEvent *event)
{
    // The page is no window: Escape never closes it, it only stops a search.
    if (event->key() == Qt::Key_Escape) {
        // Without a running search this does nothing, and the key is still used up here. QDialog
        // would take Escape as a reject and hide the page.
        cancelSearch();
        return;
    }
    QDialog::keyPressEvent(event);
}

void SearchDialog::browse()
{
    qDebug() << "void SearchDialog::browse()";
    const QString folder = QFileDialog::getExistingDirectory(this, tr("在文件中查找"), QDir::currentPath(),
                                                             QFileDialog::ShowDirsOnly);
    // An empty path means the folder choice was cancelled, and the old text stays. The new folder
    // enters the history only when find() runs.
    if (!folder.isEmpty())
        dirComboBox->setEditText(folder);
}

// Starts a search with the texts of the boxes, or does nothing while one is running. The table and
// the word lists are emptied before the input is checked, so after a warning the page is empty and
// the page buttons stay off; only the find button is switched on again.
void SearchDialog::find()
{
    qDebug() << "void SearchDialog::find()";
    if (running)
        return;
    ui->findButton->setEnabled(false);
    ui->prevPageButton->setEnabled(false);
    ui->nextPageButton->setEnabled(false);
    filesTable->clearContents();
    filesTable->setRowCount(0);
    includeWords.clear();
    excludeWords.clear();

    const QString patternText = fileComboBox->currentText();
    const QString include = includeComboBox->currentText();
    const QString exclude = excludeComboBox->currentText();
    const QString folder = dirComboBox->currentText();
    // Checked before the histories are updated, so that a search without include words records
    // nothing. The folder check comes after them, so a folder that doesn't exist is still
    // recorded.
    if (include.isEmpty()) {
        QMessageBox::warning(nullptr, tr("错误"), tr("请输入要搜索的字符串！"), QMessageBox::Ok);
        ui->findButton->setEnabled(true);
        return;
    }
    updateComboBox(fileComboBox, QLatin1String(FILE_GROUP));
    updateComboBox(includeComboBox, QLatin1String(INCLUDE_GROUP));
    updateComboBox(excludeComboBox, QLatin1String(EXCLUDE_GROUP));
    updateComboBox(dirComboBox, QLatin1String(DIRECTORY_GROUP));
    if (!QFileInfo(folder).isDir()) {
        QMessageBox::warning(nullptr, tr("错误"), tr("目录不存在: ") + folder, QMessageBox::Ok);
        ui->findButton->setEnabled(true);
        return;
    }
    searchDir = QDir(folder);

    // Patterns are separated by spaces: "*.cpp *.h" gives two, and double spaces add no empty one.
    // An empty box stands for every name.
    const QStringList patterns =
        (patternText.isEmpty() ? QStringLiteral("*") : patternText).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    includeWords = splitSearchWords(include);
    if (!exclude.trimmed().isEmpty())
        excludeWords = splitSearchWords(exclude);
    qDebug() << "folder =" << folder << "patterns =" << patterns << "include =" << includeWords
             << "exclude =" << excludeWords << "fallback =" << ui->encodingComboBox->currentText();

    // From here on isSearching() is true and a second find() returns at once. The words and the
    // folder are handed over before the thread starts.
    running = new FolderSearch;
    running->setFolder(folder, patterns);
    running->setWords(includeWords, excludeWords);
    running->setFallbackEncoding(ui->encodingComboBox->currentText());

    progress = new QProgressDialog(this);
    progress->setWindowTitle(tr("在文件中查找"));
    progress->setCancelButtonText(tr("取消"));
    progress->setLabelText(tr("正在列出文件..."));
    // A range of 0 to 0 shows a busy bar, which stays until the number of files is known.
    progress->setRange(0, 0);
    // By default the dialog would reset and hide itself once the value reaches the maximum. It has
    // to stay until the thread has ended, when searchThreadFinished() removes it.
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    progress->setMinimumDuration(0);
    connect(progress, &QProgressDialog::canceled, this, &SearchDialog::cancelSearch);
    progress->show();

    // The lambda captures the search object and not the dialog, so the worker thread doesn't read
    // the dialog's members, which belong to the GUI thread.
    FolderSearch *search = running;
    searchThread = QThread::create([search] { search->run(); });
    // The signal comes from the other thread, so the slot is queued and runs in the dialog's own
    // thread, where it may touch widgets.
    connect(searchThread, &QThread::finished, this, &SearchDialog::searchThreadFinished);
    progressTimer->start();
    searchThread->start();
}

void SearchDialog::cancelSearch()
{
    if (!running)
        return;
    qDebug() << "void SearchDialog::cancelSearch()";
    // This only asks the search to stop. Cleaning up is left to searchThreadFinished(), which runs
    // in the same way for a cancelled search and a completed one.
    running->cancel();
}

void SearchDialog::updateProgress()
{
    if (!running || !progress)
        return;
    const int count = running->fileCount();
    // A negative count leaves the busy bar as it is.
    if (count < 0)
        return;
    const int done = running->filesDone();
    progress->setRange(0, count);
    progress->setValue(done);
    // The label names the file being worked on, one more than those done: with 4 of 10 done it
    // says 5. The qMin keeps it at 10 when all are done.
    progress->setLabelText(tr("正在查找,第%1个文件,共%2个文件...").arg(qMin(done + 1, count)).arg(count));
}

void SearchDialog::searchThreadFinished()
{
    qDebug() << "void SearchDialog::searchThreadFinished()";
    progressTimer->stop();
    // The finished signal is sent shortly before the thread has really ended, and deleting a
    // QThread that still runs aborts the program. After the wait nothing else uses the search
    // object, so its results can be read without a lock.
    searchThread->wait();
    delete searchThread;
    searchThread = nullptr;
    // Both lists have to be fetched before running is deleted below.
    searchResults = running->takeResults();
    unreadableFiles = running->unreadableFiles();
    qDebug() << "results =" << searchResults.size() << "cancelled =" << running->isCancelled()
             << "unreadable =" << unreadableFiles.size();
    delete running;
    running = nullptr;
    if (progress) {
        progress->reset();
        progress->deleteLater();
        progress = nullptr;
    }

    // The order matters: the filter builds the list that the page is cut from, and searchFinished
    // comes last so that receivers find the table filled and isSearching() false.
    filterSearchResult();
    showFirstPage();
    ui->findButton->setEnabled(true);
    emit searchFinished();
}

void SearchDialog::characterCountLimitStateChanged(int state)
{
    qDebug() << "void SearchDialog::characterCountLimitStateChanged(int)" << state;
    ui->minSpinBox->setEnabled(state == Qt::Checked);
    ui->maxSpinBox->setEnabled(state == Qt::Checked);
    filterSearchResult();
    showFirstPage();
    settings.setValue(QStringLiteral("SearchDialogCharacterCountEnabled"), ui->characterCountCheckBox->isChecked());
}

void SearchDialog::characterCountLimitValueChanged(int value)
{
    qDebug() << "void SearchDialog::characterCountLimitValueChanged(int)" << value;
    // Moves the bounds along with the values: when the minimum is raised to 30, the maximum can no
    // longer go below 30. Filtering starts again from searchResults, so widening the limits brings
    // hits back without a new search.
    ui->minSpinBox->setMaximum(ui->maxSpinBox->value());
    ui->maxSpinBox->setMinimum(ui->minSpinBox->value());
    filterSearchResult();
    showFirstPage();
    settings.setValue(QStringLiteral("SearchDialogCharacterCountMin"), ui->minSpinBox->value());
    settings.setValue(QStringLiteral("SearchDialogCharacterCountMax"), ui->maxSpinBox->value());
}

void SearchDialog::createFilesTable()
{
    filesTable = new QTableWidget(0, COLUMN_COUNT, this);
    filesTable->setObjectName(QStringLiteral("filesTable"));
    filesTable->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContentsOnFirstShow);
    // A view does not take ownership of its delegate, so the dialog is made the parent.
    filesTable->setItemDelegate(new TextDelegate(this));
    filesTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    filesTable->setHorizontalHeaderLabels(
        {QString(), tr("文件名"), tr("行号"), tr("内容"), tr("实际内容"), tr("位置"), tr("序号")});
    // The labels set above are kept in the table's model, so they survive the change of header.
    // The resize modes have to wait until the header is installed, because before that it has no
    // sections to set them on.
    header = new SearchResultHeader(Qt::Horizontal, filesTable);
    header->setSectionsMovable(true);
    filesTable->setHorizontalHeader(header);
    header->setSectionResizeMode(CHECK, QHeaderView::Fixed);
    header->setSectionResizeMode(FILE_NAME, QHeaderView::Interactive);
    header->setSectionResizeMode(LINE_NUMBER, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(CONTENT, QHeaderView::Stretch);
    for (int column = TEXT; column < COLUMN_COUNT; ++column)
        header->setSectionResizeMode(column, QHeaderView::Fixed);
    setSelectionTracking(true);
    filesTable->setShowGrid(false);

    copyAct = new QAction(tr("复制"), this);
    deleteAct = new QAction(tr("删除"), this);
    saveAsAtomTemplateAct = new QAction(tr("所选条目另存为原子模板"), this);
    connect(ui->findButton, &QPushButton::clicked, header, &SearchResultHeader::clearSelectAll);
    connect(copyAct, &QAction::triggered, this, &SearchDialog::copySelectedItems);
    connect(deleteAct, &QAction::triggered, this, &SearchDialog::deleteSelectedItems);
    connect(header, &SearchResultHeader::stateChanged, this, &SearchDialog::headerCheckBoxStateChanged);
    filesTable->addActions({copyAct, deleteAct, saveAsAtomTemplateAct});
    filesTable->setContextMenuPolicy(Qt::ActionsContextMenu);

    filesTable->setColumnWidth(CHECK, 60);
    filesTable->setColumnWidth(CONTENT, 640);
    for (int column = TEXT; column < COLUMN_COUNT; ++column)
        filesTable->setColumnHidden(column, true);
}

// Connects or disconnects the slot that turns selection changes into tick marks. The unique
// connection keeps a repeated call with true from running the slot twice for each change.
void SearchDialog::setSelectionTracking(bool on)
{
    if (on)
        connect(filesTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &SearchDialog::filesTableSelectionChanged, Qt::UniqueConnection);
    else
        disconnect(filesTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                   &SearchDialog::filesTableSelectionChanged);
}

void SearchDialog::filterSearchResult()
{
    filteredResults.clear();
    if (ui->characterCountCheckBox->isChecked()) {
        const int minimum = ui->minSpinBox->value();
        const int maximum = ui->maxSpinBox->value();
        for (const SearchResult &hit : qAsConst(searchResults)) {
            // Both limits are included, and the length is that of the untrimmed line. A line of 6
            // characters indented by 4 spaces counts as 10, although the table shows it trimmed.
            if (hit.lineText.size() >= minimum && hit.lineText.size() <= maximum)
                filteredResults.append(hit);
        }
    } else {
        filteredResults = searchResults;
    }
    // These states fit the first page, which the callers show next. With 100 rows per page, 100
    // hits leave the next button off and 101 switch it on.
    ui->prevPageButton->setEnabled(false);
    ui->nextPageButton->setEnabled(getResultsPerPage() < filteredResults.size());

    QString status = tr("共查找到%1个结果").arg(searchResults.size())
                     + tr(", 其中过滤掉%1").arg(searchResults.size() - filteredResults.size()) + tr("个")
                     + tr(", 剩余%1").arg(filteredResults.size()) + tr("个") + tr(" (双击打开相应文件)");
    if (!unreadableFiles.isEmpty()) {
        // Six unreadable files give five names and an ellipsis; five are named in full.
        QStringList named = unreadableFiles.mid(0, UNREADABLE_NAMED);
        if (unreadableFiles.size() > UNREADABLE_NAMED)
            named << QStringLiteral("…");
        status += tr("; 无法读取%1个文件: ").arg(unreadableFiles.size()) + named.join(QStringLiteral(", "));
    }
    ui->statusLabel->setText(status);
    ui->statusLabel->setToolTip(unreadableFiles.join(QLatin1Char('\n')));
    ui->statusLabel->show();
}

void SearchDialog::showFirstPage()
{
    pageStart = 0;
    showFiles(0);
}

// Fills the table with one page, starting at the given index of filteredResults. An index outside
// the list, as with no hits at all, leaves the table empty.
void SearchDialog::showFiles(int index)
{
    if (!filesTable)
        return;
    filesTable->clearContents();
    filesTable->setRowCount(0);
    if (index < 0 || index >= filteredResults.size())
        return;
    // The last page may be shorter: with 250 hits and 100 rows per page, index 200 gives 50 rows.
    const int rows = qMin(getResultsPerPage(), filteredResults.size() - index);
    filesTable->setRowCount(rows);
    for (int i = 0; i < rows; ++i) {
        // Large pages keep the window painted; no input can come between the rows.
        if (i % 100 == 0)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const SearchResult &hit = filteredResults.at(index + i);
        auto *check = new QTableWidgetItem;
        check->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        check->setCheckState(Qt::Unchecked);
        filesTable->setItem(i, CHECK, check);
        filesTable->setItem(i, FILE_NAME, readOnlyItem(hit.fileName));
        filesTable->setItem(i, LINE_NUMBER, readOnlyItem(QString::number(hit.lineNumber)));
        const QString text = hit.lineText.trimmed();
        auto *content = readOnlyItem(QString());
        // The cell's display value is a TextPainter, which TextDelegate recognises and draws as
        // rich text. The same line goes into the hidden TEXT column as plain text for copying.
        content->setData(Qt::DisplayRole, QVariant::fromValue(TextPainter(highlightedLine(text, includeWords))));
        filesTable->setItem(i, CONTENT, content);
        filesTable->setItem(i, TEXT, readOnlyItem(text));
        filesTable->setItem(i, POSITION, readOnlyItem(QString::number(hit.position)));
        // The number counts through all pages from 0: row 3 of the page that starts at 200 gets
        // 203. It is thus an index into filteredResults.
        filesTable->setItem(i, SERIAL, readOnlyItem(QString::number(index + i)));
    }
}

void SearchDialog::turnPage(bool forward)
{
    // Emptying the table changes the selection. With tracking on, that would reset the header's
    // check box, whose state is still needed below for the new page.
    setSelectionTracking(false);
    filesTable->clearContents();
    filesTable->setRowCount(0);
    const int perPage = getResultsPerPage();
    // With 250 hits and 100 per page, going forward moves the start from 0 to 100 and then to 200,
    // where 300 is past the end and the next button goes off. Going back stops at 0.
    pageStart = forward ? pageStart + perPage : qMax(0, pageStart - perPage);
    showFiles(pageStart);
    if (forward) {
        ui->prevPageButton->setEnabled(true);
        if (pageStart + perPage >= filteredResults.size())
            ui->nextPageButton->setEnabled(false);
    } else {
        if (pageStart <= 0)
            ui->prevPageButton->setEnabled(false);
        ui->nextPageButton->setEnabled(true);
    }
    // The new rows start unticked, so a "select all" that is on is applied to them here and
    // carries over from page to page.
    headerCheckBoxStateChanged(header->isSelectAllChecked() ? Qt::Checked : Qt::Unchecked);
    setSelectionTracking(true);
}

void SearchDialog::nextPage()
{
    qDebug() << "void SearchDialog::nextPage()";
    turnPage(true);
}

void SearchDialog::prevPage()
{
    qDebug() << "void SearchDialog::prevPage()";
    turnPage(false);
}

// Makes the tick marks follow the row selection. Since whole rows are selected, the index in the
// CHECK column stands for its row and the other columns are passed over.
void SearchDialog::filesTableSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    for (const QModelIndex &index : selected.indexes()) {
        if (index.column() == CHECK)
            filesTable->item(index.row(), CHECK)->setCheckState(Qt::Checked);
    }
    for (const QModelIndex &index : deselected.indexes()) {
        // Deselected rows may be ones whose cells have just been cleared, so the item can be
        // missing.
        if (index.column() == CHECK && filesTable->item(index.row(), CHECK))
            filesTable->item(index.row(), CHECK)->setCheckState(Qt::Unchecked);
    }
    bool all = true;
    for (int row = 0; row < filesTable->rowCount() && all; ++row)
        all = filesTable->item(row, CHECK)->isSelected();
    header->setSelectAll(all);
}

// Gives every row of the page the same tick mark and selects or deselects it. With tracking on,
// the selection change runs filesTableSelectionChanged(), which sets the header to the state it
// already has. That is where the circle ends, because setSelectAll() emits no signal.
void SearchDialog::headerCheckBoxStateChanged(Qt::CheckState state)
{
    qDebug() << "void SearchDialog::headerCheckBoxStateChanged(Qt::CheckState)" << state;
    const int rows = filesTable->rowCount();
    for (int row = 0; row < rows; ++row)
        filesTable->item(row, CHECK)->setCheckState(state);
    if (rows > 0)
        filesTable->setRangeSelected(QTableWidgetSelectionRange(0, 0, rows - 1, COLUMN_COUNT - 1),
                                     state == Qt::Checked);
}

void SearchDialog::copySelectedItems()
{
    qDebug() << "void SearchDialog::copySelectedItems()";
    QString text;
    for (int row = 0; row < filesTable->rowCount(); ++row) {
        if (filesTable->item(row, CHECK)->checkState() != Qt::Unchecked)
            text += filesTable->item(row, TEXT)->text() + QChar(QChar::ParagraphSeparator);
    }
    QApplication::clipboard()->setText(text);
}

void SearchDialog::deleteSelectedItems()
{
    qDebug() << "void SearchDialog::deleteSelectedItems()";
    // Going from the last row up keeps the numbers of the rows still to be looked at unchanged by
    // a removal.
    for (int row = filesTable->rowCount() - 1; row >= 0; --row) {
        if (filesTable->item(row, CHECK)->checkState() == Qt::Checked)
            filesTable->removeRow(row);
    }
}
