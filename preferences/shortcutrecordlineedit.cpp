/*
 * Turns key presses into shortcut text. Each KeyPress event is passed straight to keyPressEvent,
 * which appends the modifiers and the key's name to the text and raises a counter kept in a
 * dynamic property. The counter is separate from the text, so code that starts a new recording
 * sets it to 0 itself. Hiding the field gives up the keyboard grab that a recording may hold.
 */
#include "preferences/shortcutrecordlineedit.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QtDebug>

namespace {

// A modifier pressed on the way to a combination arrives as a key press of its own. Skipping it
// makes Ctrl followed by S one entry, not two.
bool isLoneModifier(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
        return true;
    default:
        return false;
    }
}

} // namespace

ShortCutRecordLineEdit::ShortCutRecordLineEdit(QWidget *parent) : QLineEdit(parent)
{
    qDebug() << "ShortCutRecordLineEdit::ShortCutRecordLineEdit(QWidget*)";
    setProperty("KeySequenceCount", 0);
    setClearButtonEnabled(true);
}

QString ShortCutRecordLineEdit::modifierToString(Qt::KeyboardModifiers modifiers)
{
    // AltGr (the group switch) has no portable name: the key it gives is kept alone.
    QString prefix;
    if (modifiers & Qt::ShiftModifier)
        prefix += QStringLiteral("Shift+");
    if (modifiers & Qt::ControlModifier)
        prefix += QStringLiteral("Ctrl+");
    if (modifiers & Qt::AltModifier)
        prefix += QStringLiteral("Alt+");
    if (modifiers & Qt::MetaModifier)
        prefix += QStringLiteral("Meta+");
    if (modifiers & Qt::KeypadModifier)
        prefix += QStringLiteral("Num+");
    return prefix;
}

bool ShortCutRecordLineEdit::event(QEvent *event)
{
    // Tab and Backtab are recorded too, not taken for moving the focus.
    if (event->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent *>(event));
        return true;
    }
    return QLineEdit::event(event);
}

void ShortCutRecordLineEdit::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    const int count = property("KeySequenceCount").toInt();
    // A QKeySequence holds at most four combinations. Later presses are still accepted, so they go
    // no further, but add nothing.
    if (count > 3)
        return;
    const QString prefix = modifierToString(event->modifiers());
    const int key = event->key();
    if (key == Qt::Key_unknown || key == 0)
        return;
    // Built from the bare key, because the prefix already carries the modifiers.
    const QKeySequence alone(key);
    qDebug() << "key =" << key << "count =" << alone.count();
    if (isLoneModifier(key) || alone.isEmpty())
        return;
    const QString keyText = alone.toString(QKeySequence::PortableText);
    if (keyText.isEmpty())
        return;
    QString combination = prefix + keyText;
    // The first three entries end in the separator, so a single Ctrl+S leaves "Ctrl+S, ";
    // readShortcutText drops that ending.
    if (count <= 2)
        combination += QStringLiteral(", ");
    setText(text() + combination);
    setProperty("KeySequenceCount", count + 1);
}

void ShortCutRecordLineEdit::hideEvent(QHideEvent *event)
{
    releaseKeyboard();
    QLineEdit::hideEvent(event);
}
