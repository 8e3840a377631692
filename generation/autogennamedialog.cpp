/*
 * Builds the name generator's option dialog in code and collects its choices. Each radio button's
 * toggled signal goes through a small slot of its own to partToggled, which records the mode in
 * partModes; ok() sends modes, fixed texts and count in one signal and hides the dialog. setType
 * fits the visible parts to the kind of name and should run before the dialog is shown. Widgets
 * and modes are arrays indexed by part, 0 to 4.
 */
#include "generation/autogennamedialog.h"

#include "generation/namebuilder.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtDebug>

// The unnamed int is ignored; the kind of name comes from setType.
AutoGenNameDialog::AutoGenNameDialog(QWidget *parent, int) : QDialog(parent)
{
    qDebug() << "AutoGenNameDialog::AutoGenNameDialog(QWidget*, int)";
    auto *layout = new QVBoxLayout(this);

    auto *countLayout = new QHBoxLayout;
    countLayout->addWidget(new QLabel(tr("生成个数:"), this));
    countSpinBox = new QSpinBox(this);
    countSpinBox->setObjectName(QStringLiteral("countSpinBox"));
    // A new spin box stands at 0, so setting this range also moves the starting value up to 10.
    countSpinBox->setRange(10, 30);
    countSpinBox->setToolTip(QStringLiteral("%1 - %2").arg(countSpinBox->minimum()).arg(countSpinBox->maximum()));
    countLayout->addWidget(countSpinBox);
    layout->addLayout(countLayout);

    const QString titles[PartCount] = {tr("第一部分"), tr("第二部分"), tr("第三部分"), tr("第四部分"), tr("第五部分")};
    for (int part = 0; part < PartCount; ++part) {
        const QString number = QString::number(part + 1);
        // Set by hand because the toggled signals are connected only after this loop, so checking
        // the random button below does not reach partToggled.
        partModes[part] = NAME_PART_RANDOM;
        auto *group = new QGroupBox(titles[part], this);
        group->setObjectName(QStringLiteral("partGroupBox") + number);
        auto *groupLayout = new QVBoxLayout(group);
        // Radio buttons with the same parent exclude one another. Having the group box as parent
        // keeps the choice in one part from clearing that in another.
        randomRadioButtons[part] = new QRadioButton(tr("随机"), group);
        oneCharRadioButtons[part] = new QRadioButton(tr("一字"), group);
        twoCharRadioButtons[part] = new QRadioButton(tr("两字"), group);
        fixedRadioButtons[part] = new QRadioButton(tr("固定为:"), group);
        fixedLineEdits[part] = new QLineEdit(group);
        randomRadioButtons[part]->setObjectName(QStringLiteral("randomRadioButton") + number);
        oneCharRadioButtons[part]->setObjectName(QStringLiteral("oneCharRadioButton") + number);
        twoCharRadioButtons[part]->setObjectName(QStringLiteral("twoCharRadioButton") + number);
        fixedRadioButtons[part]->setObjectName(QStringLiteral("fixedRadioButton") + number);
        fixedLineEdits[part]->setObjectName(QStringLiteral("fixedLineEdit") + number);
        fixedLineEdits[part]->setClearButtonEnabled(true);
        // Matches the random mode the part starts in; partToggled enables the field once the fixed
        // button is checked.
        fixedLineEdits[part]->setEnabled(false);
        randomRadioButtons[part]->setChecked(true);
        groupLayout->addWidget(randomRadioButtons[part]);
        groupLayout->addWidget(oneCharRadioButtons[part]);
        groupLayout->addWidget(twoCharRadioButtons[part]);
        auto *fixedLayout = new QHBoxLayout;
        fixedLayout->addWidget(fixedRadioButtons[part]);
        fixedLayout->addWidget(fixedLineEdits[part]);
        groupLayout->addLayout(fixedLayout);
        partGroupBoxes[part] = group;
        layout->addWidget(group);
    }

    // One row for each part and one column for each mode, in the order random, one character, two
    // characters, fixed. The connect calls below rely on this column order.
    typedef void (AutoGenNameDialog::*Handler)(bool);
    const Handler handlers[PartCount][4] = {
        {&AutoGenNameDialog::randomCharFirstPartToggled, &AutoGenNameDialog::oneCharFirstPartToggled,
         &AutoGenNameDialog::twoCharFirstPartToggled, &AutoGenNameDialog::fixedCharFirstPartToggled},
        {&AutoGenNameDialog::randomCharSecondPartToggled, &AutoGenNameDialog::oneCharSecondPartToggled,
         &AutoGenNameDialog::twoCharSecondPartToggled, &AutoGenNameDialog::fixedCharSecondPartToggled},
        {&AutoGenNameDialog::randomCharThirdPartToggled, &AutoGenNameDialog::oneCharThirdPartToggled,
         &AutoGenNameDialog::twoCharThirdPartToggled, &AutoGenNameDialog::fixedCharThirdPartToggled},
        {&AutoGenNameDialog::randomCharFourthPartToggled, &AutoGenNameDialog::oneCharFourthPartToggled,
         &AutoGenNameDialog::twoCharFourthPartToggled, &AutoGenNameDialog::fixedCharFourthPartToggled},
        {&AutoGenNameDialog::randomCharFifthPartToggled, &AutoGenNameDialog::oneCharFifthPartToggled,
         &AutoGenNameDialog::twoCharFifthPartToggled, &AutoGenNameDialog::fixedCharFifthPartToggled}};
    for (int part = 0; part < PartCount; ++part) {
        connect(randomRadioButtons[part], &QRadioButton::toggled, this, handlers[part][0]);
        connect(oneCharRadioButtons[part], &QRadioButton::toggled, this, handlers[part][1]);
        connect(twoCharRadioButtons[part], &QRadioButton::toggled, this, handlers[part][2]);
        connect(fixedRadioButtons[part], &QRadioButton::toggled, this, handlers[part][3]);
    }

    auto *buttonLayout = new QHBoxLayout;
    auto *okButton = new QPushButton(tr("确定"), this);
    okButton->setObjectName(QStringLiteral("okPushButton"));
    okButton->setDefault(true);
    auto *closeButton = new QPushButton(tr("关闭"), this);
    closeButton->setObjectName(QStringLiteral("closePushButton"));
    buttonLayout->addWidget(okButton);
    buttonLayout->addWidget(closeButton);
    buttonLayout->addStretch();
    layout->addLayout(buttonLayout);
    connect(okButton, &QPushButton::clicked, this, &AutoGenNameDialog::ok);
    // Closing only hides the dialog, so the choices made are still there when it is shown again.
    connect(closeButton, &QPushButton::clicked, this, &QWidget::hide);
}

