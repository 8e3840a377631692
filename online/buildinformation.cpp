/*
 * Reads "key=value" lines into a BuildInformation and shows the values in a dialog of fixed size.
 * The dialog reads the file once, in its constructor; when that fails, the line edits keep what
 * the form gave them.
 */
#include "online/buildinformation.h"

#include "ui_buildsysteminfodialog.h"

#include <QFile>
#include <QtDebug>

bool getBuildInformation(BuildInformation &info, const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning().noquote() << "Failed to open build information file: " + fileName;
        return false;
    }
    // Pairs each key with the member it fills. A new field needs an entry here and a row in the
    // dialog.
    const QList<QPair<QString, QString *>> fields = {
        {QStringLiteral("BuildTimeStamp"), &info.buildTimeStamp},
        {QStringLiteral("CompilerInfo"), &info.compilerInfo},
        {QStringLiteral("HWInfo"), &info.hwInfo},
        {QStringLiteral("OSInfo"), &info.osInfo},
        {QStringLiteral("BuildHash"), &info.buildHash},
    };
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Exactly one '=' is accepted: "BuildHash=ab" sets the hash to "ab", while "BuildHash=a=b"
        // gives three parts, sets nothing and is logged. Keys match exactly, case and inner blanks
        // included; of a repeated key the last line wins.
        const QStringList parts = line.split(QLatin1Char('='));
        bool known = false;
        if (parts.size() == 2) {
            for (const auto &field : fields) {
                if (field.first == parts.at(0)) {
                    *field.second = parts.at(1);
                    known = true;
                }
            }
        }
        if (!known)
            qWarning().noquote() << "Unknown config line: " + line;
    }
    return true;
}

BuildSystemInfoDialog::BuildSystemInfoDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::BuildSystemInfoDialog)
{
    qDebug() << "BuildSystemInfoDialog::BuildSystemInfoDialog(QWidget*)";
    ui->setupUi(this);
    // Must follow setupUi, which gives the dialog the size frozen here.
    setFixedSize(size());
    BuildInformation info;
    if (!getBuildInformation(info))
        return;
    const QList<QPair<QLineEdit *, QString>> rows = {
        {ui->buildTimeLineEdit, info.buildTimeStamp}, {ui->buildCompilerLineEdit, info.compilerInfo},
        {ui->buildHWLineEdit, info.hwInfo},           {ui->buildOSLineEdit, info.osInfo},
        {ui->buildHashLineEdit, info.buildHash},
    };
    for (const auto &row : rows) {
        row.first->setText(row.second);
        // setText leaves the cursor at the end, so a long value would show its tail; this scrolls
        // it back to its start.
        row.first->setCursorPosition(0);
    }
}

BuildSystemInfoDialog::~BuildSystemInfoDialog()
{
    delete ui;
}

void BuildSystemInfoDialog::on_closePushButton_clicked()
{
    reject();
}
