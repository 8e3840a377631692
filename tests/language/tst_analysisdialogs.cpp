/*
 * Drives the character, word and word-cloud dialogs through their real widgets and checks
 * defaults, limits, acceptance rules and the values their getters report. Tests find child widgets
 * by object name, change or click them, then compare the getters, visibility and accepted or
 * rejected signals. A click that opens a file or colour chooser blocks inside that modal window,
 * so an answer has to be queued with the test support helper before the click. Settings are
 * cleared before each test and must still be empty after it, so a dialog that stores something
 * makes its test fail.
 */
#include "language/charevaluatedialog.h"
#include "language/wordclouddialog.h"
#include "language/wordevaluatedialog.h"
#include "tests/testsupport.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>

namespace {

// Finds a child by type and object name. A missing widget ends the whole run through qFatal, so
// callers use the result without a null check. Renaming a widget in a dialog therefore breaks
// these tests at run time, not when compiling.
template <typename T>
T *part(QWidget &dialog, const char *name)
{
    T *widget = dialog.findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("missing widget %s", name);
    return widget;
}

// Clicks the real button instead of calling accept(), so any check the dialog ties to OK runs
// first and may keep it open.
void pressOk(QWidget &dialog)
{
    part<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
}

void pressCancel(QWidget &dialog)
{
    part<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
}

// Answers the next file chooser: picks path, or cancels when path is empty.
void answerFileDialog(const QString &path)
{
    // Call this before the click that opens the chooser, since that click does not return until
    // the chooser has closed. The path is captured by value because the handler runs after this
    // function has returned.
    TestSupport::answerNextModal([path](QWidget *widget) {
        auto *chooser = qobject_cast<QFileDialog *>(widget);
        // An unexpected kind of window is closed too, so the test goes on to a failed comparison
        // instead of hanging.
        if (!chooser || path.isEmpty()) {
            widget->close();
            return;
        }
        // Typed as a user would: the chooser's own list is filled asynchronously.
        auto *name = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        // The field name belongs to Qt's own widget-based chooser. Without that field the answer
        // counts as a cancel.
        if (!name) {
            chooser->close();
            return;
        }
        name->setText(path);
        // QFileDialog::accept() is protected, so it is invoked by name through the meta-object.
        QMetaObject::invokeMethod(chooser, "accept");
    });
}

// A small black picture, as a word-cloud mask.
bool writeMask(const QString &path)
{
    // A new QImage has uninitialised pixels, hence the fill. save() takes the format from the file
    // suffix and returns false on failure, which callers verify.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image.save(path);
}

} // namespace

class TestAnalysisDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each test function and, for data-driven ones,
    // around each row, so no row inherits settings from another.
    void init() { TestSupport::clearSettings(); }
    void cleanup() { QVERIFY(QSettings().allKeys().isEmpty()); }

    void charDialogDefaults();
    void charDialogTargetAndSize();
    void charDialogFolderTargetNeedsFolder();
    void charDialogChooser_data();
    void charDialogChooser();
    void wordDialogDefaults();
    void wordDialogTypeAndFolder();
    void wordDialogChooser_data();
    void wordDialogChooser();
    void wordCloudDefaults();
    void wordCloudMaskPath_data();
    void wordCloudMaskPath();
    void wordCloudPickedMask();
    void wordCloudColour_data();
    void wordCloudColour();
};

void TestAnalysisDialogs::charDialogDefaults()
{
    CharEvaluateDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("单字级测评"));
    QCOMPARE(dialog.size(), QSize(443, 328));
    QCOMPARE(dialog.getCharCount(), 20);
    QCOMPARE(dialog.getWidth(), 1200);
    QVERIFY(!dialog.isChartTypeBarChart());
    QVERIFY(!dialog.includeNonChinese());
    // 16 is the current-file target and 1 the folder target. With 16 selected the folder field is
    // disabled, as checked below.
    QCOMPARE(dialog.getEvaluateTargetType(), 16);
    QCOMPARE(dialog.getDirectoryName(), QString());
    QVERIFY(!part<QLineEdit>(dialog, "directoryNameLineEdit")->isEnabled());
    QVERIFY(!part<QSpinBox>(dialog, "heightSpinBox")->isEnabled());
    auto *count = part<QSpinBox>(dialog, "charCountSpinBox");
    // Packing the limits into one vector compares them in a single check.
    QCOMPARE(QVector<int>({count->minimum(), count->maximum()}), QVector<int>({3, 100}));
    auto *width = part<QSpinBox>(dialog, "widthSpinBox");
    QCOMPARE(QVector<int>({width->minimum(), width->maximum(), width->singleStep()}),
             QVector<int>({500, 5000, 100}));
    QCOMPARE(part<QLabel>(dialog, "label_2")->text(), QStringLiteral("高频字"));
}