// Switches the dialog to another kind of name. The choices are reset only when the type changes,
// so opening it again for the same kind keeps what was picked.
void AutoGenNameDialog::setType(int type)
{
    qDebug() << "void AutoGenNameDialog::setType(int)" << ", type =" << type;
    // Before the first call currentType is 0. A first call with 0 skips the reset, which loses
    // nothing, as the constructor has already put every part on random.
    if (type != currentType) {
        resetAll();
        currentType = type;
    }

    const QString title = nameDialogTitle(type);
    // A type without a title keeps the old window title and the present visibility. If the type
    // has just changed, resetAll has made all the parts visible.
    if (!title.isEmpty()) {
        setWindowTitle(title);
        // Types not named in the switch show all five parts without the one and two character
        // choices.
        int shownParts = PartCount;
        bool lengthChoices = false;
        switch (type) {
        case NAME_CODE_MALE:
        case NAME_CODE_FEMALE:
            shownParts = 2;
            lengthChoices = true;
            break;
        case NAME_CODE_APPELLATION:
        case NAME_CODE_PLACE:
            shownParts = 2;
            break;
        case NAME_CODE_INSTITUTION:
        case NAME_CODE_MEDIA:
            shownParts = 3;
            break;
        default:
            break;
        }
        // With shownParts at 2, parts 0 and 1 are visible and 2 to 4 hidden. Hidden parts are
        // still sent by ok(), as random, since the reset on a type change put them there.
        for (int part = 0; part < PartCount; ++part) {
            partGroupBoxes[part]->setVisible(part < shownParts);
            oneCharRadioButtons[part]->setVisible(lengthChoices);
            twoCharRadioButtons[part]->setVisible(lengthChoices);
        }
    }

    // Set on every call, not just for NAME_CODE_ALIEN, so that the plain label comes back after a
    // switch to another type. Only the third to fifth parts carry the longer one.
    const QString randomText = type == NAME_CODE_ALIEN ? tr("随机 (可能为空)") : tr("随机");
    for (int part = 2; part < PartCount; ++part)
        randomRadioButtons[part]->setText(randomText);
}

// Shows every part and puts it back on random. Checking the random button raises the toggled
// signals, and through them partToggled updates partModes and disables the fixed field. The fixed
// texts and the count are left as they were.
void AutoGenNameDialog::resetAll()
{
    qDebug() << "void AutoGenNameDialog::resetAll()";
    for (int part = 0; part < PartCount; ++part) {
        partGroupBoxes[part]->show();
        oneCharRadioButtons[part]->show();
        twoCharRadioButtons[part]->show();
        // All five together: a part that a code does not show must not keep
        // a choice made for another generator.
        randomRadioButtons[part]->setChecked(true);
    }
}

