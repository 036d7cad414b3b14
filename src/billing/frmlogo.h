#pragma once
#include "platform/eventhooks.h"

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>

// The issuing company's logo for quotes and receipts: "Logo.bmp" in the
// program folder, always written as a bitmap at the picture's own size.
class TfrmLogo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmLogo(QWidget *owner = nullptr);

    // Creates the dialog owned by `owner`, shows it modally, destroys it.
    static int Open(QWidget *owner);
    // "Logo.bmp" in the program folder.
    static QString logoPath();
    // The euro sign shown (and printed) when there is no usable logo.
    static QImage defaultPicture();
    // What quotes and receipts print: the logo file's picture, or the
    // default one when the file is missing or unreadable.
    static QImage documentLogo() { return loadOrDefault(logoPath()); }

    QLabel *imgTemp = nullptr, *imgBianco = nullptr, *imgLogo = nullptr;
    ClickableLabel *imgEuro = nullptr, *btnCancLogo = nullptr;
    QPushButton *btnApplica = nullptr, *btnAnnulla = nullptr, *btnSfoglia = nullptr;

    // The picture on show, at its own size (what "Applica e chiudi" writes).
    const QImage &picture() const { return m_picture; }

public slots:
    void FormShow();
    void btnSfogliaClick();
    void imgEuroClick();
    void btnCancLogoClick();
    void btnApplicaClick();
    void btnAnnullaClick();

private:
    // `stored`: the picture is the logo file's own, or stands in for a file
    // that could not be loaded; "Applica e chiudi" then leaves the file as
    // it is.
    void setPicture(const QImage &image, bool stored = false);
    // The file's picture, or the default one when it cannot be read.
    static QImage loadOrDefault(const QString &path);

    QImage m_picture;
    bool m_stored = false;
};