void TestAnalysisDialogs::charDialogTargetAndSize()
{
    CharEvaluateDialog dialog;
    // Setting the target from code must also switch the folder field: enabled for 1, disabled
    // again for 16.
    dialog.setEvaluateTargetType(1);
    QCOMPARE(dialog.getEvaluateTargetType(), 1);
    QVERIFY(part<QLineEdit>(dialog, "directoryNameLineEdit")->isEnabled());
    dialog.setEvaluateTargetType(16);
    QCOMPARE(dialog.getEvaluateTargetType(), 16);
    QVERIFY(!part<QLineEdit>(dialog, "directoryNameLineEdit")->isEnabled());

    // The height box is disabled for the user but mirrors the width: setting the width to 2000
    // makes the height 2000 as well.
    part<QSpinBox>(dialog, "widthSpinBox")->setValue(2000);
    QCOMPARE(part<QSpinBox>(dialog, "heightSpinBox")->value(), 2000);
    QCOMPARE(dialog.getWidth(), 2000);

    part<QRadioButton>(dialog, "barChartRadioButton")->setChecked(true);
    QVERIFY(!part<QRadioButton>(dialog, "pieChartRadioButton")->isChecked());
    QVERIFY(dialog.isChartTypeBarChart());
    part<QCheckBox>(dialog, "includeNonChineseCheckBox")->setChecked(true);
    QVERIFY(dialog.includeNonChinese());
    // The spin box clamps to its maximum, so 200 is stored as 100.
    part<QSpinBox>(dialog, "charCountSpinBox")->setValue(200);
    QCOMPARE(dialog.getCharCount(), 100);
}

void TestAnalysisDialogs::charDialogFolderTargetNeedsFolder()
{
    CharEvaluateDialog dialog;
    dialog.setEvaluateTargetType(1);
    // The spies count over the dialog's whole life, so the expected accepted count grows from 0 to
    // 1 to 2 as the same dialog is reopened.
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    dialog.show();
    pressOk(dialog);
    // With the folder target and an empty field, OK must neither close the dialog nor emit
    // accepted.
    QVERIFY(dialog.isVisible());
    QCOMPARE(accepted.count(), 0);

    // The test never creates this folder; a non-empty text is enough for OK to succeed.
    part<QLineEdit>(dialog, "directoryNameLineEdit")->setText(QStringLiteral("/some/folder"));
    pressOk(dialog);
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(dialog.getDirectoryName(), QStringLiteral("/some/folder"));

    // Reopened, it keeps every value; Cancel closes it.
    dialog.show();
    QCOMPARE(dialog.getEvaluateTargetType(), 1);
    QCOMPARE(dialog.getDirectoryName(), QStringLiteral("/some/folder"));
    pressCancel(dialog);
    QCOMPARE(rejected.count(), 1);
    QVERIFY(!dialog.isVisible());

    // The current-file target needs no folder.
    dialog.setEvaluateTargetType(16);
    // The field is emptied so that acceptance can only come from the target being 16, not from the
    // folder left over from the earlier round.
    part<QLineEdit>(dialog, "directoryNameLineEdit")->clear();
    dialog.show();
    pressOk(dialog);
    QCOMPARE(accepted.count(), 2);
}

void TestAnalysisDialogs::charDialogChooser_data()
{
    QTest::addColumn<bool>("pick");
    QTest::newRow("picked") << true;
    QTest::newRow("cancelled empties the field") << false;
}

