/*
 * Runs a template page: a tree of paragraphs, the list of the current paragraph's contents, and a
 * search and replace panel over both. Selecting a paragraph refills the list and repeats the
 * search. Between beginBatch and endBatch the search steps only note hidden rows, row colours and
 * the current row; the outermost endBatch applies what differs to the list. rowMirror and
 * treeMirror cache texts and colours until a model signal marks them stale, and since ColourBatch
 * blocks those signals, code colouring under it updates the mirrors itself. Replacing first asks
 * refuseChange and ends in markModified.
 */
#include "templates/templatedialog.h"
#include "ui_templatedialog.h"

#include "app/globals.h"
#include "app/mainwindow.h"
#include "editor/comboboxhistory.h"
#include "templates/listwidget.h"
#include "templates/templateitem.h"
#include "templates/treewidget.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSplitter>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>
#include <QVector>

#include <algorithm>
#include <QtDebug>

namespace {

const QString SEARCH_HISTORY_GROUP = QStringLiteral("TemplateDialogSearchString");
const QString REPLACE_HISTORY_GROUP = QStringLiteral("TemplateDialogReplaceString");
const QString PAGE_OBJECT_NAME = QStringLiteral("TemplateDialog");
// How long after the last search the histories reach the settings store.
const int HISTORY_SYNC_DELAY_MS = 400;

// Clears a search colour only where one is set: pages hold thousands of items.
void clearBackground(QTreeWidgetItem *item)
{
    if (item->data(0, Qt::BackgroundRole).isValid())
        item->setData(0, Qt::BackgroundRole, QVariant());
}

void clearBackground(QListWidgetItem *item)
{
    if (item->data(Qt::BackgroundRole).isValid())
        item->setData(Qt::BackgroundRole, QVariant());
}

// Calls visit for every item of tree, at every depth, parents first.
template <typename Visit>
void forEachTreeItem(QTreeWidget *tree, Visit visit)
{
    // An explicit stack replaces recursion, so deep trees cost no call depth. Children are pushed
    // last to first and taken from the end: A with a1 and a2, then B, is visited A, a1, a2, B. A
    // parent's children are stacked before its visit, so visit must not remove items.
    QVector<QTreeWidgetItem *> pending{tree->invisibleRootItem()};
    while (!pending.isEmpty()) {
        QTreeWidgetItem *parent = pending.takeLast();
        for (int i = parent->childCount() - 1; i >= 0; --i)
            pending << parent->child(i);
        if (parent != tree->invisibleRootItem())
            visit(parent);
    }
}

// The text case-folded as the case-insensitive comparisons fold it, unit by
// unit, into *folded; false (and nothing written) where that could change a
// match: a character beyond the basic plane that folds, or a lone surrogate.
bool foldForSearch(const QString &text, QString *folded)
{
    // The first pass rejects what cannot be folded and finds the first unit that changes; text
    // without such a unit is shared, not copied. For "abC" first is 2, and only from there does
    // the second pass fold.
    const int size = text.size();
    const QChar *units = text.constData();
    int first = -1;
    for (int i = 0; i < size; ++i) {
        const QChar c = units[i];
        if (c.isSurrogate()) {
            if (!c.isHighSurrogate() || i + 1 >= size || !units[i + 1].isLowSurrogate())
                return false;
            const uint code = QChar::surrogateToUcs4(c, units[i + 1]);
            if (QChar::toCaseFolded(code) != code)
                return false;
            ++i;
        } else if (first < 0 && c.toCaseFolded() != c) {
            first = i;
        }
    }
    *folded = text;
    if (first < 0)
        return true;
    QChar *out = folded->data();
    for (int i = first; i < size; ++i) {
        if (!out[i].isSurrogate())
            out[i] = out[i].toCaseFolded();
    }
    return true;
}

// All three lists keep the same indexes: a text that cannot be folded leaves an empty string at
// its place, and its zero flag tells the matching code to use the original text.
void foldTexts(const QStringList &texts, QStringList *folded, std::vector<char> *foldable)
{
    folded->clear();
    folded->reserve(texts.size());
    foldable->resize(texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        QString text;
        (*foldable)[i] = foldForSearch(texts.at(i), &text);
        *folded << text;
    }
}

// The pattern of next and previous: a regular expression found anywhere in a
// row. One without special characters is the text itself, found as it is.
class RowPattern
{
public:
    // The text "ab" is searched as it is, "a.b" becomes a regular expression. An empty pattern
    // stays literal and is contained in every row.
    explicit RowPattern(const QString &pattern) : text(pattern)
    {
        for (const QChar c : pattern) {
            if (c.isSurrogate() || QStringView(u"\\^$.|?*+()[]{}").contains(c)) {
                expression.setPattern(pattern);
                literal = false;
                break;
            }
        }
    }
    bool isValid() const { return literal || expression.isValid(); }
    bool matches(const QString &row) const
    {
        return literal ? row.contains(text, Qt::CaseSensitive) : expression.match(row).hasMatch();
    }

private:
    QString text;
    QRegularExpression expression;
    bool literal = true;
};

// Search colours change no item's size: while they are set the views are not
// told about every item (each notice would lay out thousands of rows again)
// and are repainted once at the end.
class ColourBatch
{
public:
    // Blocking the models also silences the listeners set up in watchViews, so the mirrors stay
    // valid and must be brought in line by the code that colours. The former state is restored,
    // which lets batches nest. Rows must not be added or removed meanwhile, as the views would not
    // learn of it.
    ColourBatch(QAbstractItemView *tree, QAbstractItemView *list) : views{tree, list}
    {
        for (int i = 0; i < 2; ++i)
            wasBlocked[i] = views[i]->model()->blockSignals(true);
    }
    ~ColourBatch()
    {
        for (int i = 0; i < 2; ++i) {
            views[i]->model()->blockSignals(wasBlocked[i]);
            views[i]->viewport()->update();
        }
    }

private:
    QAbstractItemView *views[2];
    bool wasBlocked[2] = {false, false};
};

} // namespace

