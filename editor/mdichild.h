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
    // The last read put replacement characters for bytes it could not decode,
    // so writing over the file would lose them: a save asks first.
    bool unreadableCharacters = false;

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
    // The document's characters as they are, one "\n" per line end.
    QString documentCharacters() const;
    // A copy of the document in the system's temporary folder.
    int writeKeptCopy();
    // The real save; a failure is told in a box or, for automatic saves, in
    // the status bar.
    int writeDocument(const QString &fileName, bool reportInBox);
    // Saves over currentFile, asking first when that would lose bytes that
    // were not read.
    int saveOverCurrentFile();
    // A passing message in the main window's status bar.
    void showNotice(const QString &text);
    void setSubWindowIcon(const QString &fileName);
    void trackModification(bool on);

    bool m_trackingModification = false;
    bool m_changingLayout = false;
    // The automatic save said once why it keeps a copy only.
    bool m_keptCopyNoticeShown = false;
};

#endif