void TestAnalysisDialogs::charDialogChooser()
{
    QFETCH(bool, pick);
    QTemporaryDir folder;
    CharEvaluateDialog dialog;
    // Starting from a non-empty text makes the cancelled row meaningful: the field must change
    // from "/before" to empty. The word dialog's chooser behaves differently and keeps its text.
    part<QLineEdit>(dialog, "directoryNameLineEdit")->setText(QStringLiteral("/before"));
    answerFileDialog(pick ? folder.path() : QString());
    part<QPushButton>(dialog, "chooseDirectoryPushButton")->click();
    QCOMPARE(dialog.getDirectoryName(), pick ? folder.path() : QString());
    // The target stays as it was.
    QCOMPARE(dialog.getEvaluateTargetType(), 16);
}

void TestAnalysisDialogs::wordDialogDefaults()
{
    WordEvaluateDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("单词级测评"));
    QCOMPARE(dialog.size(), QSize(446, 392));
    QVERIFY(!dialog.includeNonChinese());
    QVERIFY(!dialog.includeOneCharacterChinese());
    QVERIFY(!dialog.includeHighFreqFunctionWord());
    QCOMPARE(dialog.getDirectory(), QString());
    QCOMPARE(part<QLabel>(dialog, "label_2")->text(), QStringLiteral("高频词"));
    QCOMPARE(part<QCheckBox>(dialog, "includeHighFreqFunctionWordCheckBox")->text(),
             QStringLiteral("包含高频虚词"));
    QCOMPARE(part<QCheckBox>(dialog, "includeOneCharacterChineseCheckBox")->text(),
             QStringLiteral("包括一个字构成的词"));
    QVERIFY(part<QRadioButton>(dialog, "currentFileRadioButton")->isChecked());
    QVERIFY(!part<QSpinBox>(dialog, "heightSpinBox")->isEnabled());
    // The height does not follow the width here.
    part<QSpinBox>(dialog, "widthSpinBox")->setValue(3000);
    // The width is now 3000 while the height stays at its default of 1200, unlike the character
    // dialog, where the two move together.
    QCOMPARE(part<QSpinBox>(dialog, "heightSpinBox")->value(), 1200);

    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.show();
    // The current-file choice is still active, so OK succeeds with an empty folder field.
    pressOk(dialog);
    QCOMPARE(accepted.count(), 1);
}

void TestAnalysisDialogs::wordDialogTypeAndFolder()
{
    WordEvaluateDialog dialog;
    // isVisible() is true only when the parent window is shown too, so the dialog must be open
    // before visibility is checked.
    dialog.show();
    auto *oneCharacter = part<QCheckBox>(dialog, "includeOneCharacterChineseCheckBox");
    auto *functionWords = part<QCheckBox>(dialog, "includeHighFreqFunctionWordCheckBox");
    // Ticked before the box gets hidden, so the later getter check proves that hiding and showing
    // it does not reset its state.
    oneCharacter->setChecked(true);

    // This type hides the two word options but leaves the non-Chinese option on show.
    dialog.setType(COMMAND_ID_CURRENT_FILE_POS_TAGGING);
    QVERIFY(!oneCharacter->isVisible());
    QVERIFY(!functionWords->isVisible());
    QVERIFY(part<QCheckBox>(dialog, "includeNonChineseCheckBox")->isVisible());
    dialog.setType(COMMAND_ID_WORD_CLOUD);
    QVERIFY(!oneCharacter->isVisible());
    dialog.setType(COMMAND_ID_DIRECTORY_WORD_FREQUENCY);
    QVERIFY(oneCharacter->isVisible());
    QVERIFY(functionWords->isVisible());
    QVERIFY(dialog.includeOneCharacterChinese());
    QVERIFY(!dialog.includeHighFreqFunctionWord());

    // Setting a folder from code also selects the folder radio button, which enables the field.
    dialog.setDirectory(QStringLiteral("/texts"));
    QVERIFY(part<QRadioButton>(dialog, "directoryRadioButton")->isChecked());
    QVERIFY(part<QLineEdit>(dialog, "directoryNameLineEdit")->isEnabled());
    QCOMPARE(dialog.getDirectory(), QStringLiteral("/texts"));
    // An empty folder clears the text but does not switch back to the current file, so the field
    // stays enabled.
    dialog.setDirectory(QString());
    QCOMPARE(dialog.getDirectory(), QString());
    QVERIFY(part<QLineEdit>(dialog, "directoryNameLineEdit")->isEnabled());

    part<QRadioButton>(dialog, "currentFileRadioButton")->setChecked(true);
    QVERIFY(!part<QRadioButton>(dialog, "directoryRadioButton")->isChecked());
    QVERIFY(!part<QLineEdit>(dialog, "directoryNameLineEdit")->isEnabled());
}

