/*
 * Builds the editor preferences page, fills it from the settings and previews font choices on the
 * open documents. Each stored widget's object name is also its settings key: readSettings() reads
 * by it and values() pairs it with the current state for saving. The loading flag tells the page's
 * own widget changes from the user's, so filling the page causes no preview. User font changes go
 * through preview(), which remembers each document's own font; writeSettings() then either forgets
 * those fonts or puts them back, and cancelled() puts them back.
 */
#include "preferences/editortab.h"

#include "app/codes.h"
#include "app/globals.h"
#include "app/mainwindow.h"
#include "editor/mdiarea.h"
#include "editor/mdichild.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QtDebug>

namespace {

const double lineSpacingFactors[] = {1.0, 1.15, 1.5, 2.0, 2.5, 3.0};
const int fixedLineHeightMin = 10;
const int fixedLineHeightMax = 30;
// Must match the object names of the three font widgets, because writeSettings() looks for these
// keys among those written.
const char *const fontKeys[] = {"EditorFontType", "EditorFontFamily", "EditorFontSize"};

// Gives an empty list while there is no main window or MDI area, which turns a preview into a
// no-op. Sub-windows holding another kind of widget are left out by the cast.
QList<MdiChild *> openDocuments()
{
    QList<MdiChild *> documents;
    if (!gp_mainWindow || !gp_mainWindow->mdiArea)
        return documents;
    for (QMdiSubWindow *window : gp_mainWindow->mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (auto *child = qobject_cast<MdiChild *>(window->widget()))
            documents << child;
    }
    return documents;
}

// An empty name gives an empty sheet, which clears the widget's colour; "#ff0000" gives
// "background-color:#ff0000;".
QString colorSheet(const QString &name)
{
    return name.isEmpty() ? QString() : QStringLiteral("background-color:") + name + QLatin1Char(';');
}

} // namespace

