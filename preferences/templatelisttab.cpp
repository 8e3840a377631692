/*
 * Edits lists of title and file name pairs, each kept as one settings array. Loading fills the
 * table and takes a snapshot of the cell texts. Writing leaves the list alone while the cells
 * equal that snapshot; otherwise it checks the rows and replaces the array as a whole. The
 * subclasses supply the array key and the error text and call readSettings in their own
 * constructors, since a virtual call from the base constructor would not reach an override.
 * AutoGenTab adds a tool bar style, which goes through values() and not through the list.
 */
#include "preferences/templatelisttab.h"

#include "app/globals.h"
#include "app/mainwindow.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtDebug>

namespace {

// Even a short or empty list leaves blank rows to type in, as the page has no button for adding
// one.
const int minimumRows = 50;

// Why a row cannot be stored; empty when it can. A row with both texts empty
// is skipped, not faulty.
QString templateListRowFault(const QString &title, const QString &fileName)
{
    const QString name = fileName.simplified();
    // True when exactly one of the two is empty: title "A" without a file name compares false with
    // true and is a fault. Text made of blanks counts as empty.
    if (title.simplified().isEmpty() != name.isEmpty())
        return QObject::tr("模板标题和模板名必须同时填写");
    if (name.isEmpty())
        return QString();
    // The name must stay a plain file name inside the template folder. The search for ".." is a
    // plain text search, so "a..tsm" is refused as well.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QLatin1String("..")) || QDir::isAbsolutePath(name))
        return QObject::tr("模板名只能是模板文件夹里的文件名, 不能含有 \"/\"、\"\\\" 或 \"..\"");
    // The comparison is case-sensitive, so "intro.TSM" is refused, and so is ".tsm" with nothing
    // before it.
    if (!name.endsWith(QLatin1String(".tsm")) || name == QLatin1String(".tsm"))
        return QObject::tr("模板名必须以 .tsm 结尾");
    return QString();
}

} // namespace

TemplateListTab::TemplateListTab(const QString &arrayKey, const QString &errorText, QWidget *parent)
    : PreferencesPage(parent), arrayKey(arrayKey), errorText(errorText)
{
    tableWidget = new QTableWidget(minimumRows, 2, this);
    tableWidget->setObjectName(arrayKey);
    tableWidget->setHorizontalHeaderLabels({tr("模板标题"), tr("模板名")});
    tableWidget->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tableWidget->setAlternatingRowColors(true);
    tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);

    // Kept as a member so that a subclass can insert its own rows; AutoGenTab does.
    pageLayout = new QVBoxLayout(this);
    pageLayout->addWidget(new QLabel(tr("自建模板列表:"), this));
    pageLayout->addWidget(tableWidget);
}

QStringList TemplateListTab::cellTexts() const
{
    QStringList texts;
    for (int row = 0; row < tableWidget->rowCount(); ++row) {
        for (int column = 0; column < 2; ++column) {
            const QTableWidgetItem *item = tableWidget->item(row, column);
            // A cell never touched has no item and reads as empty, the same as one that was
            // emptied. Row r ends up at positions 2r and 2r + 1, which writeSettings counts on.
            texts << (item ? item->text() : QString());
        }
    }
    return texts;
}

void TemplateListTab::readSettings()
{
    qDebug() << "void TemplateListTab::readSettings()" << "arrayKey =" << arrayKey;
    QSettings settings;
    // Gives 0 for an array that does not exist, which leaves a blank table.
    const int size = settings.beginReadArray(arrayKey);
    tableWidget->clearContents();
    // Every stored entry gets a row: none is lost at the next write.
    tableWidget->setRowCount(qMax(minimumRows, size));
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        tableWidget->setItem(i, 0, new QTableWidgetItem(settings.value(QStringLiteral("TemplateTitle")).toString()));
        tableWidget->setItem(i, 1, new QTableWidgetItem(settings.value(QStringLiteral("TemplateFileName")).toString()));
    }
    settings.endArray();
    // Taken after the rows are in place; writeSettings compares against it to see whether the list
    // was edited.
    loadedCells = cellTexts();
    markLoaded();
}

