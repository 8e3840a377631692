// Opens and saves a 20 MB GB18030 document in the editor and compares the
// times with iconv (decoding) and cp (copying) of the same file.
#include "editor/mdichild.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextCodec>
#include <cstdio>

namespace {

qint64 timeCommand(const QString &shellLine)
{
    QElapsedTimer timer;
    timer.start();
    QProcess::execute(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), shellLine});
    return qMax<qint64>(1, timer.elapsed());
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
    QCoreApplication::setOrganizationName(QStringLiteral("TessarineBench"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_documentio"));
    QApplication app(argc, argv);
    QSettings().setValue(QStringLiteral("BackupFileBeforeSave"), 2);

    const QString line = QStringLiteral("夜色渐深，城市的灯火一盏盏亮起，她站在窗前，想起多年前那个雨天的约定。\n");
    QString text;
    const int targetBytes = 20 * 1024 * 1024;
    const int lineBytes = QTextCodec::codecForName("GB18030")->fromUnicode(line).size();
    text.reserve(targetBytes / lineBytes * line.size() + line.size());
    for (int bytes = 0; bytes < targetBytes; bytes += lineBytes)
        text += line;
    const QString source = dir.filePath(QStringLiteral("novel.txt"));
    {
        QFile file(source);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(QTextCodec::codecForName("GB18030")->fromUnicode(text));
    }
    text.clear();

    MdiChild child;
    QElapsedTimer timer;
    timer.start();
    if (!child.loadFile(source, QString()) || child.encoding != QLatin1String("GB18030"))
        return 1;
    const qint64 openMs = qMax<qint64>(1, timer.elapsed());
    timer.restart();
    if (child.saveFile(dir.filePath(QStringLiteral("saved.txt")), false) != 0)
        return 1;
    const qint64 saveMs = qMax<qint64>(1, timer.elapsed());

    const QString quoted = QLatin1Char('\'') + source + QLatin1Char('\'');
    const qint64 iconvMs = timeCommand(QStringLiteral("iconv -f GB18030 -t UTF-8 %1 > '%2'")
                                           .arg(quoted, dir.filePath(QStringLiteral("iconv.txt"))));
    const qint64 cpMs = timeCommand(QStringLiteral("cp %1 '%2'")
                                        .arg(quoted, dir.filePath(QStringLiteral("copy.txt"))));

    std::printf("open %lld ms, iconv %lld ms, open/iconv %.1f\n", openMs, iconvMs,
                double(openMs) / iconvMs);
    std::printf("save %lld ms, cp %lld ms, save/cp %.1f\n", saveMs, cpMs, double(saveMs) / cpMs);
    return 0;
}
