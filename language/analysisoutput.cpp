/*
 * Turns the raw bytes of an analysis script into text, and that text into chart rows or an HTML
 * page with a summary. Frequency output passes through decodeScriptOutput, extendOutput and
 * parseFrequencyOutput in that order, as the parser counts on the separator line put in front.
 */
#include "language/analysisoutput.h"

#include <QRegularExpression>

const QString g_analysisSeparatorLine(40, QLatin1Char('-'));

QString decodeScriptOutput(const QByteArray &bytes)
{
    const int zero = bytes.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
}

QString extendOutput(const QString &scriptOutput)
{
    return g_analysisSeparatorLine + QLatin1Char('\n') + scriptOutput;
}

FrequencyTable parseFrequencyOutput(const QString &extendedOutput, int topN)
{
    static const QRegularExpression lineBreaks(QStringLiteral("[\r\n]"));
    static const QRegularExpression rowSeparators(QStringLiteral("[>%]"));

    FrequencyTable table;
    // k is the stage: the leading separator makes it 1, two heading lines make it 3, and the next
    // line, separator or not, makes it 4. From there k - 4 is compared with topN, so with topN 2
    // rows are taken at k 4 and 5.
    int k = 0;
    const QStringList lines = extendedOutput.split(lineBreaks, Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        if (line.contains(g_analysisSeparatorLine)) {
            ++k;
            continue;
        }
        if (line.contains(QStringLiteral("正在处理文件:")))
            continue;
        if (k <= 2) {
            table.title += line + QStringLiteral(", ");
            ++k;
            continue;
        }
        if (k == 3) {
            ++k;
            continue;
        }
        if (k - 4 >= topN)
            continue;
        const QStringList parts = line.split(rowSeparators, Qt::SkipEmptyParts);
        if (parts.size() < 2)
            continue;
        bool ok = false;
        const double value = parts.at(1).trimmed().toDouble(&ok);
        if (!ok)
            continue;
        FrequencyRow row;
        // The label loses its last two characters when it has at least three: "的 =>12.5%" splits
        // into "的 =" and "12.5", giving the label "的".
        row.label = parts.at(0).size() >= 3 ? parts.at(0).left(parts.at(0).size() - 2) : parts.at(0);
        row.value = value;
        row.line = line;
        table.rows.append(row);
        ++k;
    }
    return table;
}

bool splitHighlightOutput(const QString &output, QString *html, QString *summary)
{
    static const QString end = QStringLiteral("</html>");
    html->clear();
    summary->clear();
    const int at = output.indexOf(end);
    if (at < 0)
        return false;
    *html = output.left(at + end.size());
    *summary = output.mid(at + end.size()).trimmed();
    return true;
}