int AutoGenNameDialog::type() const
{
    return currentType;
}

// A part outside 0 to 4 gives NAME_PART_RANDOM instead of reading past the array.
int AutoGenNameDialog::partMode(int part) const
{
    return part >= 0 && part < PartCount ? partModes[part] : NAME_PART_RANDOM;
}

void AutoGenNameDialog::ok()
{
    qDebug() << "void AutoGenNameDialog::ok()";
    // Count and type stand between the third and the fourth part, as the signal declares them.
    // Each fixed text is sent whatever its part's mode, so a receiver has to look at the mode
    // before using it.
    emit Ok(partModes[0], fixedLineEdits[0]->text(), partModes[1], fixedLineEdits[1]->text(),
            partModes[2], fixedLineEdits[2]->text(), countSpinBox->value(), currentType,
            partModes[3], fixedLineEdits[3]->text(), partModes[4], fixedLineEdits[4]->text());
    // Comes after the signal, so directly connected slots run while the dialog is still visible.
    hide();
}

// The one place where a user's choice changes partModes. A switch calls it twice, for the button
// going off and the one going on: from fixed to random in part 0, the fixed call with false
// disables the field and the random call with true stores the mode.
void AutoGenNameDialog::partToggled(int part, int mode, bool checked)
{
    if (mode == NAME_PART_FIXED)
        fixedLineEdits[part]->setEnabled(checked);
    // The button going off must not write its mode, or the result would depend on which of the two
    // signals came last.
    if (checked)
        partModes[part] = mode;
}

// These slots only add the part index and mode to the signal's bool. First to Fifth in the names
// stand for the indexes 0 to 4.
void AutoGenNameDialog::randomCharFirstPartToggled(bool checked) { partToggled(0, NAME_PART_RANDOM, checked); }
void AutoGenNameDialog::oneCharFirstPartToggled(bool checked) { partToggled(0, NAME_PART_ONE_CHAR, checked); }
void AutoGenNameDialog::twoCharFirstPartToggled(bool checked) { partToggled(0, NAME_PART_TWO_CHAR, checked); }
void AutoGenNameDialog::fixedCharFirstPartToggled(bool checked) { partToggled(0, NAME_PART_FIXED, checked); }
void AutoGenNameDialog::randomCharSecondPartToggled(bool checked) { partToggled(1, NAME_PART_RANDOM, checked); }
void AutoGenNameDialog::oneCharSecondPartToggled(bool checked) { partToggled(1, NAME_PART_ONE_CHAR, checked); }
void AutoGenNameDialog::twoCharSecondPartToggled(bool checked) { partToggled(1, NAME_PART_TWO_CHAR, checked); }
void AutoGenNameDialog::fixedCharSecondPartToggled(bool checked) { partToggled(1, NAME_PART_FIXED, checked); }
void AutoGenNameDialog::randomCharThirdPartToggled(bool checked) { partToggled(2, NAME_PART_RANDOM, checked); }
void AutoGenNameDialog::oneCharThirdPartToggled(bool checked) { partToggled(2, NAME_PART_ONE_CHAR, checked); }
void AutoGenNameDialog::twoCharThirdPartToggled(bool checked) { partToggled(2, NAME_PART_TWO_CHAR, checked); }
void AutoGenNameDialog::fixedCharThirdPartToggled(bool checked) { partToggled(2, NAME_PART_FIXED, checked); }
void AutoGenNameDialog::randomCharFourthPartToggled(bool checked) { partToggled(3, NAME_PART_RANDOM, checked); }
void AutoGenNameDialog::oneCharFourthPartToggled(bool checked) { partToggled(3, NAME_PART_ONE_CHAR, checked); }
void AutoGenNameDialog::twoCharFourthPartToggled(bool checked) { partToggled(3, NAME_PART_TWO_CHAR, checked); }
void AutoGenNameDialog::fixedCharFourthPartToggled(bool checked) { partToggled(3, NAME_PART_FIXED, checked); }
void AutoGenNameDialog::randomCharFifthPartToggled(bool checked) { partToggled(4, NAME_PART_RANDOM, checked); }
void AutoGenNameDialog::oneCharFifthPartToggled(bool checked) { partToggled(4, NAME_PART_ONE_CHAR, checked); }
void AutoGenNameDialog::twoCharFifthPartToggled(bool checked) { partToggled(4, NAME_PART_TWO_CHAR, checked); }
void AutoGenNameDialog::fixedCharFifthPartToggled(bool checked) { partToggled(4, NAME_PART_FIXED, checked); }