void TestAnalysisDialogs::wordDialogChooser_data()
{
    QTest::addColumn<bool>("pick");
    QTest::newRow("picked") << true;
    QTest::newRow("cancelled keeps the field") << false;
}

void TestAnalysisDialogs::wordDialogChooser()
{
    QFETCH(bool, pick);
    QTemporaryDir folder;
    WordEvaluateDialog dialog;
    part<QLineEdit>(dialog, "directoryNameLineEdit")->setText(QStringLiteral("/before"));
    answerFileDialog(pick ? folder.path() : QString());
    part<QPushButton>(dialog, "chooseDirectoryPushButton")->click();
    QCOMPARE(dialog.getDirectory(), pick ? folder.path() : QStringLiteral("/before"));
    // Picking a folder also moves the choice to the folder radio button and enables the field.
    // Cancelling leaves text, choice and field state as they were.
    QCOMPARE(part<QRadioButton>(dialog, "directoryRadioButton")->isChecked(), pick);
    QCOMPARE(part<QLineEdit>(dialog, "directoryNameLineEdit")->isEnabled(), pick);
}

void TestAnalysisDialogs::wordCloudDefaults()
{
    WordCloudDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("配置词云"));
    QCOMPARE(dialog.size(), QSize(640, 115));
    QCOMPARE(dialog.getBackgroundColor(), QStringLiteral("#FFFFFF"));
    QCOMPARE(dialog.getMaxFontSize(), 40);
    QCOMPARE(dialog.getMaxWordCount(), 1000);
    QCOMPARE(dialog.getMaskFileName(), QString());
    auto *words = part<QSpinBox>(dialog, "maxWordCountSpinBox");
    QCOMPARE(QVector<int>({words->minimum(), words->maximum(), words->singleStep()}),
             QVector<int>({50, 5000, 50}));
    auto *font = part<QSpinBox>(dialog, "maxFontSizeSpinBox");
    QCOMPARE(QVector<int>({font->minimum(), font->maximum()}), QVector<int>({20, 200}));
    QCOMPARE(part<QLineEdit>(dialog, "maskFileLineEdit")->placeholderText(),
             QStringLiteral("请选择背景图片"));
    // Shown first because a label in an unopened dialog is never visible, which would let the next
    // check pass for the wrong reason.
    dialog.show();
    QVERIFY(!part<QLabel>(dialog, "fileErrorLabel")->isVisible());
}

void TestAnalysisDialogs::wordCloudMaskPath_data()
{
    // The last two rows name paths that do exist: "." is the folder itself and notes.png holds
    // plain text. Existence or a picture suffix alone must not be enough for acceptance.
    QTest::addColumn<QString>("typed");  // relative to the test's folder; "" for none
    QTest::addColumn<bool>("accepted");
    QTest::newRow("none") << "" << false;
    QTest::newRow("typed picture") << "mask.png" << true;
    QTest::newRow("missing file") << "none.png" << false;
    QTest::newRow("folder") << "." << false;
    QTest::newRow("not a picture") << "notes.png" << false;
}

