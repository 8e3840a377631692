#ifndef TESSARINE_PREFERENCESFIXTURE_H
#define TESSARINE_PREFERENCESFIXTURE_H

#include "app/globals.h"
#include "app/mainwindow.h"
#include "preferences/preferencesdialog.h"
#include "tests/testsupport.h"

#include <QAction>
#include <QTemporaryDir>
#include <functional>
#include <memory>

// Runs act on the dialog while 首选项 shows it; closes it afterwards if act did not.
inline void withPreferences(MainWindow *window, const std::function<void(PreferencesDialog *)> &act)
{
    bool ran = false;
    TestSupport::answerNextModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<PreferencesDialog *>(modal);
        if (dialog) {
            ran = true;
            act(dialog);
        }
        if (modal->isVisible())
            modal->close();
    });
    window->preferencesAct->trigger();
    QVERIFY(ran);
}

// A main window after its deferred start-up.
inline MainWindow *startedWindow()
{
    auto *window = new MainWindow;
    QTest::qWaitFor([window] { return window->pluginManager != nullptr; }, 10000);
    return window;
}

// A first start in a copy of the program folder, kept in folder.
inline MainWindow *startInProgramCopy(std::unique_ptr<QTemporaryDir> &folder)
{
    g_enableAutoUpgrade = false;
    folder = std::make_unique<QTemporaryDir>();
    TestSupport::useProgramFolderCopy(*folder);
    TestSupport::clearSettings();
    return startedWindow();
}

#endif