EditorTab::EditorTab(QWidget *parent) : PreferencesPage(parent)
{
    qDebug() << "EditorTab::EditorTab(QWidget*)";
    loading = true;
    lineWrapCheckBox = keyedCheckBox(tr("自动换行"), "LineWrap");
    highlightCurrentLineCheckBox = keyedCheckBox(tr("高亮显示当前行"), "HighlightCurrentLine");
    highlightCurrentParagraphCheckBox = keyedCheckBox(tr("高亮显示当前段落"), "HighlightCurrentParagraph");
    highlightAutoGenContentCheckBox = keyedCheckBox(tr("高亮显示自动生成内容"), "HighlightAutoGenContent");

    // The font row.
    systemFontRadioButton = new QRadioButton(tr("系统默认字体"), this);
    customFontRadioButton = new QRadioButton(tr("设置"), this);
    customFontRadioButton->setObjectName(QStringLiteral("EditorFontType"));
    fontComboBox = new QFontComboBox(this);
    fontComboBox->setObjectName(QStringLiteral("EditorFontFamily"));
    fontSizeComboBox = new QComboBox(this);
    fontSizeComboBox->setObjectName(QStringLiteral("EditorFontSize"));
    for (int size : QFontDatabase::standardSizes())
        fontSizeComboBox->addItem(QString::number(size), size);
    connect(systemFontRadioButton, &QRadioButton::toggled, this, &EditorTab::fontTypeRadioButtonToggled);
    connect(customFontRadioButton, &QRadioButton::toggled, this, &EditorTab::fontTypeRadioButtonToggled);
    connect(fontComboBox, &QFontComboBox::currentFontChanged, this, &EditorTab::fontChanged);
    connect(fontSizeComboBox, QOverload<const QString &>::of(&QComboBox::currentIndexChanged), this,
            &EditorTab::fontSizeChanged);
    // Done after the connections and after the font boxes exist: the resulting toggled signal
    // disables both boxes. readSettings() relies on this, since checking an already checked button
    // emits nothing.
    systemFontRadioButton->setChecked(true);

    // The line-spacing row.
    lineSpacingComboBox = new QComboBox(this);
    lineSpacingComboBox->setObjectName(QStringLiteral("LineSpacing"));
    for (double factor : lineSpacingFactors)
        lineSpacingComboBox->addItem(QString::number(factor, 'g', 6) + tr("倍"), factor);
    // The data 0.0 marks a fixed line height and is stored as the spacing. This item must stay
    // last, because lineSpacingChanged() recognises it by position.
    lineSpacingComboBox->addItem(tr("固定值"), 0.0);
    connect(lineSpacingComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EditorTab::lineSpacingChanged);
    lineSpacingFixedValueSpinBox = new QSpinBox(this);
    lineSpacingFixedValueSpinBox->setObjectName(QStringLiteral("LineSpacingFixedValue"));
    lineSpacingFixedValueSpinBox->setRange(fixedLineHeightMin, fixedLineHeightMax);
    lineSpacingRangeLabel =
        new QLabel(QStringLiteral("(%1 - %2)").arg(fixedLineHeightMin).arg(fixedLineHeightMax), this);
    lineSpacingFixedValueSpinBox->setEnabled(false);
    lineSpacingRangeLabel->setEnabled(false);

    // The background row.
    backgroundTypeComboBox = new QComboBox(this);
    backgroundTypeComboBox->setObjectName(QStringLiteral("EditorBackgroundType"));
    // Item data carries the type codes that are stored and switched on; the position matters only
    // for item 0, which is shown for a stored code not in the list.
    backgroundTypeComboBox->addItem(tr("无"), BACKGROUND_TYPE_NONE);
    backgroundTypeComboBox->addItem(tr("单色"), BACKGROUND_TYPE_COLOR);
    backgroundTypeComboBox->addItem(tr("图片"), BACKGROUND_TYPE_PICTURE);
    connect(backgroundTypeComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EditorTab::backgroundTypeChanged);
    selectBackgroundPushButton = new QPushButton(tr("选择"), this);
    connect(selectBackgroundPushButton, &QPushButton::clicked, this, &EditorTab::selectBackgroundPushButtonClicked);
    backgroundColorPushButton = new QPushButton(this);
    backgroundColorPushButton->setObjectName(QStringLiteral("EditorBackgroundColor"));
    // Only 选择 sets the picture, so that only checked paths get here.
    backgroundPictureLineEdit = new QLineEdit(this);
    backgroundPictureLineEdit->setObjectName(QStringLiteral("EditorBackgroundFileName"));
    backgroundPictureLineEdit->setAlignment(Qt::AlignRight);
    backgroundPictureLineEdit->setReadOnly(true);

    // The generated-text row.
    highlightAutoGenContentPushButton = new QPushButton(this);
    highlightAutoGenContentPushButton->setObjectName(QStringLiteral("HighlightAutoGenContentColor"));
    highlightAutoGenContentPushButton->setAutoFillBackground(true);
    connect(highlightAutoGenContentCheckBox, &QCheckBox::stateChanged, this,
            &EditorTab::highlightAutoGenContentCheckBoxStateChanged);
    connect(highlightAutoGenContentPushButton, &QPushButton::clicked, this,
            &EditorTab::highlightAutoGenContentPushButtonClicked);

    auto *layout = new QGridLayout(this);
    layout->addWidget(lineWrapCheckBox, 0, 0);
    layout->addWidget(highlightCurrentLineCheckBox, 1, 0);
    layout->addWidget(highlightCurrentParagraphCheckBox, 2, 0);
    auto addRow = [this, layout](int row, const QString &label, std::initializer_list<QWidget *> widgets) {
        auto *line = new QHBoxLayout;
        if (!label.isEmpty())
            line->addWidget(new QLabel(label, this));
        for (QWidget *widget : widgets)
            line->addWidget(widget);
        line->addStretch();
        layout->addLayout(line, row, 0);
    };
    addRow(3, tr("字体"), {systemFontRadioButton, customFontRadioButton, fontComboBox, fontSizeComboBox});
    addRow(4, tr("行距"), {lineSpacingComboBox, lineSpacingFixedValueSpinBox, lineSpacingRangeLabel});
    backgroundPictureLineEdit->setMinimumWidth(240);
    addRow(5, tr("编辑区背景颜色/图片"),
           {backgroundTypeComboBox, selectBackgroundPushButton, backgroundColorPushButton, backgroundPictureLineEdit});
    addRow(6, QString(), {highlightAutoGenContentCheckBox, highlightAutoGenContentPushButton});
    layout->setRowStretch(7, 1);

    loading = false;
    readSettings();
}

