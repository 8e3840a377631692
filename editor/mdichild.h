#ifndef TESSARINE_MDICHILD_H
#define TESSARINE_MDICHILD_H

#include <QPoint>
#include <QString>
#include <QTextEdit>

class MainWindow;

// One open document: a rich-text editor with its file, encoding and saving.
class MdiChild : public QTextEdit
{
    Q_OBJECT

public:
    explicit MdiChild(MainWindow *mainWindow = nullptr, QWidget *parent = nullptr);

    void newFile();
    bool loadFile(const QString &fileName, const QString &enc);
    int save(bool manual);
    int saveAs();
    int saveFile(const QString &fileName, const bool temp);
    bool maybeSave();
    void setCurrentFile(const QString &fileName);
    QString userFriendlyCurrentFile() const;
    bool reloadFile(const QString &enc);
    void setEncoding(const QString &enc);
    void setCustomFont();
    void setLineSpacing();
    void toggleShowSymbol(bool on);
    void toggleHighlighter();
    // Word pop-ups of the marked word (a null word: the selection) at position.
    void newWordList(const QString &word, const QPoint &position);
    void magicLamp(const QString &word, const QPoint &position);

    static bool isTsLogFile(const QString &text);
    static QString str2LogStr(const QString &text);

    bool untitled = true;
    QString currentFile;
    QString encoding = QStringLiteral("GB18030");
    // Link target ("word#N") of the mark the pointer last rested on.
    QString anchor;
    bool writeByteOrderMark = true;

    // Numbers the untitled documents of the run; never reset.
    static int untitledSequenceNumber;

signals:
    void encodingChanged(QString encoding);

public slots:
    void changeBackground(QString colorFileName);
    void documentWasModified();
    void reloadFilePath(QString path);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The file content and the name of the codec it is written in.
    QByteArray documentBytes(bool rich, QString *usedEncoding) const;
    void setSubWindowIcon(const QString &fileName);
    void trackModification(bool on);

    bool m_trackingModification = false;
    bool m_changingLayout = false;
};

#endif
