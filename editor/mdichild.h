#ifndef TESSARINE_MDICHILD_H
#define TESSARINE_MDICHILD_H

#include <QFont>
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
    // Joins consecutive non-empty lines into paragraphs and indents each
    // paragraph by two spaces, as one undoable step.
    void autoFormat();
    // Shows the text at percent of the editor's base font size.
    void setZoom(int percent);
    int zoom() const { return m_zoomPercent; }
    // The zoom level steps on from percent (negative: out), within the bounds.
    static int zoomLevelAfter(int percent, int steps);
    static const int minimumZoom = 25;
    static const int maximumZoom = 1600;
    // Word pop-ups of the marked word (a null word: the selection) at position.
    void newWordList(const QString &word, const QPoint &position);
    void magicLamp(const QString &word, const QPoint &position);

    static bool isTsLogFile(const QString &text);
    // A background picture must be a readable image whose path can stand
    // quoted in a style sheet.
    static bool isUsableBackgroundPicture(const QString &path);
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
    void highlightCurrentLineAndParagraph();
    void reloadFilePath(QString path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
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
    // The font before zooming (unset: the application's), the zoom level and
    // the wheel turn not yet used for a zoom step.
    QFont m_customFont;
    int m_zoomPercent = 100;
    int m_wheelRemainder = 0;
    // The automatic save said once why it keeps a copy only.
    bool m_keptCopyNoticeShown = false;
};

#endif
