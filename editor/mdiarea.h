#ifndef TESSARINE_MDIAREA_H
#define TESSARINE_MDIAREA_H

#include <QMdiArea>

// The central document area; web-page sub-windows follow its size.
class MdiArea : public QMdiArea
{
    Q_OBJECT

public:
    explicit MdiArea(QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;
};

#endif