class TemplateDialog::HistoryStore : public QSettings
{
public:
    explicit HistoryStore(QObject *parent) : QSettings(parent)
    {
        // Each syncLater restarts the single-shot timer, so a run of searches ends in one write.
        // QSettings also saves unwritten changes when it is destroyed, so closing the page within
        // the delay keeps them.
        syncTimer.setSingleShot(true);
        syncTimer.setInterval(HISTORY_SYNC_DELAY_MS);
        QObject::connect(&syncTimer, &QTimer::timeout, this, [this]() { sync(); });
    }
    // Writes the store once no search has run for a moment.
    void syncLater() { syncTimer.start(); }

protected:
    bool event(QEvent *event) override
    {
        // The settings' own write at the next turn of the event loop.
        if (event->type() == QEvent::UpdateRequest) {
            // Returning here keeps the base class from writing at once; the timer's sync does it
            // instead.
            syncLater();
            return true;
        }
        return QSettings::event(event);
    }

private:
    QTimer syncTimer;
};

TemplateDialog::TemplateDialog(QWidget *parent)
    : QDialog(parent), historyStore(new HistoryStore(this)), ui(new Ui::TemplateDialog)
{
    qDebug() << "TemplateDialog::TemplateDialog(QWidget*)";
    ui->setupUi(this);
    setObjectName(PAGE_OBJECT_NAME);

    paragraphList = new TreeWidget(this);
    paragraphList->setObjectName(QStringLiteral("paragraphList"));
    TemplateItem::setUpTree(paragraphList);
    paragraphList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ui->leftPaneLayout->insertWidget(0, paragraphList, 1);

    contentList = new ListWidget(this);
    contentList->setObjectName(QStringLiteral("contentList"));
    contentList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ui->rightPaneLayout->insertWidget(0, contentList, 1);

    contentListInfoLabel = ui->contentListInfoLabel;
    contentListInfoLabel->setText(QString());

    replaceComboBox = createComboBox(this);
    replaceComboBox->setObjectName(QStringLiteral("replaceComboBox"));
    replaceComboBox->setMinimumWidth(80);
    ui->replaceBoxLayout->addWidget(replaceComboBox);

    searchComboBox = createComboBox(this);
    searchComboBox->setObjectName(QStringLiteral("searchComboBox"));
    searchComboBox->setToolTip(tr("多关键词以空格隔开。"));
    searchComboBox->setMinimumWidth(80);
    ui->searchBoxLayout->addWidget(searchComboBox);

    replaceAllInParagraphPushButton = ui->replaceAllInParagraphPushButton;
    replaceAllInTemplatePushButton = ui->replaceAllInTemplatePushButton;
    matchFlagOperRadioButton = ui->matchFlagOperRadioButton;
    matchFlagOperComboBox = ui->matchFlagOperComboBox;
    matchFlagUserRadioButton = ui->matchFlagUserRadioButton;
    matchFlagUserComboBox = ui->matchFlagUserComboBox;
    filterPushButton = ui->filterPushButton;
    splitter = ui->splitter;

    matchFlagOperComboBox->addItem(tr("与"), int(MATCH_FLAG_AND));
    matchFlagOperComboBox->addItem(tr("或"), int(MATCH_FLAG_OR));
    matchFlagUserComboBox->addItem(tr("以...开头"), int(MATCH_FLAG_STARTS_WITH));
    matchFlagUserComboBox->addItem(tr("以...结尾"), int(MATCH_FLAG_ENDS_WITH));
    matchFlagUserComboBox->addItem(tr("单字"), int(MATCH_FLAG_ONE_CHARACTER));
    matchFlagUserComboBox->addItem(tr("二字"), int(MATCH_FLAG_TWO_CHARACTERS));
    matchFlagUserComboBox->addItem(tr("三字"), int(MATCH_FLAG_THREE_CHARACTERS));
    matchFlagUserComboBox->addItem(tr("四字"), int(MATCH_FLAG_FOUR_CHARACTERS));
    matchFlagUserComboBox->addItem(tr("四字以上"), int(MATCH_FLAG_MORE_THAN_FOUR_CHARACTERS));
    matchFlagOperComboBox->setEnabled(true);
    matchFlagUserComboBox->setEnabled(false);

    // The histories are loaded before the search box is connected: a search
    // run while loading would record a half-loaded history over the stored one.
    loadComboBoxHistory(searchComboBox, SEARCH_HISTORY_GROUP);
    searchComboBox->clearEditText();
    loadComboBoxHistory(replaceComboBox, REPLACE_HISTORY_GROUP);
    replaceComboBox->clearEditText();

    // This overload only rewrites the info line; moving through the rows must not colour the tree
    // again.
    connect(contentList, &QListWidget::currentItemChanged, this,
            QOverload<QListWidgetItem *, QListWidgetItem *>::of(&TemplateDialog::updateContentListInfoLabel));
    connect(filterPushButton, &QPushButton::clicked, this, &TemplateDialog::filter);
    connect(matchFlagOperRadioButton, &QRadioButton::toggled, this, &TemplateDialog::matchFlagRadioButtonToggled);
    connect(matchFlagOperComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TemplateDialog::matchFlagOperComboBoxCurrentIndexChanged);
    connect(matchFlagUserRadioButton, &QRadioButton::toggled, this, &TemplateDialog::matchFlagRadioButtonToggled);
    connect(matchFlagUserComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TemplateDialog::matchFlagUserComboBoxCurrentIndexChanged);
    connect(ui->searchPrevPushButton, &QPushButton::clicked, this, &TemplateDialog::searchPrev);
    connect(ui->searchNextPushButton, &QPushButton::clicked, this, &TemplateDialog::searchNext);
    connect(ui->replacePushButton, &QPushButton::clicked, this, &TemplateDialog::replace);
    connect(replaceAllInParagraphPushButton, &QPushButton::clicked, this, &TemplateDialog::replaceAll);
    connect(replaceAllInTemplatePushButton, &QPushButton::clicked, this, &TemplateDialog::replaceAll);
    connect(searchComboBox, &QComboBox::currentTextChanged, this,
            &TemplateDialog::onSearchComboBoxCurrentTextChanged);
    connect(paragraphList, &QTreeWidget::currentItemChanged, this, &TemplateDialog::followParagraph);
    connect(contentList, &ListWidget::itemDnD, this, &TemplateDialog::updateParagraphFromList);
    watchViews();

    autoClose = false;
    resultsOnly = true;
    searchResultCount = 0;
    templateType = TEMPLATE_TYPE_INVALID;
}

