#ifndef TESSARINE_TEMPLATEDIALOG_H
#define TESSARINE_TEMPLATEDIALOG_H

#include "app/codes.h"

#include <QColor>
#include <QDialog>
#include <QSet>
#include <QList>
#include <QVector>
#include <QString>
#include <QStringList>

#include <vector>

class ListWidget;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;
class TreeWidget;

namespace Ui {
class TemplateDialog;
}

// Codes of the search modes, kept as the user data of the mode combo boxes.
enum TemplateMatchFlag : int {
    MATCH_FLAG_STARTS_WITH = 2,
    MATCH_FLAG_ENDS_WITH = 3,
    MATCH_FLAG_AND = 512,
    MATCH_FLAG_OR = 513,
    MATCH_FLAG_ONE_CHARACTER = 514,
    MATCH_FLAG_TWO_CHARACTERS = 515,
    MATCH_FLAG_THREE_CHARACTERS = 516,
    MATCH_FLAG_FOUR_CHARACTERS = 517,
    MATCH_FLAG_MORE_THAN_FOUR_CHARACTERS = 518
};

// One template page (a tab of "mainTabWidget"): the paragraph tree with the
// search, filter and replace panel on the left, the contents of the current
// paragraph on the right.
class TemplateDialog : public QDialog
{
    Q_OBJECT
    // Background of search hits; the colour theme sets it.
    Q_PROPERTY(QColor hitColor READ hitColor WRITE setHitColor)

public:
    explicit TemplateDialog(QWidget *parent = nullptr);
    ~TemplateDialog() override;

    // The page behind a tab widget's page widget, or null.
    static TemplateDialog *fromWidget(QWidget *widget);

    QTreeWidget *getParagraphList() const;
    QListWidget *getContentList() const;

    void setSizes(int width);
    void filterAtomTemplates(const QString &text);

    void clearSearchResult();
    void highlightSearchResult();
    void setParentItemColor(QTreeWidgetItem *item);
    QColor hitColor() const { return hitBackground; }
    void setHitColor(const QColor &color) { hitBackground = color; }
    void showAll();
    void showResultsOnly(const QString &pattern);
    void showResults();
    bool patternSearch(const QString &text, const QString &pattern);
    void updateContentListInfoLabel();

    // True while the reader fills the tree: the page must not close nor change then.
    bool isBusy() const;
    // Read-only or busy pages refuse changes; a read-only page says so.
    bool refuseChange();
    static void showReadOnlyWarning();
    // Marks this page's own tab modified.
    void markModified();
    // The content child of the current paragraph that a content-list row shows.
    QTreeWidgetItem *contentItemForRow(int row) const;

    QString fileName;
    QString title;
    QString tableName;
    bool autoClose = false;
    bool resultsOnly = true;
    unsigned int searchResultCount = 0;
    TemplateType templateType = TEMPLATE_TYPE_INVALID;

public slots:
    void onSearchComboBoxCurrentTextChanged(const QString &text = QString());
    void filter();
    void matchFlagRadioButtonToggled(bool checked);
    void matchFlagOperComboBoxCurrentIndexChanged(int index);
    void matchFlagUserComboBoxCurrentIndexChanged(int index);
    void replace();
    void replaceAll();
    bool searchNext();
    bool searchPrev();
    void updateContentListInfoLabel(QListWidgetItem *current, QListWidgetItem *previous);
    // The content list follows the current paragraph item.
    void followParagraph(QTreeWidgetItem *current, QTreeWidgetItem *previous = nullptr);
    // After the contents were reordered in the list: the paragraph takes the list's order.
    void updateParagraphFromList();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // One compiled search text and match mode: what patternSearch tests.
    struct Matcher {
        QStringList keywords;
        // The keywords case-folded, when folding keeps every match.
        QStringList foldedKeywords;
        bool foldable = false;
        bool combination = false;
        bool userMode = false;
        int operCode = 0;
        int code = 0;
        bool matches(const QString &text) const;
        // The same for a text given with its case-folded form, when it has one.
        bool matches(const QString &text, const QString &folded, bool textFoldable) const;
        bool matchesIn(const QString &text, const QStringList &words, Qt::CaseSensitivity cs) const;
        bool operator==(const Matcher &other) const;
    };
    Matcher matcher(const QString &pattern) const;

