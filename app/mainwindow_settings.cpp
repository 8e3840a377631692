/*
 * Fills in missing settings at first start, restores docks, view options and window geometry from
 * them, and stores the current layout again. initSettings has to come before readSettings, because
 * several reads have no fallback of their own and take a missing key as off. readSettings handles
 * docks and geometry itself and hands the view keys to applyViewSettings, which can also be called
 * with just the keys that changed. writeSettings is the counterpart for docks, tool bars and
 * geometry. Reading and writing build the dock keys from the same table, so the names can't drift
 * apart.
 */
#include "app/mainwindow.h"

#include "app/globals.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QDockWidget>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>
#include <QVector>
#include <QtDebug>

namespace {

// A key and its first value. The key is kept as a bare pointer, so it has to outlive the table, as
// string literals do.
struct Default {
    const char *key;
    QVariant value;
};

// First-start defaults of the shell and of the pages that read them.
const QVector<Default> &defaults()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. In the options that applyViewSettings reads, 2 means on and any other number off:
    // true would convert to 1 and switch the option off.
    static const QVector<Default> rows = {
        {"ShowTipOfTheDay", 2},
        {"ShowPromoteBanner", 2},
        {"LineWrap", 2},
        {"ShowStatusBar", 2},
        {"ShowDateInStatusBar", 2},
        {"ShowTimeInStatusBar", 2},
        {"AutoSaveFileInterval", 5},
        {"BackupFileBeforeSave", 2},
        {"AutoSaveTemplateInterval", 3},
        {"EnableAtomTemplateEmbellish", 0},
        {"EmbellishVerbose", 0},
        {"EmbellishTryMaxNewWordLength", 2},
        {"EmbellishAlphaAsSymbol", true},
        {"EmbellishDigitsAsSymbol", true},
        {"SearchDialogCharacterCountMin", 10},
        {"SearchDialogCharacterCountMax", 50},
        {"AccessoryDockVisible", true},
        {"DictDockVisible", true},
        {"DirDockVisible", true},
        {"MainDockVisible", true},
        {"FileToolBarVisible", true},
        {"EditToolBarVisible", true},
        {"PrintToolBarVisible", true},
        {"DictToolBarVisible", true},
        {"SearchToolBarVisible", true},
        {"StyleToolBarVisible", true},
        {"FontToolBarVisible", true},
        {"AutoGenToolBarVisible", true},
        {"ReaderToolBarVisible", false},
        {"WebBrowserToolBarVisible", true},
    };
    return rows;
}

// An array in the settings and the one entry it gets when it is empty. Title and file name are
// UTF-8 and go through fromUtf8, while the array name is plain ASCII.
struct TemplateArray {
    const char *array;
    const char *title;
    const char *fileName;
};

const TemplateArray templateArrays[] = {
    {"UserDefinedAdvertorialTemplate", "UserDefinedAdvertorial001", "自定义广告.tsm"},
    {"UserDefinedNewsTemplate", "UserDefinedNews001", "自定义新闻.tsm"},
    {"UserDefinedOfficialDocumentTemplate", "UserDefinedOfficialDocumentn001", "自定义公文.tsm"},
    {"UserDefinedSkeletonTemplate", "UserDefinedSkeleton001", "自定义梗概.tsm"},
    {"UserDefinedChapterTemplate", "UserDefinedChapter001", "自定义章节.tsm"},
    {"UserDefinedAutoGenTemplate", "UserDefinedAutoGen001", "自定义语段.tsm"},
};

// Parallel to the bars array in writeSettings: index 3 pairs DictToolBarVisible with dictToolBar.
// Both lists need the same order and the same eight entries.
const char *const toolBarVisibleKeys[] = {
    "FileToolBarVisible", "EditToolBarVisible", "PrintToolBarVisible", "DictToolBarVisible",
    "SearchToolBarVisible", "StyleToolBarVisible", "FontToolBarVisible", "AutoGenToolBarVisible"};

// The docks and the prefix of their stored keys.
struct DockSetting
{
    // Not owned; the row only borrows the main window's dock.
    QDockWidget *dock;
    // Put before DockArea, DockFloating, DockPosition, DockSize and DockVisible, so Dict gives
    // DictDockArea. Changing a prefix cuts off the values stored under the old one.
    const char *prefix;
};

