// The program's own start-up, with its main window closed shortly after it is
// shown (TESSARINE_CLOSE_AFTER_MS, default 200), so tests can run it to the end.
#include "app/mainwindow.h"
#include "app/startup.h"

#include <QApplication>
#include <QTimer>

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
