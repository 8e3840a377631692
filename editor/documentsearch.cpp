/*
 * Finds, counts and replaces a plain text or a regular expression in a QTextDocument. The
 * constructor settles the pattern and its options, and the other methods only read them, so one
 * object can serve many calls. Stepping, checking a selection and replacing all go through findAt,
 * while counting scans the text of each paragraph itself. An invalid or empty pattern finds
 * nothing anywhere. Empty matches, which an expression such as "a*" can give, are stepped over by
 * a whole character so that no loop stands still.
 */
#include "editor/documentsearch.h"

#include <QTextBlock>
#include <QTextDocument>

namespace {

// The width of the character at i: a surrogate pair is stepped over whole.
int characterWidth(QChar first, QChar second)
{
    return first.isHighSurrogate() && second.isLowSurrogate() ? 2 : 1;
}

// Positions count UTF-16 units: from 7, with a surrogate pair at 7 and 8, the next position is 9.
int stepAfterEmptyMatch(const QTextDocument *document, int position)
{
    return position
           + characterWidth(document->characterAt(position), document->characterAt(position + 1));
}

} // namespace

DocumentSearch::DocumentSearch(const QString &pattern, bool caseSensitive, bool regularExpression)
    : m_pattern(pattern),
      m_case(caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive),
      m_regularExpression(regularExpression)
{
    if (m_regularExpression) {
        m_expression.setPattern(fourDigitHexEscapes(pattern));
        // Needed besides the flag set in findAt, because count matches with the expression
        // directly.
        if (!caseSensitive)
            m_expression.setPatternOptions(QRegularExpression::CaseInsensitiveOption);
    }
}

bool DocumentSearch::isValid() const
{
    return !m_pattern.isEmpty() && (!m_regularExpression || m_expression.isValid());
}

// An empty pattern is not valid either but gives no message here, so callers cannot take an empty
// string to mean valid.
QString DocumentSearch::errorString() const
{
    if (!m_regularExpression || m_expression.isValid())
        return QString();
    return QStringLiteral("%1 (%2)").arg(m_expression.errorString()).arg(m_expression.patternErrorOffset());
}

QTextCursor DocumentSearch::findAt(const QTextDocument *document, int position, bool backward) const
{
    QTextDocument::FindFlags flags;
    if (m_case == Qt::CaseSensitive)
        flags |= QTextDocument::FindCaseSensitively;
    if (backward)
        flags |= QTextDocument::FindBackward;
    return m_regularExpression ? document->find(m_expression, position, flags)
                               : document->find(m_pattern, position, flags);
}

QTextCursor DocumentSearch::find(const QTextDocument *document, const QTextCursor &from,
                                 bool backward, bool acceptEmptyAtCursor) const
{
    if (!isValid() || !document)
        return QTextCursor();
    if (backward) {
        // Matches that reach into the selection are not the one before it.
        const int end = from.selectionStart();
        QTextCursor match = findAt(document, end, true);
        // With the selection starting at 10, a match from 8 to 12 is refused and the search goes
        // on backward from 8.
        while (!match.isNull() && match.selectionEnd() > end)
            match = match.selectionStart() > 0 ? findAt(document, match.selectionStart(), true)
                                               : QTextCursor();
        return match;
    }
    const int start = from.selectionEnd();
    QTextCursor match = findAt(document, start, false);
    // Without this step, repeated searches would return the same empty match at the cursor
    // forever.
    if (!acceptEmptyAtCursor && !from.hasSelection() && !match.isNull() && !match.hasSelection()
        && match.position() == start) {
        const int next = stepAfterEmptyMatch(document, start);
        // The last cursor position is characterCount() - 1, as the count includes the final
        // paragraph separator.
        match = next < document->characterCount() ? findAt(document, next, false) : QTextCursor();
    }
    return match;
}

bool DocumentSearch::isMatch(const QTextDocument *document, const QTextCursor &selection) const
{
    if (!isValid() || !document || !selection.hasSelection())
        return false;
    // Searches again from the selection's start and compares both ends: for "fo+" in "fooo", a
    // selected "foo" is no match, since the match is one character longer.
    const QTextCursor match = findAt(document, selection.selectionStart(), false);
    return !match.isNull() && match.selectionStart() == selection.selectionStart()
           && match.selectionEnd() == selection.selectionEnd();
}

int DocumentSearch::count(const QTextDocument *document) const
{
    if (!isValid() || !document)
        return 0;
    int found = 0;
    QRegularExpressionMatch match;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QString text = block.text();
        // One character replaces one, so offsets stay the same and a typed space also counts a
        // no-break space.
        text.replace(QChar::Nbsp, QLatin1Char(' '));
        int offset = 0;
        // The end itself is included, since an empty match can lie there. "a*" in "baa" counts 3:
        // empty at 0, "aa" at 1 and empty at 3.
        while (offset <= text.length()) {
            int length = m_pattern.length();
            const int at = m_regularExpression ? text.indexOf(m_expression, offset, &match)
                                               : text.indexOf(m_pattern, offset, m_case);
            if (at < 0)
                break;
            if (m_regularExpression)
                length = match.capturedLength();
            ++found;
            offset = at + length;
            if (length == 0)
                offset += offset < text.length() - 1
                              ? characterWidth(text.at(offset), text.at(offset + 1))
                              : 1;
        }
    }
    return found;
}

int DocumentSearch::replaceAll(QTextDocument *document, const QString &replacement) const
{
    if (!isValid() || !document)
        return 0;
    int replaced = 0;
    QTextCursor step(document);
    // Edits made through other cursors of the document join this block too, so one undo takes back
    // all replacements. The loop leaves by break, never by return, so that the block is closed.
    step.beginEditBlock();
    int position = 0;
    for (;;) {
        QTextCursor match = findAt(document, position, false);
        if (match.isNull())
            break;
        const bool empty = !match.hasSelection();
        match.insertText(replacement);
        ++replaced;
        // Goes on behind the inserted text, so replacing "a" with "aa" does not find its own
        // output. The replacement is inserted literally, without references to groups.
        position = match.position();
        if (empty) {
            position = stepAfterEmptyMatch(document, position);
            if (position >= document->characterCount())
                break;
        }
    }
    step.endEditBlock();
    return replaced;
}

// Turns \x4e00 into \x{4e00}, because QRegularExpression reads at most two digits without braces.
// Pairs of backslashes before the escape are captured and put back; after an escaped backslash,
// x4e00 is plain text and stays.
QString DocumentSearch::fourDigitHexEscapes(const QString &pattern)
{
    // Only an unescaped backslash starts an escape.
    static const QRegularExpression escape(
        QStringLiteral("(?<!\\\\)((?:\\\\\\\\)*)\\\\x([0-9A-Fa-f]{4})"));
    QString result = pattern;
    result.replace(escape, QStringLiteral("\\1\\x{\\2}"));
    return result;
}
