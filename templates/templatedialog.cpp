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
#include <QTabWidget>
#include <QTreeWidgetItemIterator>
#include <QtDebug>

namespace {

const QString SEARCH_HISTORY_GROUP = QStringLiteral("TemplateDialogSearchString");
const QString REPLACE_HISTORY_GROUP = QStringLiteral("TemplateDialogReplaceString");
const QString PAGE_OBJECT_NAME = QStringLiteral("TemplateDialog");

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

// Search colours change no item's size: while they are set the views are not
// told about every item (each notice would lay out thousands of rows again)
// and are repainted once at the end.
class ColourBatch
{
public:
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

TemplateDialog::TemplateDialog(QWidget *parent) : QDialog(parent), ui(new Ui::TemplateDialog)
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

void TemplateDialog::filterAtomTemplates(const QString &text)
{
    qDebug() << "void TemplateDialog::filterAtomTemplates(const QString&): text =" << text;
    searchComboBox->setCurrentText(text);
    resultsOnly = true;
    showResults();
}

int TemplateDialog::userCode() const
{
    return matchFlagUserComboBox->currentData(Qt::UserRole).toInt();
}

void TemplateDialog::recordHistories()
{
    // Every step of one search records the same texts: write them once.
    if (deferredCurrentRowDepth > 0) {
        historiesPending = true;
        return;
    }
    updateComboBox(searchComboBox, SEARCH_HISTORY_GROUP);
    updateComboBox(replaceComboBox, REPLACE_HISTORY_GROUP);
}

void TemplateDialog::clearSearchResult()
{
    const ColourBatch batch(paragraphList, contentList);
    for (QTreeWidgetItemIterator it(paragraphList); *it; ++it)
        clearBackground(*it);
    for (int i = 0; i < contentList->count(); ++i)
        clearBackground(contentList->item(i));
    searchResultCount = 0;
}

QColor TemplateDialog::themeHitColor()
{
    ensurePolished();
    return hitBackground;
}

void TemplateDialog::highlightSearchResult()
{
    const QString text = searchComboBox->currentText();
    if (text.isEmpty() && userCode() < MATCH_FLAG_ONE_CHARACTER)
        return;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return;
    const QList<QTreeWidgetItem *> found
        = paragraphList->findItems(trimmed, Qt::MatchContains | Qt::MatchRecursive, 0);
    const QColor hit = themeHitColor();
    const ColourBatch batch(paragraphList, contentList);
    for (QTreeWidgetItem *item : found) {
        item->setBackground(0, hit);
        setParentItemColor(item);
    }
}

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
    recordHistories();
    for (int i = 0; i < contentList->count(); ++i) {
        QListWidgetItem *row = contentList->item(i);
        if (row->isHidden())
            row->setHidden(false);
    }
    const QString text = searchComboBox->currentText();
    if (text.isEmpty())
        return;
    searchResultCount = 0;
    const ColourBatch batch(paragraphList, contentList);
    for (int i = 0; i < contentList->count(); ++i) {
        QListWidgetItem *row = contentList->item(i);
        if (patternSearch(row->text(), text)) {
            row->setBackground(themeHitColor());
            ++searchResultCount;
        }
    }
}

void TemplateDialog::showResultsOnly(const QString &pattern)
{
    searchResultCount = 0;
    const ColourBatch batch(paragraphList, contentList);
    for (int i = 0; i < contentList->count(); ++i) {
        QListWidgetItem *row = contentList->item(i);
        if (patternSearch(row->text(), pattern)) {
            row->setBackground(themeHitColor());
            ++searchResultCount;
        } else if (!row->isHidden()) {
            row->setHidden(true);
        }
    }
}

void TemplateDialog::showResults()
{
    recordHistories();
    filterPushButton->setText(resultsOnly ? tr("全部") : tr("结果"));
    const QString text = searchComboBox->currentText();
    if (text.isEmpty() && userCode() < MATCH_FLAG_ONE_CHARACTER) {
        showAll();
        return;
    }
    beginDeferredCurrentRow();
    makeCurrentRow(0);
    searchNext();
    if (resultsOnly)
        showResultsOnly(text.trimmed());
    else
        showAll();
    endDeferredCurrentRow();
    updateContentListInfoLabel();
}

// Making a row current lays out every shown row of the list at once. While
// the search shows and hides thousands of rows the current row is only noted,
// and set when the rows are final; the histories are recorded then too.
void TemplateDialog::beginDeferredCurrentRow()
{
    if (deferredCurrentRowDepth++ == 0)
        deferredCurrentRow = contentList->currentRow();
}

void TemplateDialog::endDeferredCurrentRow()
{
    if (--deferredCurrentRowDepth > 0)
        return;
    if (historiesPending) {
        historiesPending = false;
        recordHistories();
    }
    if (deferredCurrentRow != contentList->currentRow() && deferredCurrentRow >= 0
        && deferredCurrentRow < contentList->count())
        contentList->setCurrentRow(deferredCurrentRow);
}

int TemplateDialog::logicalCurrentRow() const
{
    return deferredCurrentRowDepth > 0 ? deferredCurrentRow : contentList->currentRow();
}

void TemplateDialog::makeCurrentRow(int row)
{
    if (row < 0 || row >= contentList->count())
        return;
    if (deferredCurrentRowDepth > 0)
        deferredCurrentRow = row;
    else
        contentList->setCurrentRow(row);
}

bool TemplateDialog::patternSearch(const QString &text, const QString &pattern)
{
    QStringList keywords = pattern.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const bool combination = matchFlagOperRadioButton->isChecked();
    const bool userMode = matchFlagUserRadioButton->isChecked();
    const int operCode = matchFlagOperComboBox->currentData(Qt::UserRole).toInt();
    const int code = userCode();

    bool result = false;
    if (combination) {
        if (operCode == MATCH_FLAG_AND) {
            result = true;
        } else if (operCode == MATCH_FLAG_OR) {
            if (keywords.isEmpty())
                return true;
            result = false;
        }
    }
    if (userMode && code >= MATCH_FLAG_ONE_CHARACTER)
        keywords = QStringList{QStringLiteral("fakePattern")};

    for (const QString &keyword : qAsConst(keywords)) {
        if (userMode) {
            switch (code) {
            case MATCH_FLAG_STARTS_WITH:
                if (text.startsWith(keyword, Qt::CaseInsensitive))
                    return true;
                break;
            case MATCH_FLAG_ENDS_WITH:
                if (text.endsWith(keyword, Qt::CaseInsensitive))
                    return true;
                break;
            case MATCH_FLAG_ONE_CHARACTER:
            case MATCH_FLAG_TWO_CHARACTERS:
            case MATCH_FLAG_THREE_CHARACTERS:
            case MATCH_FLAG_FOUR_CHARACTERS:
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
            const bool contained = text.contains(keyword, Qt::CaseInsensitive);
            if (operCode == MATCH_FLAG_AND && !contained)
                return false;
            if (operCode == MATCH_FLAG_OR && contained)
                return true;
        }
    }
    return result;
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

void TemplateDialog::onSearchComboBoxCurrentTextChanged(const QString &text)
{
    const QString current = text.isNull() ? searchComboBox->currentText() : text;
    beginDeferredCurrentRow();
    clearSearchResult();
    if (!current.isEmpty() || userCode() >= MATCH_FLAG_ONE_CHARACTER)
        highlightSearchResult();
    if (resultsOnly) {
        resultsOnly = false;
        showResults();
        resultsOnly = true;
        showResults();
    } else {
        showResults();
    }
    endDeferredCurrentRow();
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
        matchFlagUserRadioButton->setChecked(false);
        matchFlagUserComboBox->setEnabled(false);
        matchFlagOperComboBox->setEnabled(true);
    } else if (checked && button == matchFlagUserRadioButton) {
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
    const QRegularExpression expression(searchComboBox->currentText().simplified());
    if (!expression.isValid())
        return false;
    const int current = logicalCurrentRow();
    for (int step = 1; step <= count; ++step) {
        int row;
        if (current < 0)
            row = forward ? step - 1 : count - step;
        else
            row = ((forward ? current + step : current - step) % count + count) % count;
        if (expression.match(contentList->item(row)->text()).hasMatch()) {
            makeCurrentRow(row);
            return true;
        }
    }
    return false;
}

bool TemplateDialog::searchNext()
{
    return searchFrom(true);
}

bool TemplateDialog::searchPrev()
{
    return searchFrom(false);
}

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

void TemplateDialog::followParagraph(QTreeWidgetItem *current, QTreeWidgetItem *)
{
    if (isBusy())
        return;
    TemplateItem::fillContentList(contentList, current);
    onSearchComboBoxCurrentTextChanged();
}

void TemplateDialog::updateParagraphFromList()
{
    qDebug() << "void TemplateDialog::updateParagraphFromList()";
    QTreeWidgetItem *paragraph = paragraphList->currentItem();
    if (!paragraph || isBusy())
        return;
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

void TemplateDialog::closeEvent(QCloseEvent *event)
{
    if (isBusy()) {
        qWarning() << "The template is still being read; the page stays open:" << fileName;
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
