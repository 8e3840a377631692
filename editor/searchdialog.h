#ifndef TESSARINE_SEARCHDIALOG_H
#define TESSARINE_SEARCHDIALOG_H

#include "editor/foldersearch.h"

#include <QDialog>
#include <QDir>
#include <QSettings>
#include <QStringList>
#include <QVector>

class QAction;
class QComboBox;
class QItemSelection;
class QProgressDialog;
class QTableWidget;
class QThread;
class QTimer;
class SearchResultHeader;

namespace Ui {
class SearchDialog;
}

// The folder-search page of the bottom tab widget (a dialog used as a plain
// widget): a folder, name patterns, words a line must hold and words it must
// not hold; the hits are shown page by page in a table. The search itself
// runs on worker threads and can be cancelled at any time.
class SearchDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SearchDialog(QWidget *parent = nullptr);
    ~SearchDialog() override;

    // Rows per result page: "SearchResultsPerPage" when allowed, else 100.
    int getResultsPerPage() const;
    QString getSearchString() const;
    // Empties the four history boxes; the stored groups stay.
    void clearSearchHistory();
    // Empties the four history boxes and their stored groups.
    void clearHistories();

    bool isSearching() const { return running != nullptr; }
    const QVector<SearchResult> &results() const { return searchResults; }
    const QVector<SearchResult> &shownResults() const { return filteredResults; }
    // Files of the last search that could not be read.
    const QStringList &unreadable() const { return unreadableFiles; }

    void createFilesTable();
    void filterSearchResult();
    void showFiles(int index);

    // What the main window connects to and reads.
    QTableWidget *filesTable = nullptr;
    QComboBox *includeComboBox = nullptr;
    QAction *saveAsAtomTemplateAct = nullptr;

signals:
    // A search ended (done or cancelled) and its first page is shown.
    void searchFinished();

public slots:
    void browse();
    void find();
    void cancelSearch();
    void characterCountLimitStateChanged(int state);
    void characterCountLimitValueChanged(int value);
    void nextPage();
    void prevPage();
    void copySelectedItems();
    void deleteSelectedItems();
    void filesTableSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void headerCheckBoxStateChanged(Qt::CheckState state);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void updateProgress();
    void searchThreadFinished();

private:
    void turnPage(bool forward);
    void showFirstPage();
    void setSelectionTracking(bool on);

    Ui::SearchDialog *ui;
    QDir searchDir;
    QComboBox *excludeComboBox = nullptr;
    SearchResultHeader *header = nullptr;
    QStringList includeWords;
    QStringList excludeWords;
    QComboBox *fileComboBox = nullptr;
    QComboBox *dirComboBox = nullptr;
    QSettings settings;
    QAction *copyAct = nullptr;
    QAction *deleteAct = nullptr;
    QVector<SearchResult> searchResults;
    QVector<SearchResult> filteredResults;
    QStringList unreadableFiles;
    int pageStart = 0;

    FolderSearch *running = nullptr;
    QThread *searchThread = nullptr;
    QProgressDialog *progress = nullptr;
    QTimer *progressTimer = nullptr;
};

#endif