void TestAnalysisDialogs::wordCloudMaskPath()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QTemporaryDir dir;
    QVERIFY(writeMask(dir.filePath(QStringLiteral("mask.png"))));
    QFile notes(dir.filePath(QStringLiteral("notes.png")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("not a picture");
    // Closing flushes the text to disk before the dialog tries to read the file.
    notes.close();

    WordCloudDialog dialog;
    QSignalSpy accepts(&dialog, &QDialog::accepted);
    auto *error = part<QLabel>(dialog, "fileErrorLabel");
    dialog.show();
    // Typed or pasted, without the file chooser.
    const QString path = typed.isEmpty() ? QString() : dir.filePath(typed);
    part<QLineEdit>(dialog, "maskFileLineEdit")->setText(path);
    pressOk(dialog);
    QCOMPARE(accepts.count(), accepted ? 1 : 0);
    // Acceptance and the error label are opposites: a refused path leaves the dialog open with the
    // label showing. The label's text is the same in both cases; only its visibility changes.
    QCOMPARE(error->isVisible(), !accepted);
    QCOMPARE(error->text(), QStringLiteral("文件不存在或无法打开"));
    if (accepted)
        QCOMPARE(dialog.getMaskFileName(), path);
}

void TestAnalysisDialogs::wordCloudPickedMask()
{
    QTemporaryDir dir;
    const QString mask = dir.filePath(QStringLiteral("mask.png"));
    QVERIFY(writeMask(mask));

    WordCloudDialog dialog;
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    auto *error = part<QLabel>(dialog, "fileErrorLabel");
    auto *line = part<QLineEdit>(dialog, "maskFileLineEdit");
    dialog.show();
    answerFileDialog(mask);
    part<QPushButton>(dialog, "maskFilePushButton")->click();
    // Picking a readable picture must leave the error hidden before OK is even pressed.
    QVERIFY(!error->isVisible());
    QCOMPARE(line->text(), mask);
    pressOk(dialog);
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(dialog.getMaskFileName(), mask);

    // A cancelled chooser shows the error and keeps the text.
    dialog.show();
    // An empty path makes the helper cancel. The dialog was shown again first because accepting
    // had hidden it, and the label could not be visible otherwise.
    answerFileDialog(QString());
    part<QPushButton>(dialog, "maskFilePushButton")->click();
    QVERIFY(error->isVisible());
    QCOMPARE(line->text(), mask);
}

void TestAnalysisDialogs::wordCloudColour_data()
{
    QTest::addColumn<bool>("choose");
    QTest::addColumn<QString>("expected");
    // The comparison is case-sensitive: a chosen colour is reported in lower case, while the
    // untouched default keeps its upper-case form.
    QTest::newRow("chosen") << true << QStringLiteral("#1a2b3c");
    QTest::newRow("cancelled keeps the colour") << false << QStringLiteral("#FFFFFF");
}

void TestAnalysisDialogs::wordCloudColour()
{
    QFETCH(bool, choose);
    QFETCH(QString, expected);
    WordCloudDialog dialog;
    TestSupport::answerNextModal([choose](QWidget *widget) {
        auto *chooser = qobject_cast<QColorDialog *>(widget);
        if (!chooser || !choose) {
            widget->close();
            return;
        }
        // The chooser must open on the dialog's present colour, here the default white.
        QCOMPARE(chooser->currentColor(), QColor(Qt::white));
        // The three channels 0x1a, 0x2b and 0x3c give the expected "#1a2b3c".
        chooser->setCurrentColor(QColor(0x1a, 0x2b, 0x3c));
        chooser->accept();
    });
    part<QPushButton>(dialog, "backgroundColorPushButton")->click();
    QCOMPARE(dialog.getBackgroundColor(), expected);
    // The preview field shows the colour through its style sheet. Until a colour is chosen the
    // sheet says "white", although the getter returns "#FFFFFF".
    const QString style = part<QLineEdit>(dialog, "backgroundColorLineEdit")->styleSheet();
    QCOMPARE(style, choose ? QStringLiteral("QLineEdit { background-color : #1a2b3c; }")
                           : QStringLiteral("QLineEdit { background-color : white; }"));
}

// The test class is declared in a .cpp file with Q_OBJECT, so its generated moc code has to be
// included here, after the class.
TESSARINE_TEST_MAIN(TestAnalysisDialogs)
#include "tst_analysisdialogs.moc"