void EditorTab::readSettings()
{
    qDebug() << "void EditorTab::readSettings()";
    // Loading shows the stored font; only the user's choice previews it.
    loading = true;
    QSettings settings;
    if (settings.value(QStringLiteral("EditorFontType"), 0).toInt() != 0)
        customFontRadioButton->setChecked(true);
    else
        systemFontRadioButton->setChecked(true);
    if (settings.contains(QStringLiteral("EditorFontFamily"))) {
        const QString text = settings.value(QStringLiteral("EditorFontFamily")).toString();
        // values() stores the toString() form; text that fromString() refuses is taken whole as a
        // family name.
        QFont font;
        if (!font.fromString(text))
            font = QFont(text);
        fontComboBox->setCurrentFont(font);
    }
    if (settings.contains(QStringLiteral("EditorFontSize")))
        fontSizeComboBox->setCurrentText(settings.value(QStringLiteral("EditorFontSize")).toString());
    else
        fontSizeComboBox->setCurrentIndex(0);

    bool ok = false;
    // A missing or non-numeric value clears ok, which skips the search and leaves index 0, single
    // spacing.
    const double spacing = settings.value(QStringLiteral("LineSpacing")).toDouble(&ok);
    int spacingIndex = 0;
    for (int i = 0; ok && i < lineSpacingComboBox->count(); ++i) {
        // qFuzzyCompare() is unreliable against zero, and the fixed-height item's data is 0.0, so
        // both sides are shifted by one. A stored 1.5 compares 2.5 with 2.5 and finds index 2; a
        // stored 0 compares 1.0 with 1.0 and finds index 6.
        if (qFuzzyCompare(1.0 + lineSpacingComboBox->itemData(i).toDouble(), 1.0 + spacing))
            spacingIndex = i;
    }
    lineSpacingComboBox->setCurrentIndex(spacingIndex);
    // Called directly because setCurrentIndex() emits nothing when the index stays the same.
    lineSpacingChanged(spacingIndex);
    const int fixed = settings.value(QStringLiteral("LineSpacingFixedValue"), fixedLineHeightMin).toInt();
    // An out-of-range height falls back to the minimum: 40 gives 10, where the spin box alone
    // would clamp it to 30.
    lineSpacingFixedValueSpinBox->setValue(fixed >= fixedLineHeightMin && fixed <= fixedLineHeightMax
                                               ? fixed : fixedLineHeightMin);

    // The box for generated text is left to a later step, as a missing key means checked for it
    // and 0 for these.
    for (QCheckBox *box : {lineWrapCheckBox, highlightCurrentLineCheckBox, highlightCurrentParagraphCheckBox})
        box->setCheckState(static_cast<Qt::CheckState>(storedCheckState(settings.value(box->objectName(), 0))));

    const int type = settings.value(QStringLiteral("EditorBackgroundType"), BACKGROUND_TYPE_NONE).toInt();
    const int typeIndex = backgroundTypeComboBox->findData(type);
    {
        // The signal is blocked so that the explicit call below runs the slot once, whether or not
        // the index changed.
        const QSignalBlocker blocker(backgroundTypeComboBox);
        backgroundTypeComboBox->setCurrentIndex(typeIndex < 0 ? 0 : typeIndex);
    }
    if (typeIndex >= 0) {
        backgroundTypeChanged(typeIndex);
    } else {
        selectBackgroundPushButton->setEnabled(true);
        backgroundColorPushButton->setVisible(true);
        backgroundColorPushButton->setEnabled(true);
        backgroundPictureLineEdit->setVisible(true);
    }
    // Cleared first, so a refused or missing stored colour leaves the button blank instead of
    // showing the value from an earlier read. The picture path below is handled the same way.
    backgroundColorPushButton->setProperty("backgroundColor", QString());
    backgroundColorPushButton->setStyleSheet(QString());
    const QString color = settings.value(QStringLiteral("EditorBackgroundColor")).toString();
    if (!color.isEmpty() && !setBackgroundColor(color))
        qWarning() << "Refused stored background colour" << color;
    backgroundPictureLineEdit->clear();
    const QString picture = settings.value(QStringLiteral("EditorBackgroundFileName")).toString();
    if (!picture.isEmpty() && !setBackgroundPicture(picture))
        qWarning() << "Refused stored background picture" << picture;

    // The fallback that remains when the stored colour is missing or refused.
    autoGenContentColor = QStringLiteral("red");
    if (settings.contains(QStringLiteral("HighlightAutoGenContent"))) {
        highlightAutoGenContentCheckBox->setCheckState(
            static_cast<Qt::CheckState>(storedCheckState(settings.value(QStringLiteral("HighlightAutoGenContent")))));
        const QString stored = settings.value(QStringLiteral("HighlightAutoGenContentColor")).toString();
        if (!setAutoGenContentColor(stored))
            qWarning() << "Refused stored colour of generated text" << stored;
    } else {
        highlightAutoGenContentCheckBox->setChecked(true);
    }
    // Needed where setAutoGenContentColor() did not run or refused, because only its success path
    // sets the sheet.
    highlightAutoGenContentPushButton->setStyleSheet(colorSheet(autoGenContentColor));
    highlightAutoGenContentCheckBoxStateChanged(highlightAutoGenContentCheckBox->checkState());

    previewedFonts.clear();
    // Lowered only after the last widget change, or the stored font would be previewed as if the
    // user had picked it.
    loading = false;
    markLoaded();
}

