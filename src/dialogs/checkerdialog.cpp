/*
 * Builds the shared window of the two code checkers and gives subclasses the two steps of a check.
 * The constructor lays out a grey container with an icon, the word-wrapped title, the code field
 * inside a gradient frame, and the two buttons. Each time the window is shown, it is centred and
 * the subclass's shown() runs. A check calls lengthAccepted() first and reportAndClose() only when
 * that returns true.
 */
#include "checkerdialog.h"

#include "dialogs/dialogkit.h"
#include "platform/eventhooks.h"
#include "platform/messages.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// Top colour of both the window's background gradient and the gradient frame around the code
// field.
const QColor kMidnightBlue(0x19, 0x19, 0x70);
}

CheckerDialog::CheckerDialog(QWidget *owner, const Names &names) : QDialog(owner) {
    // Centring runs on every show and before shown(), so the subclass works on a window that is
    // already placed.
    hooks::onShow(this, [this] {
        dialogkit::centreOnScreen(this);
        shown();
    });
    setObjectName(names.window);
    // The height is fixed at 254 for every checker; only the width comes from Names.
    dialogkit::setupWindow(this, names.caption, names.width, 254, kMidnightBlue);

    shpContainer = dialogkit::rect(this, QStringLiteral("shpContainer"), QColor(0xF3, 0xF1, 0xF1));
    imgLogo = new QLabel(shpContainer);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(32, 32));
    lblTitolo = dialogkit::label(shpContainer, QStringLiteral("lblTitolo"), names.title, QStringLiteral("Arial"), 12);
    lblTitolo->setWordWrap(true);

    m_shape = dialogkit::gradientRect(shpContainer, names.fieldShape, kMidnightBlue);
    m_field = new QLineEdit(m_shape);
    m_field->setObjectName(names.field);
    // The title says what to type: it names the field.
    m_field->setAccessibleName(names.title);
    QFont courier(QStringLiteral("Courier New"), 20);
    courier.setBold(true);
    courier.setStyleHint(QFont::Monospace);
    m_field->setFont(courier);
    m_field->setAlignment(Qt::AlignCenter);
    auto *shape = new QHBoxLayout(m_shape);
    shape->setContentsMargins(10, 8, 10, 8);
    shape->addWidget(m_field);

    btnChiudi = dialogkit::button(shpContainer, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    btnControlla = dialogkit::button(shpContainer, QStringLiteral("btnControlla"), QStringLiteral("Controlla"));

    auto *head = new QHBoxLayout;
    head->setSpacing(10);
    head->addWidget(imgLogo, 0, Qt::AlignTop);
    head->addWidget(lblTitolo, 1);
    auto *inner = new QVBoxLayout(shpContainer);
    inner->setContentsMargins(14, 12, 14, 12);
    inner->setSpacing(10);
    inner->addLayout(head);
    inner->addWidget(m_shape);
    inner->addStretch();
    inner->addLayout(dialogkit::buttonRow({btnChiudi, btnControlla}));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 12);
    outer->addWidget(shpContainer);
}

// Only an exact length passes. On a mismatch the warning comes first, and the focus then goes back
// to the field so the code can be corrected without closing.
bool CheckerDialog::lengthAccepted(const QString &code, int length, const QString &warning) {
    if (code.size() == length)
        return true;
    msg::warning(warning, this);
    m_field->setFocus();
    return false;
}

void CheckerDialog::reportAndClose(bool valid, const QString &validText, const QString &wrongText) {
    if (valid)
        msg::information(validText, this);
    else
        msg::warning(wrongText, this);
    // The dialog closes with accept() whatever the verdict, so a wrong code also ends it.
    accept();
}
