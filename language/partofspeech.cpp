/*
 * Reads tag=name lines from the JieBa settings file and appends each accepted pair to two global
 * lists. A line that is malformed, has an empty half or repeats a listed name is logged and passed
 * over, so one bad entry does not stop the load.
 */
#include "language/partofspeech.h"

#include "app/globals.h"

#include <QDebug>
#include <QFile>

bool parseJieBaFlagConfigFile()
{
    qDebug() << "bool parseJieBaFlagConfigFile()";
    const QString fileName = QStringLiteral("./Utilities/JieBa/JieBaFlag.ini");
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCritical() << "Failed to open config file: " + fileName;
        return false;
    }
    while (!file.atEnd()) {
        QByteArray bytes = file.readLine();
        const int zero = bytes.indexOf('\0');
        if (zero >= 0)
            bytes.truncate(zero);
        const QString line = QString::fromUtf8(bytes);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Without a "#", indexOf gives -1 and left(-1) keeps the whole line; "n=noun # x" is cut
        // to "n=noun ".
        const QStringList parts = line.left(line.indexOf(QLatin1Char('#'))).split(QLatin1Char('='));
        if (parts.size() != 2) {
            qCritical() << "Unknown config line: " + line;
            continue;
        }
        const QString tag = parts.at(0).trimmed();
        const QString name = parts.at(1).trimmed();
        if (tag.isEmpty() || name.isEmpty() || g_partOfSpeechNameList.contains(name)) {
            qWarning() << "Skipped unknown or duplicated part of speech: " + tag + ":" + name;
            continue;
        }
        // Append to both lists or to neither, so that a tag keeps the same index as its name.
        g_partOfSpeechTagList.append(tag);
        g_partOfSpeechNameList.append(name);
    }
    return true;
}