bool EditorTab::setBackgroundColor(const QString &name)
{
    if (!QColor::isValidColor(name))
        return false;
    // Normalised to the "#rrggbb" form, so "red" is kept as "#ff0000".
    const QString hex = QColor(name).name();
    backgroundColorPushButton->setStyleSheet(colorSheet(hex));
    // values() reads this property; the style sheet only displays the colour.
    backgroundColorPushButton->setProperty("backgroundColor", hex);
    return true;
}

bool EditorTab::setBackgroundPicture(const QString &path)
{
    if (!MdiChild::isUsableBackgroundPicture(path))
        return false;
    // An accepted path lives only in the line edit, which is where values() takes it from.
    backgroundPictureLineEdit->setText(path);
    return true;
}

bool EditorTab::setAutoGenContentColor(const QString &name)
{
    if (!QColor::isValidColor(name))
        return false;
    // Kept as given, not normalised: "red" stays "red".
    autoGenContentColor = name;
    highlightAutoGenContentPushButton->setStyleSheet(colorSheet(name));
    return true;
}

QStringList EditorTab::writeSettings()
{
    qDebug() << "QStringList EditorTab::writeSettings()";
    // The base class goes first because the keys it returns decide what happens to the preview.
    const QStringList written = PreferencesPage::writeSettings();
    bool fontWritten = false;
    for (const char *key : fontKeys)
        fontWritten = fontWritten || written.contains(QLatin1String(key));
    // A written font reaches the documents with the apply; else the preview goes.
    if (fontWritten)
        previewedFonts.clear();
    else
        undoPreview();
    return written;
}

