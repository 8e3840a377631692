// The program's own start-up, with its main window closed shortly after it is
// shown (TESSARINE_CLOSE_AFTER_MS, default 200), so tests can run it to the end.
// With TESSARINE_PRINT_TOOLKIT_TEXTS set it prints, before closing, texts that
// the toolkit's own widgets show in the running program, one "name=text" a line.
// With TESSARINE_PRINT_FONTS set it prints, for characters of CJK Extensions A
// and B, the family whose glyph the application font draws, "none" for none.
#include "app/mainwindow.h"
#include "app/startup.h"

#include <QApplication>
#include <QFileDialog>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <cstdio>

static void printToolkitTexts(QWidget *parent)
{
    auto print = [](const char *name, const QString &text) {
        std::printf("%s=%s\n", name, text.toUtf8().constData());
    };
    QFileDialog files(parent);
    files.setOption(QFileDialog::DontUseNativeDialog);
    if (auto *lookIn = files.findChild<QLabel *>(QStringLiteral("lookInLabel")))
        print("lookIn", lookIn->text());
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Ok | QMessageBox::Cancel, parent);
    print("ok", box.button(QMessageBox::Ok)->text());
    print("cancel", box.button(QMessageBox::Cancel)->text());
    QTextEdit editor(parent);
    QMenu *menu = editor.createStandardContextMenu();
    print("undo", menu->actions().value(0)->text());
    delete menu;
    std::fflush(stdout);
}

static void printRareGlyphFonts()
{
    for (const char32_t code : {U'\u3400', U'\U00020000'}) {
        QTextLayout layout(QString::fromUcs4(&code, 1), QApplication::font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QString family = QStringLiteral("none");
        for (const QGlyphRun &run : layout.glyphRuns())
            if (!run.glyphIndexes().isEmpty() && run.glyphIndexes().first() != 0)
                family = run.rawFont().familyName();
        std::printf("U+%X=%s\n", unsigned(code), family.toUtf8().constData());
    }
    std::fflush(stdout);
}

static void closeMainWindowWhenShown()
{
    QTimer::singleShot(0, [] {
        auto *poll = new QTimer(qApp);
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, [poll] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *window = qobject_cast<MainWindow *>(widget);
                if (!window || !window->isVisible())
                    continue;
                poll->stop();
                const int delay = qEnvironmentVariableIsSet("TESSARINE_CLOSE_AFTER_MS")
                                      ? qEnvironmentVariableIntValue("TESSARINE_CLOSE_AFTER_MS")
                                      : 200;
                if (qEnvironmentVariableIsSet("TESSARINE_PRINT_TOOLKIT_TEXTS"))
                    printToolkitTexts(window);
                if (qEnvironmentVariableIsSet("TESSARINE_PRINT_FONTS"))
                    printRareGlyphFonts();
                QTimer::singleShot(delay, window, [window] { window->close(); });
                return;
            }
        });
        poll->start();
    });
}
Q_COREAPP_STARTUP_FUNCTION(closeMainWindowWhenShown)

int main(int argc, char *argv[])
{
    return tessarineMain(argc, argv);
}
