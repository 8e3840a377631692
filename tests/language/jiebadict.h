#ifndef TESSARINE_TESTS_JIEBADICT_H
#define TESSARINE_TESTS_JIEBADICT_H

// The repository's copy of jieba's dictionary, as the data checks read it.
#include <QFile>
#include <QSet>
#include <QString>
#include <QTest>
#include <QVector>

struct JiebaWord
{
    QString word;
    qint64 frequency;
    QString tag;
};

// jieba's words in the dictionary's order, first entry of a word.
inline QVector<JiebaWord> jiebaWords()
{
    QFile file(QFINDTESTDATA("../../data-src/Dictionary/jieba-dict.txt"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the jieba dictionary");
    QVector<JiebaWord> words;
    QSet<QString> seen;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> cells = line.split(' ');
        const QString word = QString::fromUtf8(cells.first());
        if (cells.size() >= 3 && !seen.contains(word)) {
            seen.insert(word);
            words.append({word, cells.at(1).toLongLong(), QString::fromUtf8(cells.at(2)).trimmed()});
        }
    }
    return words;
}

#endif
