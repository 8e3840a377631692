#ifndef TESSARINE_SHORTCUTS_H
#define TESSARINE_SHORTCUTS_H

#include <QKeySequence>
#include <QList>
#include <QString>

namespace ActionTables {
struct Shortcut;
}

// "QKeySequence::" followed by a standard key's name gives that key's first
// binding on this platform; any other text the empty sequence.
QKeySequence string2StandardKey(const QString &text);
// The standard key such a text names, or QKeySequence::UnknownKey.
QKeySequence::StandardKey standardKeyOf(const QString &text);

// A stored or recorded shortcut text read as a whole: one to four key
// combinations joined by ", " (a trailing ", " allowed). A text that does not
// read entirely gives the empty sequence.
QKeySequence readShortcutText(const QString &text);

// The bindings of a row's default: all of a standard key's, else the text read.
QList<QKeySequence> defaultShortcuts(const ActionTables::Shortcut &row);
// The default as the shortcut page shows it: the first binding, portable text.
QString defaultShortcutText(const ActionTables::Shortcut &row);
// What the row's action carries with `stored` in its settings key: the stored
// sequence when it reads, else the default.
QList<QKeySequence> shortcutsInForce(const ActionTables::Shortcut &row, const QString &stored);

// True when pressing one sequence would also start or complete the other.
bool shortcutsClash(const QKeySequence &a, const QKeySequence &b);

#endif
