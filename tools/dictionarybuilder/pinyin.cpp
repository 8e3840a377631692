/*
 * Loads two tab-separated tables into hashes and turns words into syllable strings. A loaded word
 * is cut into phrases and single characters by a least-cost pass from its end to its start, then a
 * forward walk over the chosen pieces collects the syllables. Both passes index Unicode code
 * points, not QChars, so a character outside the basic plane counts as one. load() must come
 * first, since reading() finds nothing in empty tables.
 */
#include "pinyin.h"

#include <QFile>
#include <QTextStream>
#include <QVector>
#include <functional>

namespace {

bool readTable(const QString &fileName, const std::function<void(const QString &, const QString &)> &row,
               QString *error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read ") + fileName;
        return false;
    }
    QTextStream in(&file);
    in.setCodec("UTF-8");
    int lineNumber = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNumber;
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (cells.size() != 2 || cells.at(0).isEmpty() || cells.at(1).trimmed().isEmpty()) {
            *error = QStringLiteral("%1:%2: expected text and syllables").arg(fileName).arg(lineNumber);
            return false;
        }
        // simplified() leaves single blanks between syllables, so the later splits on a blank give
        // no empty items.
        row(cells.at(0), cells.at(1).simplified());
    }
    return true;
}

bool isIdeograph(uint c)
{
    return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF)
           || (c >= 0x20000 && c <= 0x323AF) || c == 0x3007;
}

// 一 and 不 keep their own tone, as dictionaries write them; the phrase table
// holds some in the tone they change to in speech.
QString ownTone(uint character, const QString &syllable)
{
    if (character == 0x4E00)
        return QStringLiteral("yī");
    if (character == 0x4E0D)
        return QStringLiteral("bù");
    return syllable;
}

} // namespace

bool Pinyin::load(const QString &charactersFile, const QString &phrasesFile, QString *error)
{
    // Cleared first so a second load replaces the tables. A failed load keeps the rows read before
    // the error.
    characters.clear();
    phrases.clear();
    longestPhrase = 1;
    const bool ok = readTable(charactersFile, [this](const QString &text, const QString &syllables) {
        const QVector<uint> code = text.toUcs4();
        // Rows with longer text are skipped without an error. A repeated character takes its last
        // row, whereas a repeated phrase keeps its first.
        if (code.size() == 1)
            characters.insert(code.first(), syllables.split(QLatin1Char(' ')));
    }, error);
    return ok && readTable(phrasesFile, [this](const QString &text, const QString &syllables) {
        if (!phrases.contains(text))
            phrases.insert(text, syllables);
        // Bounds the phrase lengths tried in reading(), so it must cover every key and count code
        // points as that loop does.
        longestPhrase = qMax(longestPhrase, int(text.toUcs4().size()));
    }, error);
}

QString Pinyin::reading(const QString &word) const
{
    const QVector<uint> text = word.toUcs4();
    const int n = text.size();
    // pinyin-pro's probabilities as costs, -1000 log10 p: a known phrase 2e-8,
    // a character on its own 1e-13. cost[i] is the least cost of text[i..n),
    // step[i] the length of its first piece.
    constexpr qint64 phraseCost = 7699;
    constexpr qint64 characterCost = 13000;
    // The extra element is the empty rest of the word, at cost 0. Three characters cost 39000
    // singly, but 20699 when two of them form a phrase.
    QVector<qint64> cost(n + 1, 0);
    QVector<int> step(n + 1, 1);
    for (int i = n - 1; i >= 0; --i) {
        cost[i] = characterCost + cost[i + 1];
        for (int length = 2; length <= longestPhrase && i + length <= n; ++length) {
            if (!phrases.contains(QString::fromUcs4(text.constData() + i, length)))
                continue;
            // A longer phrase wins a tie.
            if (phraseCost + cost[i + length] <= cost[i]) {
                cost[i] = phraseCost + cost[i + length];
                step[i] = length;
            }
        }
    }

    QStringList syllables;
    QString other;
    bool read = false;
    auto flushOther = [&] {
        if (!other.trimmed().isEmpty())
            syllables << other.trimmed();
        other.clear();
    };
    for (int i = 0; i < n; i += step[i]) {
        if (step[i] > 1) {
            flushOther();
            QStringList phrase = phrases.value(QString::fromUcs4(text.constData() + i, step[i]))
                                     .split(QLatin1Char(' '));
            // Tones are restored only when syllables and characters match one to one; otherwise k
            // would not point at the syllable's character.
            for (int k = 0; k < phrase.size() && phrase.size() == step[i]; ++k)
                phrase[k] = ownTone(text[i + k], phrase.at(k));
            syllables << phrase;
            read = true;
            continue;
        }
        const auto found = characters.constFind(text[i]);
        if (found != characters.cend()) {
            flushOther();
            syllables << found->first();
            read = true;
        } else if (isIdeograph(text[i])) {
            // One unreadable ideograph drops the whole word, including syllables already
            // collected.
            return QString();
        } else {
            other += QString::fromUcs4(text.constData() + i, 1);
        }
    }
    flushOther();
    // Without this flag a word of only letters or signs would return itself as its reading.
    return read ? syllables.join(QLatin1Char(' ')) : QString();
}