TemplateDialog::~TemplateDialog()
{
    delete ui;
}

TemplateDialog *TemplateDialog::fromWidget(QWidget *widget)
{
    if (!widget || widget->objectName() != PAGE_OBJECT_NAME)
        return nullptr;
    return qobject_cast<TemplateDialog *>(widget);
}

QTreeWidget *TemplateDialog::getParagraphList() const
{
    return paragraphList;
}

QListWidget *TemplateDialog::getContentList() const
{
    return contentList;
}

void TemplateDialog::setSizes(int width)
{
    qDebug() << "void TemplateDialog::setSizes(int): width =" << width;
    splitter->setSizes({2 * width / 5, 3 * width / 5});
}

// Setting a different text already runs a search through the changed signal. The call of
// showResults covers the same text being asked for again, when no signal comes, and a page that
// was switched to show all rows.
void TemplateDialog::filterAtomTemplates(const QString &text)
{
    qDebug() << "void TemplateDialog::filterAtomTemplates(const QString&): text =" << text;
    searchComboBox->setCurrentText(text);
    resultsOnly = true;
    showResults();
}

// The value is read whichever radio button is on; matcher checks the mode separately. Codes from
// MATCH_FLAG_ONE_CHARACTER upwards judge a row by its length and need no search text, which is why
// callers compare with it.
int TemplateDialog::userCode() const
{
    return matchFlagUserComboBox->currentData(Qt::UserRole).toInt();
}

void TemplateDialog::recordHistories()
{
    // Every step of one search records the same texts: write them once.
    if (batch.depth > 0) {
        batch.historiesPending = true;
        return;
    }
    updateComboBox(searchComboBox, SEARCH_HISTORY_GROUP, *historyStore);
    updateComboBox(replaceComboBox, REPLACE_HISTORY_GROUP, *historyStore);
    historyStore->syncLater();
}

// Both mirrors are marked stale here and read again only when next needed. Row hiding belongs to
// the view and no model signal reports it, so endBatch updates the hidden flags itself. The
// lambdas point into members of the page, and the page as context ends the connections with it.
void TemplateDialog::watchViews()
{
    const auto watch = [this](QAbstractItemModel *model, bool *valid) {
        const auto stale = [valid]() { *valid = false; };
        connect(model, &QAbstractItemModel::rowsInserted, this, stale);
        connect(model, &QAbstractItemModel::rowsRemoved, this, stale);
        connect(model, &QAbstractItemModel::rowsMoved, this, stale);
        connect(model, &QAbstractItemModel::modelReset, this, stale);
        connect(model, &QAbstractItemModel::layoutChanged, this, stale);
        // An empty role list means that any role may have changed. Roles the mirrors do not hold,
        // such as a tooltip, leave them valid.
        connect(model, &QAbstractItemModel::dataChanged, this,
                [valid](const QModelIndex &, const QModelIndex &, const QVector<int> &roles) {
                    if (roles.isEmpty() || roles.contains(Qt::DisplayRole) || roles.contains(Qt::EditRole)
                        || roles.contains(Qt::BackgroundRole))
                        *valid = false;
                });
    };
    watch(contentList->model(), &rowMirror.valid);
    watch(paragraphList->model(), &treeMirror.valid);
}

void TemplateDialog::readRows()
{
    const int rows = contentList->count();
    rowMirror.texts.clear();
    rowMirror.texts.reserve(rows);
    rowMirror.hidden.resize(rows);
    rowMirror.coloured.resize(rows);
    for (int i = 0; i < rows; ++i) {
        const QListWidgetItem *row = contentList->item(i);
        rowMirror.texts << row->text();
        rowMirror.hidden[i] = contentList->isRowHidden(i);
        // A colour found in a row may come from elsewhere or from an older theme, so it is not
        // counted as the page's own and endBatch sets it anew on a hit.
        rowMirror.coloured[i] = row->data(Qt::BackgroundRole).isValid() ? COLOURED : NOT_COLOURED;
    }
    foldTexts(rowMirror.texts, &rowMirror.folded, &rowMirror.foldable);
    rowMirror.valid = true;
}

// With clearColours every colour of the tree goes, and the page knows the
// coloured items from then on; a tree read otherwise may hold colours the
// page does not know of.
void TemplateDialog::readTree(bool clearColours)
{
    // The item pointers collected here may be used only while valid is true, because removing an
    // item marks the mirror stale and can leave its pointer dead.
    treeMirror.items.clear();
    treeMirror.texts.clear();
    treeMirror.coloured.clear();
    treeMirror.oneColour = true;
    const ColourBatch colours(paragraphList, contentList);
    forEachTreeItem(paragraphList, [&](QTreeWidgetItem *item) {
        if (clearColours)
            clearBackground(item);
        treeMirror.items << item;
        treeMirror.texts << item->text(0);
    });
    foldTexts(treeMirror.texts, &treeMirror.folded, &treeMirror.foldable);
    treeMirror.colouredKnown = clearColours;
    treeMirror.valid = true;
}

