#ifndef TESSARINE_SHORTCUTRECORDLINEEDIT_H
#define TESSARINE_SHORTCUTRECORDLINEEDIT_H

#include <QLineEdit>

// Records key combinations: every key press appends one combination in
// portable text, up to four, joined by ", ". The property "KeySequenceCount"
// counts them since 录制 or 重置 last set it to 0.
class ShortCutRecordLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit ShortCutRecordLineEdit(QWidget *parent = nullptr);

    // "Shift+", "Ctrl+", "Alt+", "Meta+", "Num+" in this order, as held.
    static QString modifierToString(Qt::KeyboardModifiers modifiers);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;
};

#endif