void EditorTab::cancelled()
{
    undoPreview();
}

void EditorTab::preview(const QFont &font)
{
    for (MdiChild *child : openDocuments()) {
        bool known = false;
        // A document's font is recorded only the first time. With a document at 12 points
        // previewed at 14 and then 16, the entry stays 12 and undoPreview() restores 12; recording
        // again would keep 14.
        for (const auto &entry : qAsConst(previewedFonts))
            known = known || entry.first == child;
        if (!known)
            previewedFonts.append({child, child->font()});
        child->setFont(font);
    }
}

void EditorTab::undoPreview()
{
    for (const auto &entry : qAsConst(previewedFonts)) {
        // The QPointer is null once its document has been destroyed.
        if (entry.first)
            entry.first->setFont(entry.second);
    }
    previewedFonts.clear();
}

void EditorTab::fontChanged(const QFont &font)
{
    qDebug() << "void EditorTab::fontChanged(const QFont&)" << font.toString();
    if (loading)
        return;
    QFont shown = font;
    // The family box's font does not carry the size chosen in the other box, so it is merged in
    // here. Empty or non-numeric text converts to 0, which setPointSize() does not accept.
    const int size = fontSizeComboBox->currentText().toInt();
    if (size > 0)
        shown.setPointSize(size);
    preview(shown);
}

void EditorTab::fontSizeChanged(const QString &text)
{
    qDebug() << "void EditorTab::fontSizeChanged(const QString&)" << text;
    if (loading)
        return;
    // The counterpart of fontChanged(): the size comes with the signal and the family from its
    // box.
    QFont shown = fontComboBox->currentFont();
    const int size = text.toInt();
    if (size > 0)
        shown.setPointSize(size);
    preview(shown);
}

// Both buttons share this slot. Switching to the custom font sends false from the system button
// and true from the custom one, and both work out to enabled, so their order does not matter.
// Without one of them as sender, as in a direct call, nothing changes.
void EditorTab::fontTypeRadioButtonToggled(bool checked)
{
    bool enable;
    if (sender() == systemFontRadioButton)
        enable = !checked;
    else if (sender() == customFontRadioButton)
        enable = checked;
    else
        return;
    fontComboBox->setEnabled(enable);
    fontSizeComboBox->setEnabled(enable);
}

void EditorTab::lineSpacingChanged(int index)
{
    // With six factors and the fixed item the count is 7, so only index 6 enables the height
    // field.
    const bool fixed = index == lineSpacingComboBox->count() - 1;
    lineSpacingFixedValueSpinBox->setEnabled(fixed);
    lineSpacingRangeLabel->setEnabled(fixed);
}

// Decides which background widgets are visible and usable. It alters no chosen value, so a colour
// or picture path survives switching to another type and back.
void EditorTab::backgroundTypeChanged(int index)
{
    qDebug() << "void EditorTab::backgroundTypeChanged(int)" << "index =" << index;
    const int type = backgroundTypeComboBox->itemData(index).toInt();
    switch (type) {
    case BACKGROUND_TYPE_NONE:
        selectBackgroundPushButton->setEnabled(false);
        backgroundColorPushButton->setVisible(true);
        backgroundColorPushButton->setEnabled(false);
        backgroundPictureLineEdit->setVisible(false);
        break;
    case BACKGROUND_TYPE_COLOR:
        selectBackgroundPushButton->setEnabled(true);
        backgroundColorPushButton->setVisible(true);
        backgroundColorPushButton->setEnabled(true);
        backgroundPictureLineEdit->setVisible(false);
        break;
    case BACKGROUND_TYPE_PICTURE:
        selectBackgroundPushButton->setEnabled(true);
        backgroundColorPushButton->setVisible(false);
        backgroundPictureLineEdit->setVisible(true);
        break;
    default:
        qWarning() << "Unknown background type =" << type;
        break;
    }
}

