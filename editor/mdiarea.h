#ifndef TESSARINE_MDIAREA_H
#define TESSARINE_MDIAREA_H

#include <QMdiArea>

// The central document area.
class MdiArea : public QMdiArea
{
    Q_OBJECT

public:
    explicit MdiArea(QWidget *parent = nullptr);

protected:
    // Fits a current web page sub-window and its page to the area.
    void resizeEvent(QResizeEvent *event) override;
};

#endif
