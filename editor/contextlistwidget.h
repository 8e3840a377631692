#ifndef TESSARINE_CONTEXTLISTWIDGET_H
#define TESSARINE_CONTEXTLISTWIDGET_H

#include <QListWidget>

// The editor's pop-up list of candidates: hides when it loses the focus and
// moves itself back inside its parent when it would reach past an edge.
class ContextListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit ContextListWidget(QWidget *parent = nullptr);

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void showEvent(QShowEvent *event) override;
};

#endif