void EditorTab::selectBackgroundPushButtonClicked()
{
    const int type = backgroundTypeComboBox->currentData().toInt();
    qDebug() << "void EditorTab::selectBackgroundPushButtonClicked()" << "type =" << type;
    QSettings settings;
    if (type == BACKGROUND_TYPE_COLOR) {
        // A cancelled dialog returns an invalid colour, which changes nothing. An accepted one is
        // written to the settings at once, without waiting for writeSettings().
        const QColor color = QColorDialog::getColor(Qt::white, this);
        if (color.isValid() && setBackgroundColor(color.name()))
            settings.setValue(QStringLiteral("EditorBackgroundColor"), color.name());
    } else if (type == BACKGROUND_TYPE_PICTURE) {
        const QString start = backgroundPictureLineEdit->text().isEmpty() ? QDir::homePath()
                                                                          : backgroundPictureLineEdit->text();
        const QString file = QFileDialog::getOpenFileName(
            this, tr("选择图片"), start, tr("jpg 文件 (*.jpg);;png 文件 (*.png);;bmp 文件 (*.bmp);;所有文件 (*)"));
        if (file.isEmpty())
            return;
        // Checked before storing, so an unreadable file leaves both the shown path and the setting
        // as they were.
        if (!setBackgroundPicture(file)) {
            QMessageBox::warning(this, tr("警告"), tr("无法读取图片文件: %1").arg(file));
            return;
        }
        settings.setValue(QStringLiteral("EditorBackgroundFileName"), file);
    } else if (type == BACKGROUND_TYPE_NONE) {
        qWarning() << "Background type =" << type << "shouldn't goes here!";
    } else {
        qWarning() << "Unknown background type =" << type;
    }
}

void EditorTab::highlightAutoGenContentCheckBoxStateChanged(int state)
{
    // A partially checked box counts as off here.
    highlightAutoGenContentPushButton->setEnabled(state == Qt::Checked);
}

void EditorTab::highlightAutoGenContentPushButtonClicked()
{
    const QColor color = QColorDialog::getColor(Qt::white, this);
    // Unlike the background choices, this colour is only held in the page until values() is read
    // for saving.
    if (color.isValid())
        setAutoGenContentColor(color.name());
}

QVector<PreferencesPage::Value> EditorTab::values() const
{
    // These keys and value forms must agree with readSettings(): the font type is 1 for custom and
    // 0 for system, check boxes give their Qt::CheckState number (2 when checked), and a fixed
    // line height shows as spacing 0.0. Hidden or disabled widgets are included too, so their
    // values are kept.
    return {{customFontRadioButton->objectName(), customFontRadioButton->isChecked() ? 1 : 0},
            {fontComboBox->objectName(), fontComboBox->currentFont().toString()},
            {fontSizeComboBox->objectName(), fontSizeComboBox->currentText()},
            {lineSpacingComboBox->objectName(), lineSpacingComboBox->currentData().toDouble()},
            {lineSpacingFixedValueSpinBox->objectName(), lineSpacingFixedValueSpinBox->value()},
            {lineWrapCheckBox->objectName(), static_cast<int>(lineWrapCheckBox->checkState())},
            {highlightCurrentLineCheckBox->objectName(), static_cast<int>(highlightCurrentLineCheckBox->checkState())},
            {highlightCurrentParagraphCheckBox->objectName(),
             static_cast<int>(highlightCurrentParagraphCheckBox->checkState())},
            {backgroundTypeComboBox->objectName(), backgroundTypeComboBox->currentData().toInt()},
            {backgroundColorPushButton->objectName(), backgroundColorPushButton->property("backgroundColor").toString()},
            {backgroundPictureLineEdit->objectName(), backgroundPictureLineEdit->text()},
            {highlightAutoGenContentCheckBox->objectName(), static_cast<int>(highlightAutoGenContentCheckBox->checkState())},
            {highlightAutoGenContentPushButton->objectName(), autoGenContentColor}};
}
