#ifndef TESSARINE_DOCUMENTSEARCH_H
#define TESSARINE_DOCUMENTSEARCH_H

#include <QRegularExpression>
#include <QString>
#include <QTextCursor>

class QTextDocument;

// One search of the find/replace commands: a plain text or a regular
// expression, matched paragraph by paragraph as the toolkit's document search
// does. Finding, counting and replacing step over matches the same way: a
// match is never overlapped by the next, and after an empty match the next
// search starts one character further on.
class DocumentSearch
{
public:
    DocumentSearch(const QString &pattern, bool caseSensitive, bool regularExpression);

    // False for an empty pattern or an invalid expression.
    bool isValid() const;
    // Why the expression is invalid; empty when it is valid.
    QString errorString() const;

    // The next match after the cursor's selection, or backward the last one
    // that ends before it; a null cursor when there is none. An empty match
    // where an empty cursor stands is passed over unless acceptEmptyAtCursor.
    QTextCursor find(const QTextDocument *document, const QTextCursor &from, bool backward,
                     bool acceptEmptyAtCursor = false) const;
    // True when the cursor's selection is exactly a match at its place.
    bool isMatch(const QTextDocument *document, const QTextCursor &selection) const;
    // The matches a forward search from the start steps through.
    int count(const QTextDocument *document) const;
    // Replaces every match from the start on, as one undoable step; the
    // replacement is inserted as written. Returns the number of replacements.
    int replaceAll(QTextDocument *document, const QString &replacement) const;

    // A QRegExp-style "\xHHHH" in a pattern written as "\x{HHHH}".
    static QString fourDigitHexEscapes(const QString &pattern);

private:
    QTextCursor findAt(const QTextDocument *document, int position, bool backward) const;

    QString m_pattern;
    Qt::CaseSensitivity m_case;
    bool m_regularExpression;
    QRegularExpression m_expression;
};

#endif