// The one place that pairs docks with prefixes. readSettings and writeSettings both loop over it,
// so a dock added here is saved and restored without further code. The docks must exist, since
// both callers use the pointers directly.
QVector<DockSetting> dockSettings(QDockWidget *accessory, QDockWidget *dict, QDockWidget *dir, QDockWidget *main)
{
    return {{accessory, "Accessory"}, {dict, "Dict"}, {dir, "Dir"}, {main, "Main"}};
}

// Every key applyViewSettings reads.
QStringList viewSettingKeys()
{
    // A key left out here is not applied at startup, even if applyViewSettings has a branch for
    // it, unless another key of the same branch is listed.
    return {QStringLiteral("LineWrap"),
            QStringLiteral("HighlightCurrentLine"),
            QStringLiteral("HighlightCurrentParagraph"),
            QStringLiteral("HighlightAutoGenContent"),
            QStringLiteral("HighlightAutoGenContentColor"),
            QStringLiteral("ShowStatusBar"),
            QStringLiteral("ShowDateInStatusBar"),
            QStringLiteral("ShowTimeInStatusBar"),
            QStringLiteral("EditorBackgroundType"),
            QStringLiteral("EditorBackgroundColor"),
            QStringLiteral("EditorBackgroundFileName")};
}

} // namespace

// Writes only keys that are absent, so it can run at every start without touching what the user
// has chosen.
void MainWindow::initSettings()
{
    qDebug() << "void MainWindow::initSettings()";
    for (const Default &row : defaults()) {
        if (!settings.contains(QLatin1String(row.key)))
            settings.setValue(QLatin1String(row.key), row.value);
    }
    if (!settings.contains(QStringLiteral("NormalFontPointSize")))
        settings.setValue(QStringLiteral("NormalFontPointSize"), QApplication::font().pointSize());
    // Needs the step above: on a fresh start with a 10 point application font, NormalFontPointSize
    // becomes 10 and is copied here. If only the custom size is missing, the stored normal size is
    // copied, not the current font's.
    if (!settings.contains(QStringLiteral("CustomFontPointSize")))
        settings.setValue(QStringLiteral("CustomFontPointSize"),
                          settings.value(QStringLiteral("NormalFontPointSize")).toInt());

    for (const TemplateArray &row : templateArrays) {
        // beginReadArray gives 0 for an absent array. It also opens a group, so endArray has to
        // follow before other keys are used, or they would land inside it.
        const int size = settings.beginReadArray(QLatin1String(row.array));
        settings.endArray();
        if (size >= 1)
            continue;
        // The size 1 is stored with the array, which makes the test above skip it at the next
        // start. Index 0 appears as 1 in the key, for example
        // UserDefinedNewsTemplate/1/TemplateTitle.
        settings.beginWriteArray(QLatin1String(row.array), 1);
        settings.setArrayIndex(0);
        settings.setValue(QStringLiteral("TemplateTitle"), QString::fromUtf8(row.title));
        settings.setValue(QStringLiteral("TemplateFileName"), QString::fromUtf8(row.fileName));
        settings.endArray();
    }
}