// Within a ColourBatch, so that the tree's model reports nothing.
void TemplateDialog::colourTreeItem(QTreeWidgetItem *item, const QColor &hit)
{
    // A pending clear has not touched the items yet: those in treeToClear still show the old
    // colour. Colouring one again therefore only needs a note in treeColoured when the colour is
    // the same, and endBatch then skips it.
    const bool pending = batch.treeClearPending;
    // Items the pending clear holds keep their colour when it is this one.
    const bool keepsColour = pending && batch.treeToClearWith.isValid() && batch.treeToClearWith == hit;
    const QBrush brush(hit, Qt::SolidPattern);
    const auto colour = [&](QTreeWidgetItem *target) {
        if (!keepsColour || !batch.treeToClear.contains(target))
            target->setBackground(0, brush);
        // oneColour drops as soon as two different colours were recorded, and clearSearchResult
        // then cannot name a single colour for the pending clear.
        if (!treeMirror.coloured.isEmpty() && treeMirror.colouredWith != hit)
            treeMirror.oneColour = false;
        treeMirror.colouredWith = hit;
        treeMirror.coloured << target;
        if (pending)
            batch.treeColoured.insert(target);
    };
    colour(item);
    // The walk upwards stops at the first parent that already has the colour, since its own
    // parents were coloured with it. Many hits below one branch thus climb it only once.
    for (QTreeWidgetItem *parent = item->parent(); parent; parent = parent->parent()) {
        // Coloured already, as it would be were the pending clear done.
        const bool coloured = pending ? batch.treeColoured.contains(parent)
                                            || (!batch.treeToClear.contains(parent) && parent->background(0) == brush)
                                      : parent->background(0) == brush;
        if (coloured)
            break;
        colour(parent);
    }
}

// Takes one of three ways. When the tree is unread or its colours are unknown, everything is read
// and cleared at once. Inside a caller's batch (depth above 1, as this method opens one too) the
// coloured items are only remembered, since the next search may colour the same ones. On its own
// it clears just the recorded items.
void TemplateDialog::clearSearchResult()
{
    beginBatch();
    if (!treeMirror.valid || !treeMirror.colouredKnown) {
        readTree(true);
    } else if (batch.depth > 1) {
        if (!treeMirror.coloured.isEmpty()) {
            // The pending clear keeps a colour only if all its items share it: hits in one colour
            // followed by hits in another make treeToClearWith invalid, and colourTreeItem then
            // sets every brush again.
            const bool oneColour = treeMirror.oneColour
                                   && (batch.treeToClear.isEmpty() || batch.treeToClearWith == treeMirror.colouredWith);
            batch.treeToClearWith = oneColour ? treeMirror.colouredWith : QColor();
        }
        for (QTreeWidgetItem *item : qAsConst(treeMirror.coloured))
            batch.treeToClear.insert(item);
        treeMirror.coloured.clear();
        treeMirror.oneColour = true;
        // Items coloured since an earlier pending clear have just joined treeToClear, so they no
        // longer count as kept.
        batch.treeColoured.clear();
        batch.treeClearPending = true;
    } else {
        const ColourBatch colours(paragraphList, contentList);
        for (QTreeWidgetItem *item : qAsConst(treeMirror.coloured))
            clearBackground(item);
        treeMirror.coloured.clear();
        treeMirror.oneColour = true;
    }
    batch.treeHighlighted = false;
    // batchRows has to come first: it gives colours its size and initial values. The rows
    // themselves lose their colour in endBatch, and only if no later step marks them as hits.
    const int rows = batchRows();
    std::fill_n(batch.colours.begin(), rows, char(COLOUR_CLEARED));
    searchResultCount = 0;
    endBatch();
}

QColor TemplateDialog::themeHitColor()
{
    ensurePolished();
    return hitBackground;
}

// The tree is searched for the whole trimmed text as one phrase, not word by word as the rows are:
// "foo bar" colours items containing exactly that, in upper or lower case, and their parents.
void TemplateDialog::highlightSearchResult()
{
    const QString text = searchComboBox->currentText();
    if (text.isEmpty() && userCode() < MATCH_FLAG_ONE_CHARACTER)
        return;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return;
    // Within one search the tree does not change: a second colouring for the
    // same text would set the same colours again.
    if (batch.depth > 0 && batch.treeHighlighted && batch.treeHighlight == trimmed)
        return;
    // Old colours stay unknown after this read, so the next clear goes over the whole tree.
    if (!treeMirror.valid)
        readTree(false);
    const QColor hit = themeHitColor();
    QString folded;
    const bool foldable = foldForSearch(trimmed, &folded);
    {
        const ColourBatch colours(paragraphList, contentList);
        for (int i = 0; i < treeMirror.items.size(); ++i) {
            const bool found = foldable && treeMirror.foldable[i]
                                   ? treeMirror.folded.at(i).contains(folded, Qt::CaseSensitive)
                                   : treeMirror.texts.at(i).contains(trimmed, Qt::CaseInsensitive);
            if (found)
                colourTreeItem(treeMirror.items.at(i), hit);
        }
    }
    if (batch.depth > 0) {
        batch.treeHighlighted = true;
        batch.treeHighlight = trimmed;
    }
}

// Unlike colourTreeItem this writes through the model's signals, which mark the tree mirror stale;
// the next clear then reads the whole tree and finds these colours too.
void TemplateDialog::setParentItemColor(QTreeWidgetItem *item)
{
    if (!item)
        return;
    const QBrush brush(themeHitColor(), Qt::SolidPattern);
    for (QTreeWidgetItem *parent = item->parent(); parent; parent = parent->parent())
        parent->setBackground(0, brush);
}

