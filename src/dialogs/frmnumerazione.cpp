#include "frmnumerazione.h"

#include "common/routines.h"
#include "dialogs/dialogkit.h"
#include "platform/eventhooks.h"
#include "platform/messages.h"
#include "platform/modal.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kCaption = QStringLiteral("Impostazione inizio numerazione");
// The start box, as its group box names it.
const QString kStartCaption = QStringLiteral("Inizia numerazione da");

// The characters an edit put in: `after` less what it kept of `before` at
// either end.
QString inserted(const QString &before, const QString &after) {
    const qsizetype most = std::min(before.size(), after.size());
    qsizetype head = 0, tail = 0;
    while (head < most && before[head] == after[head])
        ++head;
    while (tail < most - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return after.mid(head, after.size() - head - tail);
}

bool onlyDigits(const QString &text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// A white section with a picture on the left and lines of text beside it.
QFrame *section(QWidget *parent, const QString &name, QLabel *picture, std::initializer_list<QLabel *> lines) {
    QFrame *frame = dialogkit::rect(parent, name, Qt::white);
    auto *row = new QHBoxLayout(frame);
    row->setContentsMargins(10, 8, 10, 8);
    row->setSpacing(10);
    picture->setParent(frame);
    row->addWidget(picture, 0, Qt::AlignTop);
    auto *text = new QVBoxLayout;
    text->setSpacing(1);
    for (QLabel *l : lines) {
        l->setParent(frame);
        text->addWidget(l);
    }
    row->addLayout(text, 1);
    return frame;
}

QLabel *picture(const QString &name, const QPixmap &pixmap) {
    auto *l = new QLabel;
    l->setObjectName(name);
    l->setPixmap(pixmap);
    return l;
}

}  // namespace

TfrmNumerazione::TfrmNumerazione(QWidget *owner) : QDialog(owner) {
    hooks::onShow(this, [this] { FormShow(); });
    setObjectName(QStringLiteral("frmNumerazione"));
    dialogkit::setupWindow(this, kCaption, 420, 373, QColor(0x5F, 0x9E, 0xA0));

    const QString verdana = QStringLiteral("Verdana");
    const QString rows[] = {QStringLiteral("Utilizzare la presente funzione se si vuole"),
                            QStringLiteral("far partire la numerazione automatica dei"),
                            QStringLiteral("documenti da un numero superiore a 1."),
                            QStringLiteral("Attenzione: per sfruttare la numerazione"),
                            QStringLiteral("automatica bisogna premere il pulsante"),
                            QStringLiteral("Nuovo prima di compilare il documento.")};
    QLabel **rowLabels[] = {&lblRigo01, &lblRigo02, &lblRigo03, &lblRigo04, &lblRigo05, &lblRigo06};
    for (int i = 0; i < 6; ++i)
        *rowLabels[i] = dialogkit::label(nullptr, QStringLiteral("lblRigo%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                                         rows[i], verdana, 9);
    for (QLabel *l : {lblRigo04, lblRigo05, lblRigo06})
        l->setStyleSheet(QStringLiteral("color: #B22222;"));

    imgLogo =
        picture(QStringLiteral("imgLogo"), style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(32, 32));
    imgBullet01 = picture(QStringLiteral("imgBullet01"), style()->standardIcon(QStyle::SP_ArrowRight).pixmap(16, 16));
    imgBullet02 =
        picture(QStringLiteral("imgBullet02"), style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16));
    icoMano = picture(QStringLiteral("icoMano"), style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(16, 16));

    shpSezione01 = section(this, QStringLiteral("shpSezione01"), imgBullet01, {lblRigo01, lblRigo02, lblRigo03});
    static_cast<QHBoxLayout *>(shpSezione01->layout())->addWidget(imgLogo, 0, Qt::AlignTop);
    shpSezione02 = section(this, QStringLiteral("shpSezione02"), imgBullet02, {lblRigo04, lblRigo05, lblRigo06});

    grpNumerazione = new QGroupBox(QLatin1Char(' ') + kStartCaption + QStringLiteral(": "), this);
    grpNumerazione->setObjectName(QStringLiteral("grpNumerazione"));
    grpNumerazione->setFont(QFont(verdana, 9));
    effInizio = dialogkit::rect(grpNumerazione, QStringLiteral("effInizio"), QColor(Qt::yellow));
    effInizio->setFixedSize(128, 40);
    effInizio->hide();
    txtInizio = new QLineEdit(grpNumerazione);
    txtInizio->setObjectName(QStringLiteral("txtInizio"));
    QFont big(verdana, 12);
    big.setBold(true);
    txtInizio->setFont(big);
    txtInizio->setAlignment(Qt::AlignCenter);
    txtInizio->setFixedSize(116, 30);
    txtInizio->setText(QStringLiteral("1"));
    auto *grp = new QGridLayout(grpNumerazione);
    grp->setContentsMargins(10, 6, 10, 6);
    // The highlight and the edit share one cell; the edit is drawn on top.
    grp->addWidget(effInizio, 0, 0, Qt::AlignCenter);
    grp->addWidget(txtInizio, 0, 0, Qt::AlignCenter);
    grp->setRowMinimumHeight(0, 42);

    chkTipo = new QCheckBox(QStringLiteral("Indica l'anno solare dopo il numero progressivo del documento"));
    chkTipo->setObjectName(QStringLiteral("chkTipo"));
    QFont arial(QStringLiteral("Arial"), 8);
    arial.setBold(true);
    chkTipo->setFont(arial);
    shpTipo = dialogkit::rect(this, QStringLiteral("shpTipo"), Qt::white);
    auto *tipo = new QHBoxLayout(shpTipo);
    tipo->setContentsMargins(10, 6, 10, 6);
    icoMano->setParent(shpTipo);
    chkTipo->setParent(shpTipo);
    tipo->addWidget(icoMano);
    tipo->addWidget(chkTipo, 1);

    btnAnnulla = dialogkit::button(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnApplica = dialogkit::button(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"));
    lblMemory = dialogkit::memoryLabel(this);
    dialogkit::noDefaultButton(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(shpSezione01);
    layout->addWidget(shpSezione02);
    layout->addWidget(grpNumerazione);
    layout->addWidget(shpTipo);
    layout->addStretch();
    layout->addLayout(dialogkit::buttonRow({btnAnnulla, btnApplica}));

    hooks::onKeyPress(txtInizio, [this](QKeyEvent *e) { return txtInizioKeyDown(e); });
    hooks::onFocusIn(txtInizio, [this] { txtInizioEnter(); });
    hooks::onFocusOut(txtInizio, [this] { txtInizioExit(); });
    // Edited comes before changed: the text before the edit is still known.
    connect(txtInizio, &QLineEdit::textEdited, this, &TfrmNumerazione::txtInizioEdited);
    connect(txtInizio, &QLineEdit::textChanged, this, [this] { m_startText = txtInizio->text(); });
    m_startText = txtInizio->text();
    connect(btnApplica, &QPushButton::clicked, this, &TfrmNumerazione::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmNumerazione::btnAnnullaClick);
    FormCreate();
}

TfrmNumerazione::~TfrmNumerazione() {
    // Leaving the start box runs its exit handler, which writes the box and
    // the members: let it run now, while the dialog is whole, rather than
    // from the widgets' own teardown.
    txtInizio->clearFocus();
}

int TfrmNumerazione::Edit(QWidget *owner, numbering::Document doc) {
    TfrmNumerazione dialog(owner);
    dialog.setTag(numbering::tag(doc));
    dialog.setWindowTitle(kCaption + QLatin1Char(' ') + numbering::tag(doc));
    return modal::exec(&dialog);
}

void TfrmNumerazione::FormCreate() { txtInizio->setMaxLength(5); }

void TfrmNumerazione::FormShow() {
    if (const auto doc = numbering::fromTag(rtl::Trim(tag()))) {
        m_shown = numbering::read(*doc);
        if (const auto &settings = m_shown) {
            // The limit is for typing: a longer value edited by hand is shown
            // whole, so applying the dialog does not write it back cut short.
            if (settings->inizio.size() > txtInizio->maxLength())
                txtInizio->setMaxLength(int(settings->inizio.size()));
            txtInizio->setText(settings->inizio);
            // Untrimmed on purpose: only a flag written by this dialog ticks the box.
            chkTipo->setChecked(settings->annoSolare == numbering::kYes);
        } else {
            msg::error(numbering::settingsError(), this);
        }
    }
    if (rtl::Trim(txtInizio->text()).isEmpty())
        txtInizio->setText(QStringLiteral("1"));
    txtInizio->setFocus();
}

bool TfrmNumerazione::txtInizioKeyDown(QKeyEvent *e) {
    // Every paste key reaches the box: what it inserts is checked as it lands.
    if (e->matches(QKeySequence::Paste))
        return false;
    return dialogkit::digitFieldKeyDown(e, btnApplica);
}

void TfrmNumerazione::txtInizioEnter() { effInizio->show(); }

void TfrmNumerazione::txtInizioExit() {
    effInizio->hide();
    const QString t = rtl::Trim(txtInizio->text());
    if (t.isEmpty() || t.startsWith(QLatin1Char(',')) || t.endsWith(QLatin1Char(','))) {
        txtInizio->setText(QStringLiteral("1"));
        return;
    }
    const auto value = rtl::StrToFloat(t);
    txtInizio->setText(value ? rtl::FloatToStr(rtl::Rounder(*value, 0)) : QStringLiteral("1"));
}

void TfrmNumerazione::txtInizioEdited(const QString &text) {
    if (onlyDigits(inserted(m_startText, text)))
        return;
    // Put back before the warning: the box never holds the refused text.
    const int cursor = int(std::min(m_startText.size(), qsizetype(txtInizio->cursorPosition())));
    txtInizio->setText(m_startText);
    txtInizio->setCursorPosition(cursor);
    msg::warning(QStringLiteral("Attenzione: il campo \"") + kStartCaption +
                     QStringLiteral("\" accetta soltanto cifre: il testo incollato non è stato inserito."),
                 this);
    txtInizio->setFocus();
}

void TfrmNumerazione::btnApplicaClick() {
    // Text the settings file cannot hold that reached the box some other way
    // than typing or pasting is named too, rather than turned into "1".
    if (!dialogkit::storable(this, {{txtInizio, kStartCaption}}))
        return;
    // Leaving the field normalises it; do it here too, so the value written
    // is a number however the button was reached.
    txtInizioExit();
    if (const auto doc = numbering::fromTag(rtl::Trim(tag()))) {
        const numbering::Settings settings{rtl::Trim(txtInizio->text()),
                                           chkTipo->isChecked() ? numbering::kYes : numbering::kNo};
        // Only what was changed here: another copy may have changed the rest.
        if (!numbering::write(*doc, m_shown, settings)) {
            msg::error(numbering::settingsError(), this);
            return;
        }
    }
    accept();
}

void TfrmNumerazione::btnAnnullaClick() { reject(); }

void TfrmNumerazione::setTag(const QString &tag) {
    m_tag = tag;
    lblMemory->setText(tag);
}