// Needs the docks and the actions to exist, since it moves, resizes and checks them directly.
void MainWindow::readSettings()
{
    qDebug() << "void MainWindow::readSettings()";
    const QVector<DockSetting> docks = dockSettings(accessoryDock, dictDock, dirDock, mainDock);
    for (const auto &row : docks) {
        const QString prefix = QLatin1String(row.prefix);
        // A dock stored as floating was docked by createDockWindows: size it as docked.
        const bool floating = settings.value(prefix + QStringLiteral("DockFloating"), false).toBool()
                              && row.dock->isFloating();
        // A position only matters for a floating dock; for a docked one the main window's layout
        // decides.
        if (floating && settings.contains(prefix + QStringLiteral("DockPosition")))
            row.dock->move(settings.value(prefix + QStringLiteral("DockPosition")).toPoint());
        // Without a stored size, as on a first start, the dock keeps the size the layout gave it.
        if (!settings.contains(prefix + QStringLiteral("DockSize")))
            continue;
        const QSize size = settings.value(prefix + QStringLiteral("DockSize")).toSize();
        if (floating) {
            row.dock->resize(size);
            continue;
        }
        // Left is assumed when no area was stored, so the width is the side that gets restored.
        int area = Qt::LeftDockWidgetArea;
        if (settings.contains(prefix + QStringLiteral("DockArea")))
            area = settings.value(prefix + QStringLiteral("DockArea")).toInt();
        // A docked widget is resized only across its area. A stored 300 x 600 gives width 300 at
        // the left or right, and height 600 at the top or bottom; the other side follows from the
        // window.
        if (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea)
            resizeDocks({row.dock}, {size.width()}, Qt::Horizontal);
        else
            resizeDocks({row.dock}, {size.height()}, Qt::Vertical);
    }

    applyViewSettings(viewSettingKeys());
    if (activeMdiChild())
        lineWrap();

    logOutputAct->setChecked(settings.value(QStringLiteral("ShowLogOutputDialog"), false).toBool());

    // Bit 1 stands for the first symbol action and bit 2 for the second, so 3 checks both. Nothing
    // is unchecked here: with 0 both keep their state.
    const int symbols = settings.value(QStringLiteral("ShowSymbol"), 0).toInt();
    if (symbols & 1)
        symbolActs[0]->setChecked(true);
    if (symbols & 2)
        symbolActs[1]->setChecked(true);

    // A visible window keeps its place, so reading the settings again does not make it jump. The
    // fallback size 0 x 0 fails the test below and leaves the window's own size.
    if (!isVisible()) {
        move(settings.value(QStringLiteral("MainWindowPos"), QPoint(0, 0)).toPoint());
        const QSize size = settings.value(QStringLiteral("MainWindowSize"), QSize(0, 0)).toSize();
        if (size.width() > 0 && size.height() > 0)
            resize(size);
    }
}

// Applies only the groups whose keys are named, so a caller can pass what changed and leave the
// rest alone. The values come from settings, not from the list, so they have to be stored before
// the call. Unknown keys are ignored.
void MainWindow::applyViewSettings(const QStringList &keys)
{
    qDebug() << "void MainWindow::applyViewSettings(const QStringList&)" << "keys =" << keys;
    // True as soon as one of the names is in the list. Keys that depend on each other are asked
    // for together, so a change to either one redoes the whole group.
    auto named = [&keys](std::initializer_list<const char *> names) {
        for (const char *name : names) {
            if (keys.contains(QLatin1String(name)))
                return true;
        }
        return false;
    };

    // A missing key converts to 0 and so counts as off. The same holds for the highlight options,
    // which get no default in initSettings.
    if (named({"LineWrap"}))
        lineWrapAct->setChecked(settings.value(QStringLiteral("LineWrap")).toInt() == 2);

    if (named({"HighlightCurrentLine"})) {
        // The global is set before the action, because setChecked emits its signals at once and a
        // connected slot then finds the new value.
        g_highlightCurrentLine = settings.value(QStringLiteral("HighlightCurrentLine")).toInt() == 2;
        highlightCurrentLineAct->setChecked(g_highlightCurrentLine);
    }
    if (named({"HighlightCurrentParagraph"})) {
        g_highlightCurrentParagraph = settings.value(QStringLiteral("HighlightCurrentParagraph")).toInt() == 2;
        highlightCurrentParagraphAct->setChecked(g_highlightCurrentParagraph);
    }

    if (named({"HighlightAutoGenContent", "HighlightAutoGenContentColor"})) {
        // Either key runs this whole part, so a new colour takes effect while highlighting is
        // already on. With highlighting off, the colour in memory is left as it was.
        if (settings.value(QStringLiteral("HighlightAutoGenContent")).toInt() == 2) {
            highlightAutoGenContent = true;
            // The colour goes into HTML: only a colour name, else the one before stays.
            const QString color = settings.value(QStringLiteral("HighlightAutoGenContentColor")).toString();
            // An empty value, as a missing key gives, is refused like a misspelt name.
            if (QColor::isValidColor(color))
                highlightAutoGenContentColor = color;
            else
                qWarning() << "Refused colour of generated text" << color;
            // Covers the case where no valid colour was ever set: the colour must not be empty
            // while highlighting is on.
            if (highlightAutoGenContentColor.isEmpty())
                highlightAutoGenContentColor = QStringLiteral("red");
        } else {
            highlightAutoGenContent = false;
        }
    }

    if (named({"ShowStatusBar"})) {
        showStatusBarAct->setChecked(settings.value(QStringLiteral("ShowStatusBar")).toInt() == 2);
        // statusBar() creates a bar if the window has none, so this also works after the old one
        // was removed.
        statusBar()->setVisible(showStatusBarAct->isChecked());
    }

    if (named({"ShowDateInStatusBar", "ShowTimeInStatusBar"})) {
        // The clock labels may have gone with a removed bar, or sit in one about to go.
        QStatusBar *bar = statusBar();
        // Both labels are placed again even if only one key changed. Showing takes a label out and
        // adds it at the end, first the date and then the time. If the time stood there alone and
        // the date is switched on, the bar holds time, date for a moment and then date, time.
        auto placeLabel = [this, bar](QPointer<QLabel> &label, bool shown) {
            if (!shown) {
                if (label) {
                    // Only the bar that holds the label can take it out; a label in another bar is
                    // just hidden. A label that was deleted has already turned the QPointer null.
                    if (label->parentWidget() == bar)
                        bar->removeWidget(label);
                    label->hide();
                }
                return;
            }
            clockLabelFor(label, bar);
            bar->removeWidget(label);
            bar->addPermanentWidget(label);
            // removeWidget hides the label, so it has to be shown again after it was added.
            label->show();
        };
        placeLabel(dateLabel, settings.value(QStringLiteral("ShowDateInStatusBar")).toInt() == 2);
        placeLabel(timeLabel, settings.value(QStringLiteral("ShowTimeInStatusBar")).toInt() == 2);
    }

    if (named({"EditorBackgroundType", "EditorBackgroundColor", "EditorBackgroundFileName"})) {
        const int background = settings.value(QStringLiteral("EditorBackgroundType"), 0).toInt();
        // Listeners get a single string: a colour, a file name, or an empty string for no
        // background. The type itself is not sent.
        switch (background) {
        case BACKGROUND_TYPE_NONE:
            emit backgroundChange(QString());
            break;
        case BACKGROUND_TYPE_COLOR:
            emit backgroundChange(settings.value(QStringLiteral("EditorBackgroundColor")).toString());
            break;
        case BACKGROUND_TYPE_PICTURE:
            emit backgroundChange(settings.value(QStringLiteral("EditorBackgroundFileName")).toString());
            break;
        default:
            qWarning() << "Unknown background type =" << background;
            qWarning() << "Reset background.";
            emit backgroundChange(QString());
            break;
        }
    }
}

