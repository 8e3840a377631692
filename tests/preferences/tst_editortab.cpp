#include "app/globals.h"
#include "app/mainwindow.h"
#include "editor/mdiarea.h"
#include "editor/mdichild.h"
#include "preferences/editortab.h"
#include "preferences/preferencesdialog.h"
#include "tests/preferences/preferencesfixture.h"
#include "tests/testsupport.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <memory>

namespace {

QList<MdiChild *> documents(MainWindow *window)
{
    QList<MdiChild *> children;
    for (QMdiSubWindow *sub : window->mdiArea->subWindowList())
        children << qobject_cast<MdiChild *>(sub->widget());
    return children;
}

EditorTab *editorPage(PreferencesDialog *dialog)
{
    dialog->tabWidget->setCurrentWidget(dialog->editorTab);
    return dialog->editorTab;
}

void selectText(QComboBox *box, const QString &text)
{
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    box->setCurrentIndex(index);
}

} // namespace

class TestEditorTab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void freshStart();
    void openingDoesNotRefont();
    void previewUndoneByCancel();
    void fontAndSpacingAppliedAndKept();
    void backgroundColourReachesEveryDocument();
    void refusedValues_data();
    void refusedValues();

private:
    std::unique_ptr<QTemporaryDir> folder;
    MainWindow *window = nullptr;
};

void TestEditorTab::initTestCase()
{
    window = startInProgramCopy(folder);
    QVERIFY(window->pluginManager);
}

void TestEditorTab::init()
{
    TestSupport::clearSettings();
    window->initSettings();
    window->mdiArea->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window->newFile();
    window->newFile();
    QCOMPARE(documents(window).size(), 2);
}

void TestEditorTab::cleanupTestCase()
{
    delete window;
}

void TestEditorTab::freshStart()
{
    withPreferences(window, [](PreferencesDialog *dialog) {
        EditorTab *page = editorPage(dialog);
        QCOMPARE(dialog->tabWidget->indexOf(page), 1);
        QVERIFY(page->systemFontRadioButton->isChecked());
        QVERIFY(!page->fontComboBox->isEnabled());
        QVERIFY(!page->fontSizeComboBox->isEnabled());
        QCOMPARE(page->fontSizeComboBox->currentIndex(), 0);
        QCOMPARE(page->lineSpacingComboBox->currentText(), QStringLiteral("1倍"));
        QCOMPARE(page->lineSpacingComboBox->itemText(1), QStringLiteral("1.15倍"));
        QCOMPARE(page->lineSpacingFixedValueSpinBox->value(), 10);
        QVERIFY(!page->lineSpacingFixedValueSpinBox->isEnabled());
        QCOMPARE(page->backgroundTypeComboBox->currentText(), QStringLiteral("无"));
        QVERIFY(!page->selectBackgroundPushButton->isEnabled());
        QVERIFY(!page->backgroundColorPushButton->isEnabled());
        QVERIFY(page->backgroundPictureLineEdit->isHidden());
        QVERIFY(page->lineWrapCheckBox->isChecked());
        QVERIFY(!page->highlightCurrentLineCheckBox->isChecked());
        QVERIFY(page->highlightAutoGenContentCheckBox->isChecked());
        QCOMPARE(page->highlightAutoGenContentPushButton->styleSheet(), QStringLiteral("background-color:red;"));

        selectText(page->lineSpacingComboBox, QStringLiteral("固定值"));
        QVERIFY(page->lineSpacingFixedValueSpinBox->isEnabled());
        dialog->cancelPushButton->click();
    });
}

void TestEditorTab::openingDoesNotRefont()
{
    {
        QSettings settings;
        settings.setValue(QStringLiteral("EditorFontFamily"), QStringLiteral("Serif,20,-1,5,50,0,0,0,0,0"));
        settings.setValue(QStringLiteral("EditorFontSize"), QStringLiteral("20"));
    }
    const QFont before = documents(window).first()->font();
    withPreferences(window, [](PreferencesDialog *dialog) {
        QCOMPARE(editorPage(dialog)->fontSizeComboBox->currentText(), QStringLiteral("20"));
        dialog->cancelPushButton->click();
    });
    QCOMPARE(documents(window).first()->font(), before);
}

void TestEditorTab::previewUndoneByCancel()
{
    QList<MdiChild *> children = documents(window);
    QFont own = children.at(1)->font();
    own.setPointSize(17);
    children.at(1)->setFont(own);
    const QFont first = children.at(0)->font();
    withPreferences(window, [&](PreferencesDialog *dialog) {
        EditorTab *page = editorPage(dialog);
        page->customFontRadioButton->setChecked(true);
        selectText(page->fontSizeComboBox, QStringLiteral("24"));
        for (MdiChild *child : children)
            QCOMPARE(child->font().pointSize(), 24);
        dialog->cancelPushButton->click();
    });
    QCOMPARE(children.at(0)->font(), first);
    QCOMPARE(children.at(1)->font().pointSize(), 17);
    QVERIFY(!QSettings().contains(QStringLiteral("EditorFontSize")));
}

