/*
 * Converts between shortcut texts and key sequences. A default either names a standard key or
 * spells out its keys, while a stored text is read strictly, part by part. The empty sequence is
 * the sign for a text that does not read: shortcutsInForce then falls back to the row's default,
 * and shortcutsClash reports no clash for it.
 */
#include "preferences/shortcuts.h"

#include "app/actiontables.h"

#include <QMetaEnum>

namespace {

const QString standardKeyPrefix = QStringLiteral("QKeySequence::");
const QString separator = QStringLiteral(", ");

} // namespace

QKeySequence::StandardKey standardKeyOf(const QString &text)
{
    // QMetaEnum also accepts scoped names, so a second colon after the prefix is refused before
    // the lookup.
    if (!text.startsWith(standardKeyPrefix) || text.indexOf(QLatin1Char(':'), standardKeyPrefix.size()) >= 0)
        return QKeySequence::UnknownKey;
    const QMetaEnum keys = QMetaEnum::fromType<QKeySequence::StandardKey>();
    bool found = false;
    const int value = keys.keyToValue(text.mid(standardKeyPrefix.size()).toLatin1().constData(), &found);
    // For a name it does not know keyToValue returns -1, which is no StandardKey, so the flag
    // decides and not the number.
    return found ? static_cast<QKeySequence::StandardKey>(value) : QKeySequence::UnknownKey;
}

QKeySequence string2StandardKey(const QString &text)
{
    const QKeySequence::StandardKey key = standardKeyOf(text);
    return key == QKeySequence::UnknownKey ? QKeySequence() : QKeySequence(key);
}

QKeySequence readShortcutText(const QString &text)
{
    QString rest = text;
    if (rest.endsWith(separator))
        rest.chop(separator.size());
    if (rest.isEmpty())
        return QKeySequence();
    // The separator has a space after its comma, so a comma key ("Ctrl+,")
    // stays in its combination.
    const QStringList parts = rest.split(separator);
    if (parts.size() > 4)
        return QKeySequence();
    int keys[4] = {0, 0, 0, 0};
    for (int i = 0; i < parts.size(); ++i) {
        // Parsed one part at a time, so that a single bad part refuses the whole text. "Ctrl+K,
        // Ctrl+C" gives two parts that fill keys[0] and keys[1]; the places left at 0 count as
        // unused.
        const QKeySequence one(parts.at(i), QKeySequence::NativeText);
        // Masking off the modifiers leaves the bare key; a part without a known key is refused.
        if (one.count() != 1 || (one[0] & ~Qt::KeyboardModifierMask) == Qt::Key_unknown
            || (one[0] & ~Qt::KeyboardModifierMask) == 0)
            return QKeySequence();
        keys[i] = static_cast<int>(one[0]);
    }
    return QKeySequence(keys[0], keys[1], keys[2], keys[3]);
}

QList<QKeySequence> defaultShortcuts(const ActionTables::Shortcut &row)
{
    if (!row.defaultKey)
        return {};
    const QString text = QLatin1String(row.defaultKey);
    const QKeySequence::StandardKey standard = standardKeyOf(text);
    // A standard key can have several bindings on one platform, and the whole list is returned. It
    // can also have none, which gives an empty list.
    if (standard != QKeySequence::UnknownKey)
        return QKeySequence::keyBindings(standard);
    const QKeySequence sequence(text, QKeySequence::NativeText);
    if (sequence.isEmpty())
        return {};
    return {sequence};
}

QString defaultShortcutText(const ActionTables::Shortcut &row)
{
    const QList<QKeySequence> bindings = defaultShortcuts(row);
    return bindings.isEmpty() ? QString() : bindings.first().toString(QKeySequence::PortableText);
}

QList<QKeySequence> shortcutsInForce(const ActionTables::Shortcut &row, const QString &stored)
{
    const QKeySequence sequence = readShortcutText(stored);
    if (!sequence.isEmpty())
        return {sequence};
    return defaultShortcuts(row);
}

bool shortcutsClash(const QKeySequence &a, const QKeySequence &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    // Both directions are asked because matches() finds a partial match only when called on the
    // shorter sequence. "Ctrl+K" against "Ctrl+K, Ctrl+C" is found by one call and missed by the
    // other.
    return a.matches(b) != QKeySequence::NoMatch || b.matches(a) != QKeySequence::NoMatch;
}
