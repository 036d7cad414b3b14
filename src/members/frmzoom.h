#pragma once
#include "platform/eventhooks.h"

#include <QDialog>
#include <QFrame>
#include <QImage>

// The member photo shown large in a maximized window; any click on the
// picture or around it closes the window.
class TfrmZoom : public QDialog {
    Q_OBJECT
public:
    explicit TfrmZoom(QWidget *owner = nullptr);

    // What the members window's zoom picture does: a new viewer owned by the
    // window with the picture on screen, shown modally and destroyed.
    static int Show(QWidget *owner, const QImage &picture);

    QFrame *panFoto;
    ClickableLabel *imgFoto;

    void setPicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }

public slots:
    void imgFotoClick();
    void panFotoClick();

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    // The picture as large as the window allows, proportions kept.
    void fitPicture();
    QImage m_picture;
};