void TestEditorTab::fontAndSpacingAppliedAndKept()
{
    TestSupport::MessageBoxCloser closer;
    withPreferences(window, [](PreferencesDialog *dialog) {
        EditorTab *page = editorPage(dialog);
        page->customFontRadioButton->setChecked(true);
        selectText(page->fontSizeComboBox, QStringLiteral("24"));
        selectText(page->lineSpacingComboBox, QStringLiteral("2倍"));
        dialog->okPushButton->click();
    });
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("EditorFontType")).toInt(), 1);
    QCOMPARE(settings.value(QStringLiteral("EditorFontSize")).toString(), QStringLiteral("24"));
    QCOMPARE(settings.value(QStringLiteral("LineSpacing")).toDouble(), 2.0);
    for (MdiChild *child : documents(window)) {
        QCOMPARE(child->font().pointSize(), 24);
        QCOMPARE(qRound(child->document()->begin().blockFormat().lineHeight()), 200);
    }
    // A document made later, as after a restart, reads the same.
    MdiChild later;
    QCOMPARE(later.font().pointSize(), 24);

    // Back to the system font: the documents follow at the next apply.
    withPreferences(window, [](PreferencesDialog *dialog) {
        editorPage(dialog)->systemFontRadioButton->setChecked(true);
        dialog->okPushButton->click();
    });
    for (MdiChild *child : documents(window))
        QCOMPARE(child->font(), child->parentWidget()->font());
}

void TestEditorTab::backgroundColourReachesEveryDocument()
{
    TestSupport::MessageBoxCloser closer;
    withPreferences(window, [](PreferencesDialog *dialog) {
        EditorTab *page = editorPage(dialog);
        selectText(page->backgroundTypeComboBox, QStringLiteral("单色"));
        QVERIFY(page->selectBackgroundPushButton->isEnabled());
        TestSupport::answerNextModal([](QWidget *modal) {
            auto *colors = qobject_cast<QColorDialog *>(modal);
            QVERIFY(colors);
            colors->setCurrentColor(QColor(QStringLiteral("#123456")));
            colors->accept();
        });
        page->selectBackgroundPushButton->click();
        // Stored at once.
        QCOMPARE(QSettings().value(QStringLiteral("EditorBackgroundColor")).toString(), QStringLiteral("#123456"));
        QCOMPARE(documents(gp_mainWindow).first()->styleSheet(), QString());
        dialog->okPushButton->click();
    });
    for (MdiChild *child : documents(window))
        QCOMPARE(child->styleSheet(), QStringLiteral("MdiChild { background-color: #123456; }"));
}

void TestEditorTab::refusedValues_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("colour with a style sheet") << 1 << "EditorBackgroundColor" << "red; } QWidget { x";
    QTest::newRow("colour, hash first") << 1 << "EditorBackgroundColor" << "#12; } QWidget { x";
    QTest::newRow("missing picture") << 2 << "EditorBackgroundFileName" << "missing.png";
    QTest::newRow("not a picture") << 2 << "EditorBackgroundFileName" << "text.png";
    QTest::newRow("generated-text colour with HTML") << 0 << "HighlightAutoGenContentColor"
                                                     << "red\"><script>x</script>";
}

void TestEditorTab::refusedValues()
{
    QFETCH(int, type);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFile text(folder->filePath(QStringLiteral("text.png")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    const QString stored = value.endsWith(QLatin1String(".png")) ? folder->filePath(value) : value;
    {
        QSettings settings;
        settings.setValue(QStringLiteral("EditorBackgroundType"), type);
        settings.setValue(QStringLiteral("HighlightAutoGenContent"), 2);
        settings.setValue(key, stored);
    }
    window->readSettings();
    for (MdiChild *child : documents(window))
        QCOMPARE(child->styleSheet(), QString());
    QCOMPARE(window->highlightAutoGenContentColor, QStringLiteral("red"));
    QVERIFY(!MdiChild().styleSheet().contains(QStringLiteral("QWidget")));

    TestSupport::MessageBoxCloser closer;
    withPreferences(window, [&](PreferencesDialog *dialog) {
        EditorTab *page = editorPage(dialog);
        QVERIFY(page->backgroundColorPushButton->property("backgroundColor").toString().isEmpty());
        QVERIFY(page->backgroundPictureLineEdit->text().isEmpty());
        QCOMPARE(page->highlightAutoGenContentPushButton->styleSheet(), QStringLiteral("background-color:red;"));
        page->highlightCurrentLineCheckBox->setChecked(true);
        dialog->okPushButton->click();
    });
    for (MdiChild *child : documents(window))
        QCOMPARE(child->styleSheet(), QString());
    QCOMPARE(window->highlightAutoGenContentColor, QStringLiteral("red"));

    // A picture that reads is taken.
    const QString picture = folder->filePath(QStringLiteral("paper.png"));
    QVERIFY(QImage(4, 4, QImage::Format_RGB32).save(picture));
    QSettings().setValue(QStringLiteral("EditorBackgroundType"), 2);
    QSettings().setValue(QStringLiteral("EditorBackgroundFileName"), picture);
    window->readSettings();
    QCOMPARE(documents(window).first()->styleSheet(),
             QStringLiteral("MdiChild { background-image: url(\"%1\"); }").arg(picture));
}

TESSARINE_TEST_MAIN(TestEditorTab)
#include "tst_editortab.moc"
