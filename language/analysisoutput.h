#ifndef TESSARINE_ANALYSISOUTPUT_H
#define TESSARINE_ANALYSISOUTPUT_H

#include <QByteArray>
#include <QString>
#include <QVector>

// The line of 40 "-" that the output window puts in front of a script's output;
// in frequency output it also separates runs.
extern const QString g_analysisSeparatorLine;

// One data row of a frequency run: the chart label, the percentage, the whole line.
struct FrequencyRow
{
    QString label;
    double value = 0;
    QString line;
};

struct FrequencyTable
{
    QString title;              // the first two heading lines, each followed by ", "
    QVector<FrequencyRow> rows; // at most the top N rows, in the script's order
};

// A script's merged output decoded as UTF-8 up to the first zero byte.
QString decodeScriptOutput(const QByteArray &bytes);

// The output as the output window shows it: the separator line, then the script's output.
QString extendOutput(const QString &scriptOutput);

// Reads the rows of a frequency run from its extended output (see extendOutput).
// Rows that carry no number are left out and do not count against topN.
FrequencyTable parseFrequencyOutput(const QString &extendedOutput, int topN);

// Splits highlight output into the HTML document (up to and including the first
// "</html>") and the summary after it; false, with both left empty, when the
// document is incomplete.
bool splitHighlightOutput(const QString &output, QString *html, QString *summary);

#endif
