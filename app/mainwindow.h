#ifndef TESSARINE_MAINWINDOW_H
#define TESSARINE_MAINWINDOW_H

#include <QMainWindow>

// The hub of the program: owns every subsystem's widgets and slots.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;
};

#endif
