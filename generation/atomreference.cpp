/*
 * Finds bracketed references in text and turns them into template file paths. The set of name
 * characters is written out three times, in two patterns and in isNameCharacter, so a change to
 * one must be made in all of them.
 */
#include "generation/atomreference.h"

const QRegularExpression &atomReferencePattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\[[A-Za-z0-9|\\x{4e00}-\\x{9fa5}]+\\]"));
    return pattern;
}

namespace {

inline bool isNameCharacter(ushort c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '|'
           || (c >= 0x4e00 && c <= 0x9fa5);
}

} // namespace

int findAtomReference(const QString &text, int from, int *length)
{
    const QChar *data = text.constData();
    const int size = text.size();
    for (int open = from; open < size; ++open) {
        if (data[open] != QLatin1Char('['))
            continue;
        int end = open + 1;
        while (end < size && isNameCharacter(data[end].unicode()))
            ++end;
        // A name must be non-empty and closed. In "[a[b]" the try at 0 stops at index 2, and the
        // scan goes on there to find "[b]" with length 3.
        if (end > open + 1 && end < size && data[end] == QLatin1Char(']')) {
            *length = end + 1 - open;
            return open;
        }
        // Nothing in between can open a reference.
        open = end - 1;
    }
    return -1;
}

bool isAtomTemplateName(const QString &name)
{
    // Unlike "$", "\z" does not accept a line feed after the name.
    static const QRegularExpression whole(QStringLiteral("\\A[A-Za-z0-9|\\x{4e00}-\\x{9fa5}]+\\z"));
    return whole.match(name).hasMatch();
}

QString atomTemplateFile(const QString &reference)
{
    QString name = reference;
    name.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    return QStringLiteral("Templates/Atom/") + name + QStringLiteral(".tsm");
}
