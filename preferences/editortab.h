#ifndef TESSARINE_EDITORTAB_H
#define TESSARINE_EDITORTAB_H

#include "preferences/preferencespage.h"

#include <QFont>
#include <QPair>
#include <QPointer>

class MdiChild;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The page "编辑": the document font, line spacing, line wrap, the two
// highlight options, the background (none, a colour or a picture) and the
// colour of generated text. A font chosen here is previewed on every open
// document until the dialog applies it or is cancelled.
class EditorTab : public PreferencesPage
{
    Q_OBJECT

public:
    explicit EditorTab(QWidget *parent = nullptr);

    void readSettings() override;
    QStringList writeSettings() override;
    void cancelled() override;

    // Refused, the old value kept, unless name is a valid colour.
    bool setBackgroundColor(const QString &name);
    // Refused, the old value kept, unless path is a readable image file.
    bool setBackgroundPicture(const QString &path);
    bool setAutoGenContentColor(const QString &name);

    QCheckBox *lineWrapCheckBox;
    QCheckBox *highlightCurrentLineCheckBox;
    QCheckBox *highlightCurrentParagraphCheckBox;
    QCheckBox *highlightAutoGenContentCheckBox;
    QPushButton *highlightAutoGenContentPushButton;
    QComboBox *lineSpacingComboBox;
    QSpinBox *lineSpacingFixedValueSpinBox;
    QLabel *lineSpacingRangeLabel;
    QComboBox *backgroundTypeComboBox;
    QLineEdit *backgroundPictureLineEdit;
    QPushButton *selectBackgroundPushButton;
    QPushButton *backgroundColorPushButton;
    QFontComboBox *fontComboBox;
    QComboBox *fontSizeComboBox;
    QRadioButton *systemFontRadioButton;
    QRadioButton *customFontRadioButton;

public slots:
    void backgroundTypeChanged(int index);
    void fontChanged(const QFont &font);
    void fontSizeChanged(const QString &text);
    void fontTypeRadioButtonToggled(bool checked);
    void lineSpacingChanged(int index);
    void highlightAutoGenContentCheckBoxStateChanged(int state);
    void highlightAutoGenContentPushButtonClicked();
    void selectBackgroundPushButtonClicked();

protected:
    QVector<Value> values() const override;

private:
    // Gives font to every open document, remembering each one's own first.
    void preview(const QFont &font);
    void undoPreview();

    bool loading = false;
    QString autoGenContentColor;
    QVector<QPair<QPointer<MdiChild>, QFont>> previewedFonts;
};

#endif