// Has to run while the window is still shown: isVisible gives false for a tool bar inside a hidden
// window, which would store the bars as switched off.
void MainWindow::writeSettings()
{
    qDebug() << "void MainWindow::writeSettings()";
    settings.setValue(QStringLiteral("MainWindowPos"), pos());
    settings.setValue(QStringLiteral("MainWindowSize"), size());

    const QVector<DockSetting> docks = dockSettings(accessoryDock, dictDock, dirDock, mainDock);
    for (const auto &row : docks) {
        const QString prefix = QLatin1String(row.prefix);
        // Stored as a number, because readSettings takes it back with toInt and compares it with
        // the Qt area values.
        settings.setValue(prefix + QStringLiteral("DockArea"), static_cast<int>(dockWidgetArea(row.dock)));
        settings.setValue(prefix + QStringLiteral("DockFloating"), row.dock->isFloating());
        // Stored for docked widgets too, though readSettings uses it only for floating ones.
        settings.setValue(prefix + QStringLiteral("DockPosition"), row.dock->pos());
        settings.setValue(prefix + QStringLiteral("DockSize"), row.dock->size());
        settings.setValue(prefix + QStringLiteral("DockVisible"), row.dock->isVisible());
    }

    QToolBar *const bars[] = {fileToolBar, editToolBar, printToolBar, dictToolBar,
                              searchToolBar, styleToolBar, fontToolBar, autoGenToolBar};
    for (int i = 0; i < 8; ++i) {
        // A tool bar that was not created keeps its stored value.
        if (bars[i])
            settings.setValue(QLatin1String(toolBarVisibleKeys[i]), bars[i]->isVisible());
    }

    settings.setValue(QStringLiteral("ShowLogOutputDialog"), logOutputAct->isChecked());
    // A missing key counts as 0, so style 0 is not written on a fresh profile, and an unchanged
    // style causes no write.
    if (settings.value(QStringLiteral("LastStyleId"), 0).toInt() != currentStyleId)
        settings.setValue(QStringLiteral("LastStyleId"), currentStyleId);
    settings.setValue(QStringLiteral("AutoGenToolBarArea"), static_cast<int>(toolBarArea(autoGenToolBar)));
}