void TemplateDialog::showAll()
{
    beginBatch();
    recordHistories();
    const int rows = batchRows();
    std::fill_n(batch.hidden.begin(), rows, char(false));
    const QString text = searchComboBox->currentText();
    if (!text.isEmpty()) {
        searchResultCount = 0;
        const std::vector<char> &matches = rowMatches(matcher(text));
        for (int i = 0; i < rows; ++i) {
            if (matches[i]) {
                batch.colours[i] = COLOUR_HIT;
                ++searchResultCount;
            }
        }
    }
    endBatch();
}

// Hides rows but never shows one again, so it relies on a pass of showAll having lifted the hiding
// of a former search. The first of the two passes in onSearchComboBoxCurrentTextChanged does that.
void TemplateDialog::showResultsOnly(const QString &pattern)
{
    beginBatch();
    searchResultCount = 0;
    const int rows = batchRows();
    const std::vector<char> &matches = rowMatches(matcher(pattern));
    for (int i = 0; i < rows; ++i) {
        if (matches[i]) {
            batch.colours[i] = COLOUR_HIT;
            ++searchResultCount;
        } else {
            batch.hidden[i] = true;
        }
    }
    endBatch();
}

void TemplateDialog::showResults()
{
    recordHistories();
    // The button names the view a click would switch to, not the present one.
    filterPushButton->setText(resultsOnly ? tr("全部") : tr("结果"));
    const QString text = searchComboBox->currentText();
    if (text.isEmpty() && userCode() < MATCH_FLAG_ONE_CHARACTER) {
        showAll();
        return;
    }
    beginBatch();
    // Searching from row 0 tries rows 1, 2 and so on and row 0 last, so with hits in rows 0 and 4
    // the current row becomes 4. Without a hit it stays 0.
    makeCurrentRow(0);
    searchNext();
    if (resultsOnly)
        showResultsOnly(text.trimmed());
    else
        showAll();
    endBatch();
    // The line shows the view's real current row, which only the outermost endBatch moves; a
    // caller with a batch of its own has to refresh the line again.
    updateContentListInfoLabel();
}

// Batches nest by counting: just the outermost call takes the starting state, and each call needs
// its endBatch on every way out. In between, hiding, row colours and the current row exist only as
// notes.
void TemplateDialog::beginBatch()
{
    if (batch.depth++ > 0)
        return;
    batch.currentRow = contentList->currentRow();
    batch.rowsNoted = false;
    batch.treeHighlighted = false;
    batch.matchesKnown = false;
    batch.searchKnown = false;
}

// Must be called before batch.hidden or batch.colours is touched. The first call in a batch copies
// the hidden flags and marks every colour as kept, so rows no step decides on stay as they are.
int TemplateDialog::batchRows()
{
    readRowsIfStale();
    if (!batch.rowsNoted) {
        batch.hidden = rowMirror.hidden;
        batch.colours.assign(rowMirror.texts.size(), char(COLOUR_KEPT));
        batch.rowsNoted = true;
    }
    return rowMirror.texts.size();
}

void TemplateDialog::readRowsIfStale()
{
    if (!rowMirror.valid || rowMirror.texts.size() != contentList->count())
        readRows();
}

const QString &TemplateDialog::rowText(int row)
{
    readRowsIfStale();
    return rowMirror.texts.at(row);
}

// The result is kept for the batch, so showAll and then showResultsOnly for one text test the rows
// once; the trimming in matcher makes their patterns equal. The vector behind the returned
// reference is overwritten by a call with a different matcher.
const std::vector<char> &TemplateDialog::rowMatches(const Matcher &match)
{
    const int rows = batchRows();
    if (!batch.matchesKnown || !(batch.matchedWith == match)) {
        batch.matches.resize(rows);
        for (int i = 0; i < rows; ++i)
            batch.matches[i] = match.matches(rowMirror.texts.at(i), rowMirror.folded.at(i), rowMirror.foldable[i]);
        batch.matchedWith = match;
        batch.matchesKnown = true;
    }
    return batch.matches;
}

// Only the outermost call applies the notes: first the tree's pending clear, then row colours,
// hiding, histories and last the current row. Comparing with the mirror means a row that keeps its
// state is not touched.
void TemplateDialog::endBatch()
{
    if (--batch.depth > 0)
        return;
    if (batch.treeClearPending) {
        // A stale mirror means that items may have been deleted, so the remembered pointers are
        // not followed. Marking the colours unknown makes the next clear read the whole tree
        // instead.
        if (treeMirror.valid) {
            const ColourBatch colours(paragraphList, contentList);
            for (QTreeWidgetItem *item : qAsConst(batch.treeToClear)) {
                if (!batch.treeColoured.contains(item))
                    clearBackground(item);
            }
        } else {
            treeMirror.colouredKnown = false;
        }
        batch.treeClearPending = false;
        batch.treeToClear.clear();
        batch.treeToClearWith = QColor();
        batch.treeColoured.clear();
    }
    // Nothing in a search adds or removes rows; should it happen, the notes are stale.
    const int rows = int(batch.colours.size());
    if (batch.rowsNoted && rowMirror.valid && rows == contentList->count()) {
        const QColor hit = themeHitColor();
        if (hit != rowMirror.hitColour) {
            // With a new theme colour the rows already coloured count as foreign, so a row that is
            // still a hit gets the new brush.
            std::replace(rowMirror.coloured.begin(), rowMirror.coloured.end(), char(COLOURED_BY_PAGE), char(COLOURED));
            rowMirror.hitColour = hit;
        }
        {
            const ColourBatch colours(paragraphList, contentList);
            for (int i = 0; i < rows; ++i) {
                // Three cases: a cleared row loses its colour if it has one, a hit is painted
                // unless the page's colour is there already, and a kept row falls through.
                if (batch.colours[i] == COLOUR_CLEARED && rowMirror.coloured[i] != NOT_COLOURED) {
                    clearBackground(contentList->item(i));
                    rowMirror.coloured[i] = NOT_COLOURED;
                } else if (batch.colours[i] == COLOUR_HIT && rowMirror.coloured[i] != COLOURED_BY_PAGE) {
                    contentList->item(i)->setBackground(hit);
                    rowMirror.coloured[i] = COLOURED_BY_PAGE;
                }
            }
        }
        // Each change would ask for a repaint of its own.
        QWidget *viewport = contentList->viewport();
        const bool updates = viewport->updatesEnabled();
        viewport->setUpdatesEnabled(false);
        for (int i = 0; i < rows; ++i) {
            if (batch.hidden[i] != rowMirror.hidden[i]) {
                contentList->setRowHidden(i, batch.hidden[i]);
                rowMirror.hidden[i] = batch.hidden[i];
            }
        }
        viewport->setUpdatesEnabled(updates);
    }
    batch.rowsNoted = false;
    batch.treeHighlighted = false;
    batch.matchesKnown = false;
    batch.searchKnown = false;
    if (batch.historiesPending) {
        // depth is 0 by now, so recordHistories writes this time instead of noting the request
        // again.
        batch.historiesPending = false;
        recordHistories();
    }
    // The view's current row moves once at the end, however many steps changed the noted one.
    if (batch.currentRow != contentList->currentRow() && batch.currentRow >= 0
        && batch.currentRow < contentList->count())
        contentList->setCurrentRow(batch.currentRow);
}

