#ifndef TESSARINE_MAINWINDOW_H
#define TESSARINE_MAINWINDOW_H

#include <QMainWindow>
#include <QString>

class QAction;
class QListWidgetItem;
class QTabWidget;
class TemplateDialog;

// The hub of the program: owns every subsystem's widgets and slots.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Template page commands
public slots:
    int openTemplate(const QString &templateFileName = QString(), const QString &searchStr = QString(),
                     const int index = -1, const bool autoClose = false, const uint type = 1,
                     const bool create = false);
    void newTemplateParagraph(const QString &str = QString());
    void editTemplateParagraph();
    void removeTemplateParagraph();
    void newTemplateContent(const QString &_content = QString(), const QString &message = QString(),
                            bool interactive = true);
    void editTemplateContent(const QString &_content = QString(), const QString &message = QString());
    void removeTemplateContent();
    void autoGenFinal();

public:
    void setTemplateModified(const bool set, int index);
    bool warnReadOnlyTemplate();
    // The bottom tab widget "mainTabWidget" and the template page of its current tab.
    QTabWidget *templateTabWidget() const;
    TemplateDialog *currentTemplatePage() const;
    // The marked word under the active editor's pointer (its anchor), and
    // applying a content to it; both need the document editor.
    QString activeEditorAnchor() const;
    void applyContentToActiveEditor(QListWidgetItem *item, QAction *action);
    // End of template page commands
};

#endif
