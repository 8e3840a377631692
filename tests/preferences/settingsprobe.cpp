// Prints "key=value" for each key given after the settings file, as a later
// start of the program reads them back from that file.
#include <QCoreApplication>
#include <QSettings>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2)
        return 1;
    QSettings settings(arguments.at(1), QSettings::IniFormat);
    QTextStream out(stdout);
    out.setCodec("UTF-8");
    for (const QString &key : arguments.mid(2))
        out << key << '=' << settings.value(key).toString() << '\n';
    return 0;
}