// Within a batch the view still has the old current row; search steps have to start from the noted
// one.
int TemplateDialog::logicalCurrentRow() const
{
    return batch.depth > 0 ? batch.currentRow : contentList->currentRow();
}

void TemplateDialog::makeCurrentRow(int row)
{
    if (row < 0 || row >= contentList->count())
        return;
    if (batch.depth > 0)
        batch.currentRow = row;
    else
        contentList->setCurrentRow(row);
}

TemplateDialog::Matcher TemplateDialog::matcher(const QString &pattern) const
{
    Matcher match;
    // Runs of blanks give no empty words: " a  b " becomes "a" and "b".
    match.keywords = pattern.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    match.combination = matchFlagOperRadioButton->isChecked();
    match.userMode = matchFlagUserRadioButton->isChecked();
    match.operCode = matchFlagOperComboBox->currentData(Qt::UserRole).toInt();
    match.code = userCode();
    // The length codes ignore the word, but matchesIn tests them inside its loop over words; with
    // an empty search box the list would be empty and no row could match.
    if (match.userMode && match.code >= MATCH_FLAG_ONE_CHARACTER)
        match.keywords = QStringList{QStringLiteral("fakePattern")};
    match.foldable = true;
    for (const QString &keyword : qAsConst(match.keywords)) {
        QString folded;
        // One word that cannot be folded switches the whole matcher to the case-insensitive way;
        // the folded words are then unused.
        match.foldable = match.foldable && foldForSearch(keyword, &folded);
        match.foldedKeywords << folded;
    }
    return match;
}

bool TemplateDialog::Matcher::operator==(const Matcher &other) const
{
    return keywords == other.keywords && combination == other.combination && userMode == other.userMode
           && operCode == other.operCode && code == other.code;
}

bool TemplateDialog::Matcher::matches(const QString &text) const
{
    return matchesIn(text, keywords, Qt::CaseInsensitive);
}

bool TemplateDialog::Matcher::matches(const QString &text, const QString &folded, bool textFoldable) const
{
    if (foldable && textFoldable)
        return matchesIn(folded, foldedKeywords, Qt::CaseSensitive);
    return matches(text);
}

// With case-folded texts and words compared case-sensitively, as with the
// texts and words as they are compared case-insensitively.
bool TemplateDialog::Matcher::matchesIn(const QString &text, const QStringList &words, Qt::CaseSensitivity cs) const
{
    bool result = false;
    if (combination) {
        // With no words both combinations accept every row: AND starts out true and is never
        // refuted, OR returns at once. Without a combination an empty list matches nothing.
        if (operCode == MATCH_FLAG_AND) {
            result = true;
        } else if (operCode == MATCH_FLAG_OR) {
            if (words.isEmpty())
                return true;
            result = false;
        }
    }

    for (const QString &keyword : words) {
        if (userMode) {
            switch (code) {
            case MATCH_FLAG_STARTS_WITH:
                // One fitting word is enough here: "ab cd" accepts rows that start with either.
                if (text.startsWith(keyword, cs))
                    return true;
                break;
            case MATCH_FLAG_ENDS_WITH:
                if (text.endsWith(keyword, cs))
                    return true;
                break;
            case MATCH_FLAG_ONE_CHARACTER:
            case MATCH_FLAG_TWO_CHARACTERS:
            case MATCH_FLAG_THREE_CHARACTERS:
            case MATCH_FLAG_FOUR_CHARACTERS:
                // The length codes must be consecutive, since the code yields the length:
                // MATCH_FLAG_THREE_CHARACTERS - MATCH_FLAG_ONE_CHARACTER + 1 has to be 3. length()
                // counts UTF-16 units.
                if (text.length() == code - MATCH_FLAG_ONE_CHARACTER + 1)
                    result = true;
                break;
            case MATCH_FLAG_MORE_THAN_FOUR_CHARACTERS:
                if (text.length() >= 5)
                    result = true;
                break;
            default:
                break;
            }
        } else if (combination) {
            const bool contained = text.contains(keyword, cs);
            // AND is decided by the first missing word and OR by the first one present; otherwise
            // the starting value of result stands.
            if (operCode == MATCH_FLAG_AND && !contained)
                return false;
            if (operCode == MATCH_FLAG_OR && contained)
                return true;
        }
    }
    return result;
}