QStringList TemplateListTab::writeSettings()
{
    // Runs before the list is checked, so a faulty row holds back the list but not what the base
    // class writes. Its result is returned on each path.
    QStringList written = PreferencesPage::writeSettings();
    const QStringList cells = cellTexts();
    if (cells == loadedCells)
        return written;

    QVector<QPair<QString, QString>> rows;
    for (int row = 0; row < cells.size() / 2; ++row) {
        // Trims the ends and joins inner runs of blanks: "  My   title " is stored as "My title".
        const QString title = cells.at(2 * row).simplified();
        const QString fileName = cells.at(2 * row + 1).simplified();
        const QString fault = templateListRowFault(title, fileName);
        if (!fault.isEmpty()) {
            qWarning() << "Faulty template list row" << row + 1 << "of" << arrayKey << ":" << fault;
            QMessageBox box(QMessageBox::Warning, tr("错误!"),
                            errorText + QStringLiteral("\n\n")
                                + tr("第 %1 行: %2。").arg(row + 1).arg(fault),
                            QMessageBox::Ok);
            box.exec();
            return written;
        }
        // After the check both texts are filled or both are empty, so testing the title is enough.
        // Blank rows drop out: if rows 1 and 5 are filled, they become the first two entries.
        if (!title.isEmpty())
            rows.append({title, fileName});
    }

    QSettings settings;
    // The old array goes first. Otherwise a list cut from five entries to three would leave the
    // keys of the last two in the settings.
    settings.remove(arrayKey);
    settings.beginWriteArray(arrayKey, rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("TemplateTitle"), rows.at(i).first);
        settings.setValue(QStringLiteral("TemplateFileName"), rows.at(i).second);
    }
    settings.endArray();
    // Holds the cells as shown, not the simplified texts, so that writing again without an edit is
    // skipped.
    loadedCells = cells;
    written << arrayKey;
    return written;
}

SkeletonTab::SkeletonTab(QWidget *parent)
    : TemplateListTab(QStringLiteral("UserDefinedSkeletonTemplate"),
                      tr("自建模板输入错误！自建模板不能为空，自建模板文件名必须以 .tsm 结尾!"), parent)
{
    qDebug() << "SkeletonTab::SkeletonTab(QWidget*)";
    readSettings();
}

ChapterTab::ChapterTab(QWidget *parent)
    : TemplateListTab(QStringLiteral("UserDefinedChapterTemplate"),
                      tr("章节模板输入错误! 自建模板不能为空，章节模板文件名必须以 .tsm 结尾!"), parent)
{
    qDebug() << "ChapterTab::ChapterTab(QWidget*)";
    readSettings();
}

AutoGenTab::AutoGenTab(QWidget *parent)
    : TemplateListTab(QStringLiteral("UserDefinedAutoGenTemplate"),
                      tr("语段模板输入错误! 自建模板不能为空，语段模板文件名必须以 .tsm 结尾!"), parent)
{
    qDebug() << "AutoGenTab::AutoGenTab(QWidget*)";
    styleComboBox = new QComboBox(this);
    styleComboBox->setObjectName(QStringLiteral("AutoGenToolBarButtonStyle"));
    // Each entry carries its Qt::ToolButtonStyle value as data. The setting stores that value and
    // not the index, so the order of the entries can change.
    styleComboBox->addItem(tr("只显示图标"), static_cast<int>(Qt::ToolButtonIconOnly));
    styleComboBox->addItem(tr("只显示文字"), static_cast<int>(Qt::ToolButtonTextOnly));
    styleComboBox->addItem(tr("文字在图标右侧 "), static_cast<int>(Qt::ToolButtonTextBesideIcon));
    styleComboBox->addItem(tr("文字在图标下方"), static_cast<int>(Qt::ToolButtonTextUnderIcon));
    // Connected after the entries are added, because the first entry put into an empty combo box
    // changes the current index and would restyle the tool bars.
    if (gp_mainWindow)
        connect(styleComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), gp_mainWindow,
                &MainWindow::changeToolBarStyle);

    auto *styleRow = new QHBoxLayout;
    styleRow->addWidget(new QLabel(tr("工具栏样式: "), this));
    styleRow->addWidget(styleComboBox);
    styleRow->addStretch();
    // Index 0 puts the style row above the heading and the table that the base constructor added.
    pageLayout->insertLayout(0, styleRow);

    readSettings();
}

void AutoGenTab::readSettings()
{
    // Loading shows the stored style; only the user's own choice restyles the tool bars.
    const QSignalBlocker blocker(styleComboBox);
    int index = -1;
    if (gp_mainWindow && gp_mainWindow->autoGenInnerToolBar1)
        index = styleComboBox->findData(static_cast<int>(gp_mainWindow->autoGenInnerToolBar1->toolButtonStyle()));
    // With nothing stored, the lookup uses text beside the icon and finds an entry. The tool bar's
    // own style therefore counts only when the stored number matches no entry; if that is not
    // found either, the first entry is chosen.
    const int stored = styleComboBox->findData(
        QSettings().value(styleComboBox->objectName(), Qt::ToolButtonTextBesideIcon).toInt());
    if (stored >= 0)
        index = stored;
    styleComboBox->setCurrentIndex(qMax(index, 0));
    TemplateListTab::readSettings();
}

QVector<PreferencesPage::Value> AutoGenTab::values() const
{
    return {{styleComboBox->objectName(), styleComboBox->currentData()}};
}
