#ifndef TESSARINE_MAINWINDOW_H
#define TESSARINE_MAINWINDOW_H

#include "generation/generationdriver.h"

#include <QList>
#include <QMainWindow>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <memory>

class QTextBlockUserData;

// The hub of the program: owns every subsystem's widgets and slots.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Generation engine
public:
    // Template of the next run, relative to the program's folder.
    QString autoGenTemplateFile;
    // The cursor handler follows generated paragraphs only while this is true.
    bool cursorTrackingEnabled = true;
    bool highlightAutoGenContent = false;
    QString highlightAutoGenContentColor;
    // The active document, the forms and the docks as generation sees them.
    GenerationHooks autoGenHooks;

    bool autoGenFinal(QString &out, const QString &file);
    QStringList splitContentByAtomTemplate(const QString &content) const;

public slots:
    void autoGenStart();
    void autoGenFinal();
    void setBlockUserData(QTextBlockUserData *userData);
    void setBlockUserData(const QString &fileName, const QModelIndex &index, const QList<int> &indexPath);

private:
    bool autoGenRun(QString &out, const QString &file, bool allowBatch);
    void showAutoGenError(const QString &text);
    // Set while the driver makes its runs.
    std::shared_ptr<GenerationReaderCache> autoGenReaderCache;
    // Generation engine end
};

#endif