bool TemplateDialog::patternSearch(const QString &text, const QString &pattern)
{
    return matcher(pattern).matches(text);
}

void TemplateDialog::setInfoLine()
{
    contentListInfoLabel->setText(tr("当前: %1, 搜索结果: %2, 总共: %3")
                                      .arg(contentList->currentRow() + 1)
                                      .arg(searchResultCount)
                                      .arg(contentList->count()));
}

void TemplateDialog::updateContentListInfoLabel()
{
    highlightSearchResult();
    setInfoLine();
}

void TemplateDialog::updateContentListInfoLabel(QListWidgetItem *, QListWidgetItem *)
{
    setInfoLine();
}

// A null text means that the search box's own text is taken; an empty but non-null one is a real
// empty search. One outer batch covers the clearing and all passes, so the list is brought up to
// date only once.
void TemplateDialog::onSearchComboBoxCurrentTextChanged(const QString &text)
{
    const QString current = text.isNull() ? searchComboBox->currentText() : text;
    beginBatch();
    clearSearchResult();
    if (!current.isEmpty() || userCode() >= MATCH_FLAG_ONE_CHARACTER)
        highlightSearchResult();
    if (resultsOnly) {
        // The pass with resultsOnly off shows all rows again, and the second hides those that do
        // not match. Going from "abc" to "ab" would otherwise leave rows hidden that match now.
        resultsOnly = false;
        showResults();
        resultsOnly = true;
        showResults();
    } else {
        showResults();
    }
    endBatch();
    // After endBatch, because only then does the list have its new current row; the tree is
    // coloured already.
    updateContentListInfoLabel(nullptr, nullptr);
}

void TemplateDialog::filter()
{
    resultsOnly = !resultsOnly;
    showResults();
}

void TemplateDialog::matchFlagRadioButtonToggled(bool checked)
{
    QObject *button = sender();
    if (checked && button == matchFlagOperRadioButton) {
        searchComboBox->setEnabled(true);
        // Unchecking the other button can run this slot again with checked false, which disables
        // both boxes, so the proper box is enabled only afterwards.
        matchFlagUserRadioButton->setChecked(false);
        matchFlagUserComboBox->setEnabled(false);
        matchFlagOperComboBox->setEnabled(true);
    } else if (checked && button == matchFlagUserRadioButton) {
        // The length codes need no search text, so the box is closed for them.
        searchComboBox->setEnabled(userCode() < MATCH_FLAG_ONE_CHARACTER);
        matchFlagOperRadioButton->setChecked(false);
        matchFlagOperComboBox->setEnabled(false);
        matchFlagUserComboBox->setEnabled(true);
    } else if (!checked) {
        matchFlagOperComboBox->setEnabled(false);
        matchFlagUserComboBox->setEnabled(false);
    }
    onSearchComboBoxCurrentTextChanged(searchComboBox->currentText());
}

void TemplateDialog::matchFlagOperComboBoxCurrentIndexChanged(int)
{
    onSearchComboBoxCurrentTextChanged(searchComboBox->currentText());
}

void TemplateDialog::matchFlagUserComboBoxCurrentIndexChanged(int)
{
    searchComboBox->setEnabled(userCode() < MATCH_FLAG_ONE_CHARACTER);
    onSearchComboBoxCurrentTextChanged(searchComboBox->currentText());
}

bool TemplateDialog::searchFrom(bool forward)
{
    recordHistories();
    const int count = contentList->count();
    if (count == 0)
        return false;
    // simplified joins runs of blanks inside the text too, and unlike in matcher the result is
    // looked for as one pattern.
    const QString pattern = searchComboBox->currentText().simplified();
    const int current = logicalCurrentRow();
    // Within a batch the rows do not change: the same search finds the same row.
    if (batch.depth > 0 && batch.searchKnown && batch.searchedFor == pattern && batch.searchedFrom == current
        && batch.searchedForward == forward) {
        if (batch.searchFound < 0)
            return false;
        makeCurrentRow(batch.searchFound);
        return true;
    }
    int found = -1;
    const RowPattern rowPattern(pattern);
    if (rowPattern.isValid()) {
        // Steps run to count, so the last row tried is the current one and a lone hit there still
        // counts.
        for (int step = 1; step <= count; ++step) {
            int row;
            // Without a current row the search starts at the first or last row. Otherwise the
            // double modulo wraps both ways: backwards from row 0 of 5, -1 % 5 is -1, and adding 5
            // gives row 4.
            if (current < 0)
                row = forward ? step - 1 : count - step;
            else
                row = ((forward ? current + step : current - step) % count + count) % count;
            if (rowPattern.matches(rowText(row))) {
                found = row;
                break;
            }
        }
    }
    if (batch.depth > 0) {
        batch.searchKnown = true;
        batch.searchedFor = pattern;
        batch.searchedFrom = current;
        batch.searchedForward = forward;
        batch.searchFound = found;
    }
    if (found < 0)
        return false;
    makeCurrentRow(found);
    return true;
}

bool TemplateDialog::searchNext()
{
    return searchFrom(true);
}

bool TemplateDialog::searchPrev()
{
    return searchFrom(false);
}

// List row numbers count only the children that are not entries: with children entry, A, entry, B,
// row 1 is B. Null if no paragraph is current or the row has no such child.
QTreeWidgetItem *TemplateDialog::contentItemForRow(int row) const
{
    QTreeWidgetItem *paragraph = paragraphList->currentItem();
    if (!paragraph || row < 0)
        return nullptr;
    int seen = 0;
    for (int i = 0; i < paragraph->childCount(); ++i) {
        QTreeWidgetItem *child = paragraph->child(i);
        if (TemplateItem::isEntry(child))
            continue;
        if (seen == row)
            return child;
        ++seen;
    }
    return nullptr;
}

