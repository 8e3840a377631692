// The main window under the traditional catalogue, chosen by "CustomLocale".
#include "app/globals.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "tests/testsupport.h"

#include <QAction>
#include <QMenuBar>
#include <QSettings>
#include <QTranslator>
#include <memory>

// Runs one check per locale row, so that both scripts go through the same menus, the same action
// and the same language list.
class TestLocale : public QObject
{
    Q_OBJECT

private slots:
    void menusFollowTheLocale_data();
    void menusFollowTheLocale();
};

// The expected texts are written out in each script instead of going through tr(), so a missing
// translation can't hide by changing both sides of a comparison.
void TestLocale::menusFollowTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("saveAll");
    QTest::addColumn<QString>("traditionalName");
    QTest::newRow("zh_TW") << QStringLiteral("zh_TW")
                           << QStringList{QStringLiteral("檔案(&F)"), QStringLiteral("編輯(&E)"),
                                          QStringLiteral("檢視(&V)"), QStringLiteral("視窗(&W)"),
                                          QStringLiteral("章節")}
                           << QStringLiteral("儲存所有檔案") << QStringLiteral("繁體中文");
    QTest::newRow("zh_CN") << QStringLiteral("zh_CN")
                           << QStringList{QStringLiteral("文件(&F)"), QStringLiteral("编辑(&E)"),
                                          QStringLiteral("查看(&V)"), QStringLiteral("窗口(&W)"),
                                          QStringLiteral("章节")}
                           << QStringLiteral("保存所有文件") << QStringLiteral("繁体中文");
}

void TestLocale::menusFollowTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, titles);
    QFETCH(QString, saveAll);
    QFETCH(QString, traditionalName);
    TestSupport::clearSettings();
    // The choice must be stored before installTranslators() is called, as that call gets a
    // QSettings and has to return the same locale.
    QSettings().setValue(QStringLiteral("CustomLocale"), locale);

    Translators translators;
    QCOMPARE(installTranslators(translators, QSettings(), QStringLiteral(TESSARINE_PROGRAM_DIR)), locale);
    // The zh_CN row passes here whatever the program translator holds; the zh_TW row needs one
    // that is not empty.
    QVERIFY(locale == QLatin1String("zh_CN") || !translators.program.isEmpty());
    // The language list of the preferences names the languages in the chosen script.
    QCOMPARE(g_supportedLocaleList.key(QStringLiteral("zh_TW")), traditionalName);

    auto window = std::make_unique<MainWindow>();
    QStringList shown;
    for (QAction *action : window->menuBar()->actions())
        shown << action->text();
    // Titles are looked up by content, so further menus or another order do not fail the test.
    for (const QString &title : titles)
        QVERIFY2(shown.contains(title), qPrintable(title + QStringLiteral(" not in ") + shown.join(' ')));
    // An action made from the action tables.
    QCOMPARE(window->saveAllAct->text(), saveAll);
    // The window goes before the translators, so no widget of it is left to receive the language
    // change that their removal sends.
    window.reset();
    removeTranslators(translators);
}

TESSARINE_TEST_MAIN(TestLocale)
#include "tst_locale.moc"
