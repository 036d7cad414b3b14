#pragma once
#include "platform/eventhooks.h"

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

// The help window that every area fills with its own title and text.
class TfrmGuida : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget *parent = nullptr);

    // The calling pattern of every help button: a new window with the
    // owner, title and paragraphs set, shown modally, destroyed after.
    static void showHelp(QWidget *owner, const QString &title, const QStringList &paragraphs);
    // The paragraphs joined by CR LF CR LF.
    static QString joinParagraphs(const QStringList &paragraphs);

    QLabel *imgLogo, *lblTitolo;
    QPlainTextEdit *txtGuida;
    ClickableLabel *imgPDF, *lnkWeb;
    QPushButton *btnChiudi;

public slots:
    void lnkWebClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();
    void btnChiudiClick();
};

// Shared by the link texts of the help, information and splash windows:
// dark blue, orange while the mouse button is held.
void setLinkColour(QLabel *link, const QColor &colour);
void bindLink(ClickableLabel *link, QObject *receiver, std::function<void()> down, std::function<void()> up);