void TemplateDialog::replace()
{
    qDebug() << "void TemplateDialog::replace()";
    recordHistories();
    QListWidgetItem *row = contentList->currentItem();
    if (contentList->count() == 0 || !row)
        return;
    const QString searchText = searchComboBox->currentText();
    // An empty search text would put the replacement between all characters.
    if (searchText.isEmpty() || refuseChange())
        return;
    // The tree item is found before anything is written, so either both the row and the item
    // change or neither does.
    QTreeWidgetItem *content = contentItemForRow(contentList->row(row));
    if (!content) {
        qWarning() << "The content list does not match the current paragraph";
        return;
    }
    QString text = row->text();
    text.replace(searchText, replaceComboBox->currentText(), Qt::CaseSensitive);
    const bool changed = text != row->text();
    if (changed) {
        row->setText(text);
        content->setText(0, text);
    }
    // Moves on even if this row had nothing to replace, so repeated clicks walk through the rows.
    searchNext();
    if (changed)
        markModified();
}

void TemplateDialog::replaceAll()
{
    qDebug() << "void TemplateDialog::replaceAll()";
    recordHistories();
    if (contentList->count() == 0)
        return;
    // Both buttons share this slot and the sender decides the scope; called directly, without a
    // signal, it changes nothing.
    QObject *button = sender();
    const bool inParagraph = button == replaceAllInParagraphPushButton;
    const bool inTemplate = button == replaceAllInTemplatePushButton;
    const QString searchText = searchComboBox->currentText();
    if ((!inParagraph && !inTemplate) || searchText.isEmpty() || refuseChange())
        return;
    const QString replacement = replaceComboBox->currentText();

    bool changed = false;
    auto replaceIn = [&](QTreeWidgetItem *item) {
        QString text = item->text(0);
        text.replace(searchText, replacement, Qt::CaseSensitive);
        if (text != item->text(0)) {
            item->setText(0, text);
            changed = true;
        }
    };
    if (inParagraph) {
        if (QTreeWidgetItem *paragraph = paragraphList->currentItem()) {
            for (int i = 0; i < paragraph->childCount(); ++i)
                replaceIn(paragraph->child(i));
        }
    } else {
        const QList<QTreeWidgetItem *> found
            = paragraphList->findItems(searchText, Qt::MatchContains | Qt::MatchRecursive, 0);
        for (QTreeWidgetItem *item : found) {
            replaceIn(item);
            item->setBackground(0, themeHitColor());
            setParentItemColor(item);
        }
    }
    // The rows hold their own copies of the current paragraph's contents, so both ways of
    // replacing have to repeat the change here.
    for (int i = 0; i < contentList->count(); ++i) {
        QListWidgetItem *row = contentList->item(i);
        if (row->text().contains(searchText, Qt::CaseSensitive)) {
            QString text = row->text();
            text.replace(searchText, replacement, Qt::CaseSensitive);
            row->setText(text);
            changed = true;
        }
    }
    if (changed)
        markModified();
}

// While the template is being read the list is left alone. Otherwise a new paragraph refills it,
// and the search in the box is applied again to the new rows.
void TemplateDialog::followParagraph(QTreeWidgetItem *current, QTreeWidgetItem *)
{
    if (isBusy())
        return;
    TemplateItem::fillContentList(contentList, current);
    onSearchComboBoxCurrentTextChanged();
}

// After a drop the list is the truth: the paragraph's contents are thrown away and built again in
// row order, while its entries stay. Pointers to the old content items are dead afterwards; the
// model's signals mark the tree mirror stale.
void TemplateDialog::updateParagraphFromList()
{
    qDebug() << "void TemplateDialog::updateParagraphFromList()";
    QTreeWidgetItem *paragraph = paragraphList->currentItem();
    if (!paragraph || isBusy())
        return;
    // Backwards, because taking a child moves the later ones down an index.
    for (int i = paragraph->childCount() - 1; i >= 0; --i) {
        if (!TemplateItem::isEntry(paragraph->child(i)))
            delete paragraph->takeChild(i);
    }
    for (int i = 0; i < contentList->count(); ++i)
        TemplateItem::insertContent(paragraph, i, contentList->item(i)->text());
}

bool TemplateDialog::isBusy() const
{
    return TemplateItem::isBusy(paragraphList);
}

void TemplateDialog::showReadOnlyWarning()
{
    QMessageBox box(QMessageBox::Warning, tr("错误!"),
                    tr("当前模板是只读模式，如要修改此模板，请取消只读模式！"), QMessageBox::Ok);
    box.exec();
}

// True means the change must not happen. The user is told only about the read-only mode; a page
// still being read is just logged. A ReadOnly property never set counts as writable.
bool TemplateDialog::refuseChange()
{
    if (isBusy()) {
        qWarning() << "The template is still being read; the change is refused:" << fileName;
        return true;
    }
    if (property("ReadOnly").toBool()) {
        showReadOnlyWarning();
        return true;
    }
    return false;
}

// A page outside the tab widget has index -1, which setTemplateModified would take for the current
// tab and so star a different page; hence the check.
void TemplateDialog::markModified()
{
    if (!gp_mainWindow)
        return;
    QTabWidget *tabs = gp_mainWindow->templateTabWidget();
    const int index = tabs ? tabs->indexOf(this) : -1;
    if (index >= 0)
        gp_mainWindow->setTemplateModified(true, index);
}

void TemplateDialog::keyPressEvent(QKeyEvent *event)
{
    // A page is a dialog shown as a tab: Escape must not close or hide it.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

// The page must outlive the reading, which still works on its tree; an ignored close event keeps
// it open.
void TemplateDialog::closeEvent(QCloseEvent *event)
{
    if (isBusy()) {
        qWarning() << "The template is still being read; the page stays open:" << fileName;
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
