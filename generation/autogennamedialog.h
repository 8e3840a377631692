/*
 * Offers the dialog as setType to prepare it, the signal Ok to deliver the result, and getters for
 * the current type and modes. The toggled slots are driven by the radio buttons and keep the modes
 * up to date between these calls.
 */
#ifndef TESSARINE_AUTOGENNAMEDIALOG_H
#define TESSARINE_AUTOGENNAMEDIALOG_H

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

// The name generator's options: how many names, and for each of five parts
// whether it is random, one or two characters long, or a fixed text.
class AutoGenNameDialog : public QDialog
{
    Q_OBJECT

public:
    // The second argument has no effect.
    AutoGenNameDialog(QWidget *parent, int);

    void setType(int type);
    // Puts all parts on random; setType calls it when the type changes.
    void resetAll();

    int type() const;
    // The mode of part 0 to 4 (a NamePartMode).
    int partMode(int part) const;

signals:
    // Emitted by ok() with a mode and a text for each part; the text counts only where the mode is
    // fixed.
    void Ok(int firstPartType, const QString &str1, int secondPartType, const QString &str2,
            int thirdPartType, const QString &str3, int count, int type, int fourthPartType,
            const QString &str4, int fifthPartType, const QString &str5);

public slots:
    void ok();

    void randomCharFirstPartToggled(bool checked);
    void oneCharFirstPartToggled(bool checked);
    void twoCharFirstPartToggled(bool checked);
    void fixedCharFirstPartToggled(bool checked);
    void randomCharSecondPartToggled(bool checked);
    void oneCharSecondPartToggled(bool checked);
    void twoCharSecondPartToggled(bool checked);
    void fixedCharSecondPartToggled(bool checked);
    void randomCharThirdPartToggled(bool checked);
    void oneCharThirdPartToggled(bool checked);
    void twoCharThirdPartToggled(bool checked);
    void fixedCharThirdPartToggled(bool checked);
    void randomCharFourthPartToggled(bool checked);
    void oneCharFourthPartToggled(bool checked);
    void twoCharFourthPartToggled(bool checked);
    void fixedCharFourthPartToggled(bool checked);
    void randomCharFifthPartToggled(bool checked);
    void oneCharFifthPartToggled(bool checked);
    void twoCharFifthPartToggled(bool checked);
    void fixedCharFifthPartToggled(bool checked);

private:
    static constexpr int PartCount = 5;

    // Shared body of the twenty slots above; part must be 0 to 4, as it is not checked.
    void partToggled(int part, int mode, bool checked);

    int currentType = 0;
    // Holds the mode of the checked button in each part, filled by the constructor.
    int partModes[PartCount];
    QSpinBox *countSpinBox;
    QGroupBox *partGroupBoxes[PartCount];
    QRadioButton *randomRadioButtons[PartCount];
    QRadioButton *oneCharRadioButtons[PartCount];
    QRadioButton *twoCharRadioButtons[PartCount];
    QRadioButton *fixedRadioButtons[PartCount];
    QLineEdit *fixedLineEdits[PartCount];
};

#endif