    // The hit colour as the theme has it (the page may not be polished yet).
    QColor themeHitColor();
    void recordHistories();
    int userCode() const;
    bool searchFrom(bool forward);
    void setInfoLine();

    // One search step or a whole search runs as a batch: the rows' hidden
    // state and colours are noted and set when the outermost batch ends, the
    // current row is set then, and the histories are recorded once. Showing or
    // hiding a row, or making one current, lays out every shown row again.
    void beginBatch();
    void endBatch();
    int batchRows();
    void readRowsIfStale();
    const QString &rowText(int row);
    // Whether each row matches; within a batch computed once per matcher.
    const std::vector<char> &rowMatches(const Matcher &match);
    int logicalCurrentRow() const;
    void makeCurrentRow(int row);

    // What the page knows of its two views, kept in plain arrays: the rows'
    // texts, hidden state and colours, the tree's items and texts and the items
    // it coloured. Rows are shown, hidden and coloured by the page alone; any
    // change the views' models report makes the page read them again.
    void watchViews();
    void readRows();
    void readTree(bool clearColours);
    void colourTreeItem(QTreeWidgetItem *item, const QColor &hit);

    // Texts are kept case-folded beside them where folding keeps every match:
    // a search then compares them as they are.
    struct RowMirror {
        bool valid = false;
        QStringList texts;
        QStringList folded;
        std::vector<char> foldable;
        std::vector<char> hidden;
        // COLOURED_BY_PAGE: in hitColour, set by the page.
        std::vector<char> coloured;
        QColor hitColour;
    };
    struct TreeMirror {
        bool valid = false;
        QVector<QTreeWidgetItem *> items;
        QStringList texts;
        QStringList folded;
        std::vector<char> foldable;
        QVector<QTreeWidgetItem *> coloured;
        bool colouredKnown = false;
        // The colour of every coloured item, when they share one.
        QColor colouredWith;
        bool oneColour = true;
    };

    enum RowColour : char { COLOUR_KEPT, COLOUR_CLEARED, COLOUR_HIT };
    enum RowColoured : char { NOT_COLOURED, COLOURED, COLOURED_BY_PAGE };
    struct Batch {
        int depth = 0;
        int currentRow = -1;
        bool historiesPending = false;
        bool rowsNoted = false;
        std::vector<char> hidden;
        std::vector<char> colours;
        bool matchesKnown = false;
        Matcher matchedWith;
        std::vector<char> matches;
        // The last next or previous search: its text, start, direction and row.
        bool searchKnown = false;
        QString searchedFor;
        int searchedFrom = -1;
        bool searchedForward = true;
        int searchFound = -1;
        // The text the tree is coloured for in this batch, when it is.
        bool treeHighlighted = false;
        QString treeHighlight;
        // Within a search the tree's colours are cleared when it ends, where
        // the search did not colour them again.
        bool treeClearPending = false;
        QSet<QTreeWidgetItem *> treeToClear;
        // Their one colour, invalid when they have several.
        QColor treeToClearWith;
        QSet<QTreeWidgetItem *> treeColoured;
    };

    // The histories' settings: written to the store a moment after the last
    // search rather than while the user types; this process reads them at once.
    class HistoryStore;

    QColor hitBackground{QStringLiteral("lightblue")};
    Batch batch;
    RowMirror rowMirror;
    TreeMirror treeMirror;
    HistoryStore *historyStore;

    Ui::TemplateDialog *ui;
    TreeWidget *paragraphList;
    ListWidget *contentList;
    QLabel *contentListInfoLabel;
    QComboBox *replaceComboBox;
    QComboBox *searchComboBox;
    QPushButton *replaceAllInParagraphPushButton;
    QPushButton *replaceAllInTemplatePushButton;
    QRadioButton *matchFlagOperRadioButton;
    QComboBox *matchFlagOperComboBox;
    QRadioButton *matchFlagUserRadioButton;
    QComboBox *matchFlagUserComboBox;
    QPushButton *filterPushButton;
    QSplitter *splitter;
};

#endif
