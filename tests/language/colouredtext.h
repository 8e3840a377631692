/*
 * Collects the text that a document shows in a given colour, fragment by fragment, for tests that
 * check highlighting.
 */
#ifndef TESSARINE_TESTS_COLOUREDTEXT_H
#define TESSARINE_TESTS_COLOUREDTEXT_H

#include <QColor>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

// Texts of the fragments drawn in color.
inline QStringList coloured(QTextDocument *document, const QColor &color)
{
    QStringList words;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // The property is tested first because an unset foreground yields a default brush,
            // whose colour is black and would match a search for black.
            if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().color() == color)
                words << it.fragment().text();
        }
    }
    return words;
}

#endif
