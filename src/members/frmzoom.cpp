/*
 * A maximised black viewer for one picture. Show builds the dialog on the stack, sets the picture
 * and runs it modally. fitPicture scales the picture to the panel keeping its proportions and
 * centres it, and resizeEvent repeats this whenever the window size changes. A click on the
 * picture or on the black panel around it closes the dialog with accept.
 */
#include "frmzoom.h"

#include "platform/modal.h"

#include <QPixmap>

TfrmZoom::TfrmZoom(QWidget *owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmZoom"));
    setWindowTitle(QStringLiteral(" Fare clic sulla foto per chiudere questa finestra"));
    setWindowState(Qt::WindowMaximized);

    panFoto = new QFrame(this);
    panFoto->setObjectName(QStringLiteral("panFoto"));
    panFoto->setAutoFillBackground(true);
    QPalette pal = panFoto->palette();
    pal.setColor(QPalette::Window, Qt::black);
    panFoto->setPalette(pal);
    imgFoto = new ClickableLabel(panFoto);
    imgFoto->setObjectName(QStringLiteral("imgFoto"));
    imgFoto->setAlignment(Qt::AlignCenter);
    // A click on the photo closes the view.
    imgFoto->setAccessibleName(QStringLiteral("Chiudi"));
    imgFoto->setAccessibleDescription(QStringLiteral("Foto"));
    // Placed by hand: a layout would let the picture hold the window open.
    panFoto->setGeometry(rect());

    connect(imgFoto, &ClickableLabel::clicked, this, &TfrmZoom::imgFotoClick);
    // Clicks on the black area around the picture also close the dialog, through a mouse-release
    // hook on the panel.
    hooks::onMouseRelease(panFoto, [this] { panFotoClick(); });
}

int TfrmZoom::Show(QWidget *owner, const QImage &picture) {
    TfrmZoom dialog(owner);
    dialog.setPicture(picture);
    return modal::exec(&dialog);
}

void TfrmZoom::setPicture(const QImage &picture) {
    m_picture = picture;
    fitPicture();
}

void TfrmZoom::fitPicture() {
    if (m_picture.isNull()) {
        imgFoto->clear();
        return;
    }
    // For example, a 3000×2000 photo in a 1920×1000 panel is scaled by 0.5 to 1500×1000, and
    // centring places it 210 px from the left.
    const QImage shown = m_picture.scaled(panFoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    imgFoto->setPixmap(QPixmap::fromImage(shown));
    QRect r(QPoint(), shown.size());
    r.moveCenter(panFoto->rect().center());
    imgFoto->setGeometry(r);
}

void TfrmZoom::resizeEvent(QResizeEvent *e) {
    QDialog::resizeEvent(e);
    panFoto->setGeometry(rect());
    fitPicture();
}

void TfrmZoom::imgFotoClick() { accept(); }

void TfrmZoom::panFotoClick() { accept(); }
