#ifndef TESSARINE_LOGTAB_H
#define TESSARINE_LOGTAB_H

#include "preferences/preferencespage.h"

class QComboBox;
class QLineEdit;
class QPushButton;

// The page "日志": where the log goes, its lowest level, and its folder.
class LogTab : public PreferencesPage
{
    Q_OBJECT

public:
    explicit LogTab(QWidget *parent = nullptr);

    void readSettings() override;
    QStringList restartKeys() const override;

public slots:
    void openLogDir() const;

protected:
    QVector<Value> values() const override;

private:
    QComboBox *outputComboBox;
    QComboBox *levelComboBox;
    QLineEdit *folderLineEdit;
    QPushButton *openFolderPushButton;
};

#endif
