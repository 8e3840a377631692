#ifndef TESSARINE_DICTIONARYBUILDER_PINYIN_H
#define TESSARINE_DICTIONARYBUILDER_PINYIN_H

#include <QHash>
#include <QString>
#include <QStringList>

// Readings of words from a character table (each character's readings, the
// most common first) and a phrase table (words whose characters read
// otherwise together), both "text<TAB>syllables" files with "#" comments.
class Pinyin
{
public:
    // False, with the reason in *error, when a table cannot be read or holds a
    // malformed line.
    bool load(const QString &charactersFile, const QString &phrasesFile, QString *error);

    // The syllables of a word separated by blanks: the most probable split into
    // phrases and single characters (a phrase weighs as in pinyin-pro), each
    // single character in its most common reading. Runs of letters, digits and
    // signs stay as they are. Empty when the word holds no character with a
    // reading or an ideograph without one.
    QString reading(const QString &word) const;

    // Every reading of one character, most common first; empty when unknown.
    QStringList readings(uint character) const { return characters.value(character); }

private:
    QHash<uint, QStringList> characters;
    QHash<QString, QString> phrases;
    int longestPhrase = 1;
};

#endif
