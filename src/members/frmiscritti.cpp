#include "frmiscritti.h"

#include "archive/archivefiles.h"
#include "archive/exportdialog.h"
#include "archive/records.h"
#include "common/routines.h"
#include "common/texts.h"
#include "dialogs/callertags.h"
#include "dialogs/frmallegacartella.h"
#include "dialogs/frmcalendario.h"
#include "dialogs/frmcodfisc.h"
#include "dialogs/frmpartitaiva.h"
#include "members/frmanteprimaiscritto.h"
#include "members/frmexpanagrafica.h"
#include "members/frmimc.h"
#include "members/frmstampaiscritto.h"
#include "members/frmzoom.h"
#include "members/frmsospesi.h"
#include "members/frmtrovaanagrafica.h"
#include "members/iscrittihelp.h"
#include "members/memberpicker.h"
#include "members/membersummary.h"
#include "platform/art.h"
#include "platform/environment.h"
#include "platform/misc.h"
#include "platform/modal.h"
#include "platform/safefile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

// What differs between the five summary panels.
struct SummaryDef {
    const char *section;  // button caption and component suffix
    const char *title;
    const char *joiner;   // " di " / " da " before the member's name
    const char *tag;      // date-picker tags: tag + "_inizio" / "_fine"
    const char *sectionHint;
    const char *showHint;
    const char *lead;     // first two lines of the panel's explanation
    const char *where;
    art::Area picture;
};

const SummaryDef kSummaries[] = {
    {"Abbonamenti", "ABBONAMENTI SOTTOSCRITTI", " da ", "iscritti_abbonamenti",
     "Visualizza gli abbonamenti sottoscritti in un anno solare.",
     "Visualizza il riepilogo degli abbonamenti sottoscritti nell'intervallo di tempo selezionato.",
     "Questa sezione riepiloga gli abbonamenti sottoscritti dall'Iscritto.",
     "I nuovi abbonamenti si registrano nell'area ABBONAMENTI del menu iniziale.", art::Area::Abbonamenti},
    {"Ingressi", "INGRESSI EFFETTUATI", " da ", "iscritti_ingressi",
     "Visualizza gli ingressi in palestra registrati in un anno solare.",
     "Visualizza il riepilogo degli ingressi effettuati nell'intervallo di tempo selezionato.",
     "Questa sezione riepiloga gli ingressi in palestra effettuati dall'Iscritto.",
     "I nuovi ingressi si registrano nell'area INGRESSI del menu iniziale.", art::Area::Ingressi},
    {"Scadenze", "SCADENZE E APPUNTAMENTI", " di ", "iscritti_scadenze",
     "Visualizza le scadenze e gli appuntamenti registrati in un anno solare.",
     "Visualizza il riepilogo delle scadenze e degli appuntamenti relativo all'intervallo di tempo selezionato.",
     "Questa sezione riepiloga le scadenze e gli appuntamenti dell'Iscritto.",
     "Le nuove scadenze e i nuovi appuntamenti si registrano nell'area SCADENZE del menu iniziale.",
     art::Area::Scadenze},
    {"Corsi", "CORSI FREQUENTATI", " da ", "iscritti_corsi", "Visualizza i corsi frequentati in un anno solare.",
     "Visualizza il riepilogo dei corsi frequentati nell'intervallo di tempo selezionato.",
     "Questa sezione riepiloga i corsi frequentati dall'Iscritto.",
     "I nuovi corsi si registrano nell'area CORSI del menu iniziale.", art::Area::Corsi},
    {"Allenamenti", "SCHEDE ALLENAMENTO", " di ", "iscritti_allenamenti",
     "Visualizza le schede di allenamento utilizzate in un anno solare.",
     "Visualizza il riepilogo delle schede di allenamento relativo all'intervallo di tempo selezionato.",
     "Questa sezione riepiloga le schede di allenamento assegnate all'Iscritto.",
     "Le nuove schede si registrano nell'area ALLENAMENTI del menu iniziale.", art::Area::Allenamenti},
};

const QString kAntropometriaTitle = QStringLiteral("DATI ANTROPOMETRICI E ANAMNESTICI");
const QSize kPhotoSize(150, 185);
const QString kCheckHint = QStringLiteral("Controlla il codice fiscale.");
const QString kEmptyLine = texts::LFCR + texts::LFCR;

QString S(const char *utf8) { return QString::fromUtf8(utf8); }

QString trimmed(const QWidget *w) {
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return rtl::Trim(e->text());
    return {};
}

// Both texts are valid dates; true when `first` comes after `second`.
bool after(const QString &first, const QString &second) { return rtl::StrToDate(first) > rtl::StrToDate(second); }

// ---- pictures -----------------------------------------------------------

// The photo box's placeholder: a neutral head-and-shoulders silhouette.
QPixmap placeholderPicture(QSize size) {
    QPixmap pm(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, size.height());
    bg.setColorAt(0, QColor(0xF2, 0xF2, 0xF2));
    bg.setColorAt(1, QColor(0xD9, 0xD9, 0xD9));
    p.fillRect(pm.rect(), bg);
    const qreal w = size.width(), h = size.height();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xA8, 0xA8, 0xA8));
    p.drawEllipse(QPointF(w / 2, h * 0.38), w * 0.2, w * 0.23);
    QPainterPath body;
    body.moveTo(w * 0.1, h);
    body.cubicTo(w * 0.1, h * 0.66, w * 0.3, h * 0.62, w / 2, h * 0.62);
    body.cubicTo(w * 0.7, h * 0.62, w * 0.9, h * 0.66, w * 0.9, h);
    body.closeSubpath();
    p.drawPath(body);
    return pm;
}

// A small transparent picture drawn by `paint`.
template <class Paint>
QPixmap smallPicture(int size, Paint paint) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    paint(p, qreal(size));
    return pm;
}

// A red disc with a white cross (clear the photo).
QPixmap crossPicture(int size) {
    return smallPicture(size, [](QPainter &p, qreal s) {
        p.setBrush(art::crimson);
        p.drawEllipse(QRectF(1, 1, s - 2, s - 2));
        p.setPen(QPen(Qt::white, s * 0.12, Qt::SolidLine, Qt::RoundCap));
        const qreal a = s * 0.32, b = s * 0.68;
        p.drawLine(QPointF(a, a), QPointF(b, b));
        p.drawLine(QPointF(a, b), QPointF(b, a));
    });
}

// A heart on a soft tile (anthropometric and medical data).
QPixmap heartPicture(int size) {
    return smallPicture(size, [](QPainter &p, qreal s) {
        p.setBrush(art::orange.lighter(170));
        p.drawRoundedRect(QRectF(1, 1, s - 2, s - 2), s * 0.2, s * 0.2);
        QPainterPath heart;
        heart.moveTo(s * 0.5, s * 0.8);
        heart.cubicTo(s * 0.1, s * 0.52, s * 0.16, s * 0.2, s * 0.5, s * 0.36);
        heart.cubicTo(s * 0.84, s * 0.2, s * 0.9, s * 0.52, s * 0.5, s * 0.8);
        p.setBrush(art::crimson);
        p.drawPath(heart);
    });
}

}  // namespace

TfrmIscritti::TfrmIscritti(QWidget *parent) : ArchiveWindow(parent) {
    setObjectName(QStringLiteral("frmIscritti"));
    Config c;
    c.layout = &rec::TSchedaIscritto::layout();
    c.title = QStringLiteral("Archivio Iscritti");
    c.readyHint = QStringLiteral("Pronto per archiviare una nuova scheda...");
    c.helpTitle = QStringLiteral("Applicazione Archivio Iscritti.");
    c.helpText = iscritti::helpText();
    c.panelSize = QSize(990, 584);
    setupArchive(c, {Nuovo, Salva, Primo, Indietro, Avanti, Ultimo, Trova, Stampa, Anteprima, Esporta, File, Email,
                     Guida, Esci});
    buildToolbar();

    auto *grid = new QGridLayout(body());
    grid->setContentsMargins(0, 4, 0, 0);
    grid->setHorizontalSpacing(10);
    buildPhotoBox(grid);

    // The section buttons under the photo.
    auto *sections = new QVBoxLayout;
    sections->setSpacing(4);
    btnAnagrafica = sectionButton(sections, "Anagrafica", S("Anagrafica"), icoAnagrafica,
                                  art::areaPicture(art::Area::Tessere, QSize(32, 32)),
                                  S("Visualizza i dati anagrafici."));
    btnAntropometria = sectionButton(sections, "Antropometria", S("Antropometria"), icoAntropometria, heartPicture(32),
                                     S("Visualizza i dati antropometrici e anamnestici."));
    QPushButton **summaryButtons[] = {&btnAbbonamenti, &btnIngressi, &btnScadenze, &btnCorsi, &btnAllenamenti};
    ClickableLabel **summaryIcons[] = {&icoAbbonamenti, &icoIngressi, &icoScadenze, &icoCorsi, &icoAllenamenti};
    for (int k = 0; k < 5; ++k) {
        const SummaryDef &d = kSummaries[k];
        *summaryButtons[k] = sectionButton(sections, d.section, S(d.section), *summaryIcons[k],
                                           art::areaPicture(d.picture, QSize(32, 32)), S(d.sectionHint));
    }
    sections->addStretch(1);
    grid->addLayout(sections, 1, 0);

    buildAnagrafica();
    buildAntropometria();
    m_summaries[0] = buildSummary(Summary::Abbonamenti, txtCodFiscAbb, txtDataInizioAbb, txtDataFineAbb,
                                  impDataInizioAbb, impDataFineAbb, impCodFiscAbb, btnVisualizzaAbb);
    m_summaries[1] = buildSummary(Summary::Ingressi, txtCodFiscIng, txtDataInizioIng, txtDataFineIng,
                                  impDataInizioIng, impDataFineIng, impCodFiscIng, btnVisualizzaIng);
    m_summaries[2] = buildSummary(Summary::Scadenze, txtCodFiscSca, txtDataInizioSca, txtDataFineSca,
                                  impDataInizioSca, impDataFineSca, impCodFiscSca, btnVisualizzaSca);
    m_summaries[3] = buildSummary(Summary::Corsi, txtCodFiscCor, txtDataInizioCor, txtDataFineCor,
                                  impDataInizioCor, impDataFineCor, impCodFiscCor, btnVisualizzaCor);
    m_summaries[4] = buildSummary(Summary::Allenamenti, txtCodFiscAll, txtDataInizioAll, txtDataFineAll,
                                  impDataInizioAll, impDataFineAll, impCodFiscAll, btnVisualizzaAll);
    panAbbonamenti = m_summaries[0].panel;
    panIngressi = m_summaries[1].panel;
    panScadenze = m_summaries[2].panel;
    panCorsi = m_summaries[3].panel;
    panAllenamenti = m_summaries[4].panel;
    lblTitoloAbbonamenti = m_summaries[0].title;
    lblTitoloIngressi = m_summaries[1].title;
    lblTitoloScadenze = m_summaries[2].title;
    lblTitoloCorsi = m_summaries[3].title;
    lblTitoloAllenamenti = m_summaries[4].title;
    for (QFrame *pan : {panAnagrafica, panAntropometria, panAbbonamenti, panIngressi, panScadenze, panCorsi,
                        panAllenamenti})
        grid->addWidget(pan, 0, 1, 2, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);

    addSection(btnAnagrafica, icoAnagrafica, panAnagrafica, txtTesserato);
    addSection(btnAntropometria, icoAntropometria, panAntropometria, txtTaglia);
    for (int k = 0; k < 5; ++k) {
        const SummaryPanel &s = m_summaries[k];
        addSection(*summaryButtons[k], *summaryIcons[k], s.panel, s.codFisc);
        // A summary section starts with an empty interval.
        auto clearInterval = [s] {
            s.start->clear();
            s.end->clear();
        };
        connect(*summaryButtons[k], &QPushButton::clicked, this, clearInterval);
        connect(*summaryIcons[k], &ClickableLabel::clicked, this, clearInterval);
    }

    // Attachments, stored in the record like any field.
    QLabel **attachments[] = {&lblFile01, &lblFile02, &lblFile03, &lblDesc01, &lblDesc02, &lblDesc03};
    const char *attachmentNames[] = {"File01", "File02", "File03", "Desc01", "Desc02", "Desc03"};
    for (int i = 0; i < 6; ++i) {
        *attachments[i] = new QLabel(body());
        (*attachments[i])->setObjectName(QStringLiteral("lbl") + QLatin1String(attachmentNames[i]));
        (*attachments[i])->hide();
    }
    callertags::addAttachmentLabels(QStringLiteral("iscritti"), this, {lblFile01, lblFile02, lblFile03},
                                    {lblDesc01, lblDesc02, lblDesc03});

    bindFields();
    chainFields();
    txtTesseratoChange();

    // The member picker fills this window under the tag "iscritti".
    memberpicker::registerMemberWindowTags(this);
    connect(cmdTrova, &QToolButton::clicked, this, [this] { TfrmTrovaAnagrafica::Pick(this, QStringLiteral("iscritti")); });
    connect(cmdScadenze, &QToolButton::clicked, this, [this] { TfrmSospesi::Open(this); });
    connect(cmdEsporta, &QToolButton::clicked, this, [this] { ExportDialog::run<TfrmExpAnagrafica>(this); });
    connect(cmdStampa, &QToolButton::clicked, this, [this] { TfrmStampaIscritto::Open(this); });
    connect(cmdAnteprima, &QToolButton::clicked, this, [this] { TfrmAnteprimaIscritto::Open(this); });
    connect(btnCalcolaImc, &QPushButton::clicked, this, [this] { TfrmImc::Calculate(this); });
    connect(btnZoom, &ClickableLabel::clicked, this, [this] { TfrmZoom::Show(this, photo()); });
}

QString TfrmIscritti::filePath() const { return archivefiles::masterFile(archivefiles::Iscritti); }

// ---- building -------------------------------------------------------------

void TfrmIscritti::buildToolbar() {
    cmdScadenze = addToolbarButton(QStringLiteral("cmdScadenze"), QStringLiteral("Rinnovi"),
                                   QIcon(art::icon(art::Icon::Calendar, 32)),
                                   S("Visualizza l'elenco delle tessere in attesa di rinnovo."), cmdGuida);
    connect(cmdFile, &QToolButton::clicked, this, &TfrmIscritti::cmdFileClick);
    connect(cmdEmail, &QToolButton::clicked, this, &TfrmIscritti::cmdEmailClick);
}

void TfrmIscritti::buildPhotoBox(QGridLayout *grid) {
    shpFoto = new QFrame(body());
    shpFoto->setObjectName(QStringLiteral("shpFoto"));
    shpFoto->setStyleSheet(QStringLiteral("#shpFoto { background: #F4F8FC; border: 1px solid #9AB; border-radius: 6px; }"));
    shpFoto->setFixedWidth(kPhotoSize.width() + 30);
    clearsHint(shpFoto);
    auto *column = new QVBoxLayout(shpFoto);
    column->setContentsMargins(8, 8, 8, 6);
    column->setSpacing(6);

    imgFoto = new QLabel(shpFoto);
    imgFoto->setObjectName(QStringLiteral("imgFoto"));
    imgFoto->setFixedSize(kPhotoSize);
    imgFoto->setAlignment(Qt::AlignCenter);
    imgFoto->setStyleSheet(QStringLiteral("background: white; border: 1px solid #BBB;"));
    clearsHint(imgFoto);
    imgBianco = new QLabel(shpFoto);
    imgBianco->setObjectName(QStringLiteral("imgBianco"));
    imgBianco->setPixmap(placeholderPicture(kPhotoSize));
    imgBianco->hide();
    column->addWidget(imgFoto, 0, Qt::AlignHCenter);

    btnSfoglia = new QPushButton(QStringLiteral("Carica foto"), shpFoto);
    btnSfoglia->setObjectName(QStringLiteral("btnSfoglia"));
    setHint(btnSfoglia, S("Carica la foto dell'Iscritto."));
    connect(btnSfoglia, &QPushButton::clicked, this, &TfrmIscritti::btnSfogliaClick);
    btnZoom = new ClickableLabel(shpFoto);
    btnZoom->setObjectName(QStringLiteral("btnZoom"));
    btnZoom->setPixmap(art::icon(art::Icon::Search, 24));
    setHint(btnZoom, S("Visualizza la foto a tutto schermo."));
    btnCancFoto = new ClickableLabel(shpFoto);
    btnCancFoto->setObjectName(QStringLiteral("btnCancFoto"));
    btnCancFoto->setPixmap(crossPicture(24));
    setHint(btnCancFoto, S("Cancella la foto corrente."));
    connect(btnCancFoto, &ClickableLabel::clicked, this, &TfrmIscritti::btnCancFotoClick);
    auto *row = new QHBoxLayout;
    row->addWidget(btnSfoglia, 1);
    row->addWidget(btnZoom);
    row->addWidget(btnCancFoto);
    column->addLayout(row);
    grid->addWidget(shpFoto, 0, 0, Qt::AlignTop);
    showPlaceholder(PhotoState::None);
}

QPushButton *TfrmIscritti::sectionButton(QVBoxLayout *column, const char *name, const QString &caption,
                                         ClickableLabel *&icon, const QPixmap &picture, const QString &hint) {
    icon = new ClickableLabel(body());
    icon->setObjectName(QStringLiteral("ico") + QLatin1String(name));
    icon->setPixmap(picture);
    icon->setFixedSize(picture.size());
    auto *b = new QPushButton(caption, body());
    b->setObjectName(QStringLiteral("btn") + QLatin1String(name));
    b->setMinimumHeight(32);
    b->setFocusPolicy(Qt::NoFocus);
    setHint(b, hint);
    auto *row = new QHBoxLayout;
    row->addWidget(icon);
    row->addWidget(b, 1);
    column->addLayout(row);
    return b;
}

QFrame *TfrmIscritti::newPanel(const char *name, QLabel *&title) {
    auto *pan = new QFrame(body());
    pan->setObjectName(QStringLiteral("pan") + QLatin1String(name));
    pan->setStyleSheet(QStringLiteral("#pan%1 { background: #F4F8FC; border: 1px solid #9AB; border-radius: 6px; }")
                           .arg(QLatin1String(name)));
    title = new QLabel(pan);
    title->setObjectName(QStringLiteral("lblTitolo") + QLatin1String(name));
    title->setFont(QFont(QStringLiteral("Tahoma"), 10, QFont::Bold));
    title->setStyleSheet(QStringLiteral("background: #1F5FA8; color: white; padding: 3px 8px; border-radius: 4px;"));
    // A long name must not widen the panel: the title wraps instead.
    title->setWordWrap(true);
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
    clearsHint(title);
    auto *column = new QVBoxLayout(pan);
    column->setContentsMargins(10, 8, 10, 8);
    column->setSpacing(8);
    column->addWidget(title);
    return pan;
}

QLabel *TfrmIscritti::caption(QWidget *parent, const QString &text) {
    auto *l = new QLabel(text, parent);
    clearsHint(l);
    return l;
}

QLineEdit *TfrmIscritti::field(QWidget *parent, const QString &name, int fixedWidth) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    if (fixedWidth > 0)
        e->setFixedWidth(fixedWidth);
    return e;
}

void TfrmIscritti::place(QGridLayout *g, int row, int col, const QString &label, std::initializer_list<QWidget *> widgets,
                         int span) {
    Q_ASSERT(g->parentWidget());
    QLabel *l = caption(g->parentWidget(), label);
    // A long label takes two lines rather than widening its column.
    l->setWordWrap(label.size() > 26);
    g->addWidget(l, row, col);
    if (widgets.size() == 1) {
        QWidget *w = *widgets.begin();
        if (w->maximumWidth() < QWIDGETSIZE_MAX)
            g->addWidget(w, row, col + 1, 1, span, Qt::AlignLeft | Qt::AlignVCenter);
        else
            g->addWidget(w, row, col + 1, 1, span);
        return;
    }
    // Fields of fixed width keep it; a free one takes the rest of the cell.
    auto *box = new QHBoxLayout;
    box->setSpacing(6);
    bool stretches = false;
    for (QWidget *w : widgets) {
        const bool free = w->maximumWidth() == QWIDGETSIZE_MAX && qobject_cast<QLineEdit *>(w);
        box->addWidget(w, free ? 1 : 0);
        stretches = stretches || free;
    }
    if (!stretches)
        box->addStretch(1);
    g->addLayout(box, row, col + 1, 1, span);
}

ClickableLabel *TfrmIscritti::picture(QWidget *parent, const QString &name, const QPixmap &pm, const QString &hint) {
    auto *l = new ClickableLabel(parent);
    l->setObjectName(name);
    l->setPixmap(pm);
    l->setFixedSize(pm.size());
    setHint(l, hint);
    return l;
}

void TfrmIscritti::buildAnagrafica() {
    panAnagrafica = newPanel("Anagrafica", lblTitoloAnagrafica);
    lblTitoloAnagrafica->setText(QStringLiteral("DATI ANAGRAFICI"));
    QWidget *p = panAnagrafica;
    auto *column = static_cast<QVBoxLayout *>(p->layout());
    auto *g = new QGridLayout;
    column->addLayout(g);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(9);
    const int date = 96;
    txtTesserato = field(p, "txtTesserato");
    txtAttivita = field(p, "txtAttivita");
    txtNumTessera = field(p, "txtNumTessera", 130);
    txtDataRil = field(p, "txtDataRil", date);
    txtDataScade = field(p, "txtDataScade", date);
    txtDataNasc = field(p, "txtDataNasc", date);
    txtDataNasc->setAlignment(Qt::AlignCenter);
    txtComuneNasc = field(p, "txtComuneNasc");
    txtProvNasc = provinceCombo(p, QStringLiteral("txtProvNasc"));
    txtProvNasc->setFixedWidth(64);
    txtSesso = field(p, "txtSesso", 34);
    txtSesso->setAlignment(Qt::AlignCenter);
    txtComuneRes = field(p, "txtComuneRes");
    txtProvRes = provinceCombo(p, QStringLiteral("txtProvRes"));
    txtProvRes->setFixedWidth(64);
    txtCapRes = field(p, "txtCapRes", 64);
    txtIndirizzoRes = field(p, "txtIndirizzoRes");
    txtPreavviso = field(p, "txtPreavviso", 50);
    txtDocumento = field(p, "txtDocumento");
    txtTelCasa = field(p, "txtTelCasa");
    txtTelUff = field(p, "txtTelUff");
    txtTelCel = field(p, "txtTelCel");
    txtFax = field(p, "txtFax");
    txtRecapito = field(p, "txtRecapito");
    txtEmail = field(p, "txtEmail");
    txtCodFisc = field(p, "txtCodFisc", 150);
    txtPartitaIva = field(p, "txtPartitaIva", 110);
    txtProfessione = field(p, "txtProfessione");
    txtPagamenti = field(p, "txtPagamenti");
    txtNote = field(p, "txtNote");
    const QPixmap check = art::icon(art::Icon::Search, 22);
    cmdCodFisc = picture(p, QStringLiteral("cmdCodFisc"), check, kCheckHint);
    cmdPartitaIva = picture(p, QStringLiteral("cmdPartitaIva"), check, S("Controlla il numero di partita IVA."));
    connect(cmdCodFisc, &ClickableLabel::clicked, this, &TfrmIscritti::cmdCodFiscClick);
    connect(cmdPartitaIva, &ClickableLabel::clicked, this, &TfrmIscritti::cmdPartitaIvaClick);
    chkAnnullata = new QCheckBox(QStringLiteral("Tessera annullata"), p);
    chkAnnullata->setObjectName(QStringLiteral("chkAnnullata"));
    setHint(chkAnnullata, S("Contrassegna la tessera come annullata per escluderla dai risultati di ricerca."));
    btnEmail = new QPushButton(QStringLiteral("Invia avviso scadenza"), p);
    btnEmail->setObjectName(QStringLiteral("btnEmail"));
    btnEmail->setIcon(QIcon(art::icon(art::Icon::Envelope, 20)));
    setHint(btnEmail, S("Invia e-mail con avviso scadenza."));
    connect(btnEmail, &QPushButton::clicked, this, &TfrmIscritti::btnEmailClick);

    // Two label-and-field pairs per row, top to bottom along the Enter chain.
    int r = 0;
    place(g, r, 0, S("Cognome e nome Iscritto:"), {txtTesserato});
    place(g, r++, 2, S("Tessera n."), {txtNumTessera});
    place(g, r, 0, S("Attività o disciplina:"), {txtAttivita});
    place(g, r++, 2, S("Data rilascio:"), {txtDataRil});
    place(g, r, 0, S("Data di nascita:"), {txtDataNasc});
    place(g, r++, 2, S("Data scadenza:"), {txtDataScade});
    place(g, r, 0, S("Comune di nascita:"), {txtComuneNasc, caption(p, S("Prov.")), txtProvNasc});
    place(g, r++, 2, S("Sesso:"), {txtSesso});
    place(g, r, 0, S("Comune di residenza:"), {txtComuneRes, caption(p, S("Prov.")), txtProvRes});
    place(g, r++, 2, S("CAP:"), {txtCapRes});
    place(g, r, 0, S("Via e numero civico:"), {txtIndirizzoRes});
    place(g, r++, 2, S("Giorni preavviso:"), {txtPreavviso});
    place(g, r++, 0, S("Estremi documento di riconoscimento:"), {txtDocumento}, 3);
    place(g, r, 0, S("Tel. casa:"), {txtTelCasa});
    place(g, r++, 2, S("Tel. ufficio:"), {txtTelUff});
    place(g, r, 0, S("Tel. cellulare:"), {txtTelCel});
    place(g, r++, 2, S("Fax:"), {txtFax});
    place(g, r, 0, S("Recapito preferenziale:"), {txtRecapito});
    place(g, r++, 2, S("E-mail:"), {txtEmail});
    place(g, r, 0, S("Codice fiscale:"), {txtCodFisc, cmdCodFisc});
    place(g, r++, 2, S("Partita IVA:"), {txtPartitaIva, cmdPartitaIva});
    place(g, r++, 0, S("Professione:"), {txtProfessione});
    place(g, r++, 0, S("Pagamenti:"), {txtPagamenti}, 3);
    place(g, r++, 0, S("Note:"), {txtNote}, 3);
    auto *last = new QHBoxLayout;
    last->addWidget(chkAnnullata);
    last->addStretch(1);
    last->addWidget(btnEmail);
    g->addLayout(last, r++, 0, 1, 4);
    g->setColumnStretch(1, 3);
    g->setColumnStretch(3, 2);
    column->addStretch(1);
}

void TfrmIscritti::buildAntropometria() {
    panAntropometria = newPanel("Antropometria", lblTitoloAntropometria);
    QWidget *p = panAntropometria;
    auto *column = static_cast<QVBoxLayout *>(p->layout());
    auto *g = new QGridLayout;
    column->addLayout(g);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(12);
    btnCalcolaImc = new QPushButton(QStringLiteral("Calcola I.M.C."), p);
    btnCalcolaImc->setObjectName(QStringLiteral("btnCalcolaImc"));
    setHint(btnCalcolaImc, S("Calcola l'indice di massa corporea in base ai valori indicati."));

    // Two pairs per row, in the order of the Enter chain; 0 = free width.
    const int measure = 110, number = 70;
    const struct {
        const char *label;
        QLineEdit **member;
        const char *name;
        int width;
    } fields[] = {
        {"Taglia corporea:", &txtTaglia, "txtTaglia", 0},
        {"Giro vita:", &txtGirovita, "txtGirovita", measure},
        {"Fianchi:", &txtFianchi, "txtFianchi", measure},
        {"Frequenza cardiaca:", &txtFrequenza, "txtFrequenza", 0},
        {"Torace:", &txtTorace, "txtTorace", measure},
        {"Addome:", &txtAddome, "txtAddome", measure},
        {"Acutezza visiva in decimi:", &txtAcutezza, "txtAcutezza", 0},
        {"Braccio:", &txtBraccio, "txtBraccio", measure},
        {"Avambraccio:", &txtAvambraccio, "txtAvambraccio", measure},
        {"Patologie:", &txtPatologie, "txtPatologie", 0},
        {"Polso:", &txtPolso, "txtPolso", measure},
        {"Coscia:", &txtCoscia, "txtCoscia", measure},
        {"Medico di base:", &txtMedico, "txtMedico", 0},
        {"Polpaccio:", &txtPolpaccio, "txtPolpaccio", measure},
        {"Gruppo sanguigno:", &txtGruppo, "txtGruppo", measure},
        {"Terapie e farmaci assunti:", &txtTerapie, "txtTerapie", 0},
        {"Raccomandazioni mediche:", &txtRaccomandazioni, "txtRaccomandazioni", 0},
        {"Dieta seguita:", &txtDieta, "txtDieta", 0},
        {"Peso in kg:", &txtPeso, "txtPeso", number},
        {"Statura in cm:", &txtStatura, "txtStatura", number},
    };
    int i = 0;
    for (const auto &f : fields) {
        *f.member = field(p, f.name, f.width);
        place(g, i / 2, (i % 2) * 2, S(f.label), {*f.member});
        ++i;
    }
    txtImc = field(p, "txtImc", number);
    const int r = i / 2;
    place(g, r, 0, S("I.M.C.:"), {txtImc, btnCalcolaImc});
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    column->addStretch(1);
}

TfrmIscritti::SummaryPanel TfrmIscritti::buildSummary(Summary kind, QLineEdit *&codFisc, QLineEdit *&start,
                                                      QLineEdit *&end, ClickableLabel *&impStart,
                                                      ClickableLabel *&impEnd, ClickableLabel *&impCodFisc,
                                                      QPushButton *&show) {
    const int k = static_cast<int>(kind);
    const SummaryDef &d = kSummaries[k];
    const QString suffix = QLatin1String(d.section).left(3);
    QLabel *title = nullptr;
    QFrame *pan = newPanel(d.section, title);
    codFisc = field(pan, QStringLiteral("txtCodFisc") + suffix, 150);
    start = field(pan, QStringLiteral("txtDataInizio") + suffix, 96);
    end = field(pan, QStringLiteral("txtDataFine") + suffix, 96);
    const QPixmap calendar = art::icon(art::Icon::Calendar, 22);
    const QString importHint = QStringLiteral("Importa una data dal calendario.");
    impStart = picture(pan, QStringLiteral("impDataInizio") + suffix, calendar, importHint);
    impEnd = picture(pan, QStringLiteral("impDataFine") + suffix, calendar, importHint);
    impCodFisc = picture(pan, QStringLiteral("impCodFisc") + suffix, art::icon(art::Icon::Search, 22), kCheckHint);
    show = new QPushButton(QStringLiteral("Visualizza riepilogo"), pan);
    show->setObjectName(QStringLiteral("btnVisualizza") + suffix);
    show->setIcon(QIcon(art::icon(art::Icon::Sheet, 20)));
    setHint(show, S(d.showHint));

    auto *column = static_cast<QVBoxLayout *>(pan->layout());
    column->addSpacing(10);
    auto *top = new QHBoxLayout;
    column->addLayout(top);
    auto *g = new QGridLayout;
    top->addLayout(g, 1);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(10);
    place(g, 0, 0, S("Codice fiscale Iscritto:"), {codFisc, impCodFisc});
    place(g, 1, 0, S("Data inizio intervallo:"), {start, impStart});
    place(g, 2, 0, S("Data fine intervallo:"), {end, impEnd});
    g->addWidget(show, 3, 1, Qt::AlignLeft);
    g->setColumnStretch(1, 1);
    auto *text = caption(pan, S(d.lead) + QLatin1Char('\n') + S(d.where) + QLatin1Char('\n') +
                                  S("Per visualizzare il riepilogo indicare il codice fiscale dell'Iscritto\n"
                                    "e le date di inizio e di fine dell'intervallo di tempo da esaminare,\n"
                                    "che deve essere compreso all'interno dello stesso anno solare,\n"
                                    "quindi premere il pulsante \"Visualizza riepilogo\"."));
    text->setObjectName(QStringLiteral("lblSpiegazione") + suffix);
    text->setWordWrap(true);
    auto *decor = new QLabel(pan);
    decor->setObjectName(QStringLiteral("imgArea") + suffix);
    decor->setPixmap(art::areaPicture(d.picture, QSize(150, 150)));
    clearsHint(decor);
    top->addWidget(decor, 0, Qt::AlignTop);
    column->addSpacing(16);
    column->addWidget(text);
    column->addStretch(1);

    connect(impCodFisc, &ClickableLabel::clicked, this, [this, kind] { checkCode(kind); });
    connect(impStart, &ClickableLabel::clicked, this, [this, kind] { pickInterval(kind, false); });
    connect(impEnd, &ClickableLabel::clicked, this, [this, kind] { pickInterval(kind, true); });
    connect(show, &QPushButton::clicked, this, [this, kind] { showSummary(kind); });
    return {pan, title, codFisc, start, end};
}

void TfrmIscritti::bindFields() {
    const std::pair<QWidget *, const char *> free[] = {
        {txtTesserato, "Tesserato"}, {txtAttivita, "Attivita"}, {txtNumTessera, "NumTessera"},
        {txtDataNasc, "DataNasc"}, {txtComuneNasc, "ComuneNasc"}, {txtSesso, "Sesso"},
        {txtComuneRes, "ComuneRes"}, {txtCapRes, "CapRes"}, {txtIndirizzoRes, "IndirizzoRes"},
        {txtDocumento, "Documento"}, {txtTelCasa, "TelCasa"}, {txtTelUff, "TelUff"}, {txtTelCel, "TelCel"},
        {txtFax, "Fax"}, {txtRecapito, "Recapito"}, {txtProfessione, "Professione"},
        {txtPagamenti, "Pagamenti"}, {txtNote, "Note"}, {txtTaglia, "Taglia"}, {txtGirovita, "Girovita"},
        {txtFianchi, "Fianchi"}, {txtFrequenza, "Frequenza"}, {txtTorace, "Torace"}, {txtAddome, "Addome"},
        {txtAcutezza, "Acutezza"}, {txtBraccio, "Braccio"}, {txtAvambraccio, "Avambraccio"},
        {txtPatologie, "Patologie"}, {txtPolso, "Polso"}, {txtCoscia, "Coscia"}, {txtMedico, "Medico"},
        {txtPolpaccio, "Polpaccio"}, {txtGruppo, "Gruppo"}, {txtTerapie, "Terapie"},
        {txtRaccomandazioni, "Raccomandazioni"}, {txtDieta, "Dieta"}, {txtImc, "Imc"},
        {chkAnnullata, "Annullata"}, {lblFile01, "File01"}, {lblFile02, "File02"}, {lblFile03, "File03"},
        {lblDesc01, "Desc01"}, {lblDesc02, "Desc02"}, {lblDesc03, "Desc03"},
    };
    for (const auto &[control, name] : free)
        bind(control, QLatin1String(name));
    bind(txtDataRil, QStringLiteral("DataRil"), Entry::DatePicker, QStringLiteral("iscritti_dataril"));
    bind(txtDataScade, QStringLiteral("DataScade"), Entry::DatePicker, QStringLiteral("iscritti_datascade"));
    bind(txtProvNasc, QStringLiteral("ProvNasc"), Entry::Upper);
    bind(txtProvRes, QStringLiteral("ProvRes"), Entry::Upper);
    bind(txtPreavviso, QStringLiteral("Preavviso"), Entry::Digits);
    bind(txtEmail, QStringLiteral("Email"), Entry::Email);
    bind(txtCodFisc, QStringLiteral("CodFisc"), Entry::Upper);
    bind(txtPartitaIva, QStringLiteral("PartitaIva"), Entry::Digits);
    bind(txtPeso, QStringLiteral("Peso"), Entry::Digits);
    bind(txtStatura, QStringLiteral("Statura"), Entry::Digits);
    callertags::addDateField(QStringLiteral("iscritti_dataril"), txtDataRil);
    callertags::addDateField(QStringLiteral("iscritti_datascade"), txtDataScade);

    // The summary panels' fields are not part of the record.
    for (int k = 0; k < 5; ++k) {
        const SummaryPanel &s = m_summaries[k];
        const QString tag = S(kSummaries[k].tag);
        applyEntry(s.codFisc, Entry::Upper, 16);
        applyEntry(s.start, Entry::DatePicker, 10, tag + QStringLiteral("_inizio"));
        applyEntry(s.end, Entry::DatePicker, 10, tag + QStringLiteral("_fine"));
        callertags::addDateField(tag + QStringLiteral("_inizio"), s.start);
        callertags::addDateField(tag + QStringLiteral("_fine"), s.end);
    }
    connect(txtTesserato, &QLineEdit::textChanged, this, &TfrmIscritti::txtTesseratoChange);
    connect(txtCodFisc, &QLineEdit::textChanged, this, &TfrmIscritti::txtCodFiscChange);
}

void TfrmIscritti::chainFields() {
    chain({txtTesserato, txtAttivita, txtNumTessera, txtDataRil});
    chain({txtDataNasc, txtComuneNasc, txtProvNasc, txtSesso, txtComuneRes, txtProvRes, txtCapRes, txtIndirizzoRes,
           txtPreavviso, txtDocumento, txtTelCasa, txtTelUff, txtTelCel, txtFax, txtRecapito, txtEmail, txtCodFisc,
           txtPartitaIva, txtProfessione, txtPagamenti, txtNote},
          txtTesserato);
    chain({txtTaglia, txtGirovita, txtFianchi, txtFrequenza, txtTorace, txtAddome, txtAcutezza, txtBraccio,
           txtAvambraccio, txtPatologie, txtPolso, txtCoscia, txtMedico, txtPolpaccio, txtGruppo, txtTerapie,
           txtRaccomandazioni, txtDieta, txtPeso, txtStatura, txtImc},
          txtTaglia);
    for (const SummaryPanel &s : m_summaries)
        chain({s.codFisc, s.start});
}

// ---- record hooks ---------------------------------------------------------

void TfrmIscritti::newRecordDefaults() {
    txtDataRil->setText(rtl::DateToStr(sysclock::today()));
    txtPreavviso->setText(QStringLiteral("0"));
    showPlaceholder(PhotoState::None);
}

bool TfrmIscritti::saveChecks() {
    const QString needed = S("Attenzione: per salvare la scheda è necessario indicare ");
    const QString validDate =
        S(" non esiste.") + kEmptyLine + S("Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/aaaa.");
    const bool ok =
        requireText(txtTesserato, needed + S("il nome dell'Iscritto.")) &&
        requireText(txtDataRil, needed + S("la data di rilascio del tesserino.")) &&
        requireText(txtDataScade, needed + S("la data di scadenza del tesserino.")) &&
        requireDate(txtDataRil, S("Attenzione: la data di rilascio della tessera "), validDate) &&
        requireDate(txtDataScade, S("Attenzione: la data di scadenza della tessera "), validDate) &&
        (!after(trimmed(txtDataRil), trimmed(txtDataScade)) ||
         fail(msg::Kind::Plain,
              S("Attenzione: la data di scadenza (") + trimmed(txtDataScade) +
                  S(") non può essere anteriore a quella di rilascio della tessera (") + trimmed(txtDataRil) + S(").") +
                  kEmptyLine + S("Per poter salvare la scheda è necessario indicare un intervallo di tempo valido."),
              nullptr)) &&
        requireText(txtPreavviso, needed + S("i giorni di preavviso.")) &&
        requireText(txtCodFisc, needed + S("il codice fiscale dell'Iscritto."));
    if (!ok)
        showSection(panAnagrafica);
    return ok;
}

void TfrmIscritti::afterRead() {
    QImage picture;
    if (picture.load(photoFile()))
        setPhoto(picture, PhotoState::OnDisk);
    else
        showPlaceholder(QFile::exists(photoFile()) ? PhotoState::Unreadable : PhotoState::None);
}

void TfrmIscritti::afterSave() {
    QImage out;
    switch (m_photoState) {
    case PhotoState::OnDisk:
    case PhotoState::Unreadable:
        // The file of this position is the photo as read, or one we could
        // not read: either way it stays as it is.
        return;
    case PhotoState::Chosen:
        out = m_photo;
        break;
    case PhotoState::None:
    case PhotoState::Removed:
        // The placeholder replaces whatever file has this record's number.
        out = imgBianco->pixmap().toImage();
        break;
    }
    if (out.hasAlphaChannel()) {
        // JPEG has no transparency: flatten on white rather than black.
        QImage flat(out.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter(&flat).drawImage(0, 0, out);
        out = flat;
    }
    // Encoded whole before the file is touched, so a failure keeps the old one.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    if (buffer.open(QIODevice::WriteOnly) && out.save(&buffer, "JPG", 90) &&
        safefile::write(photoFile(), jpeg)) {
        if (m_photoState == PhotoState::Chosen)
            m_photoState = PhotoState::OnDisk;
        else
            m_photoState = PhotoState::None;
    } else {
        photoFileFailure(QStringLiteral("salvare"));
    }
}

void TfrmIscritti::photoFileFailure(const QString &action) {
    msg::warning(S("Attenzione: non è stato possibile ") + action + S(" la foto dell'Iscritto (file ") +
                     QDir::toNativeSeparators(photoFile()) + S(").") + kEmptyLine +
                     S("Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma."),
                 this);
}

// ---- photo ----------------------------------------------------------------

QString TfrmIscritti::photoFile() const { return progdir::file(rtl::Trim(lblPosizione->text()) + QStringLiteral(".jpg")); }

QImage TfrmIscritti::photo() const { return showsPlaceholder() ? imgBianco->pixmap().toImage() : m_photo; }

void TfrmIscritti::setPhoto(const QImage &picture, PhotoState state) {
    m_photo = picture;
    m_photoState = state;
    imgFoto->setPixmap(QPixmap::fromImage(picture).scaled(imgFoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TfrmIscritti::showPlaceholder(PhotoState state) {
    m_photo = QImage();
    m_photoState = state;
    imgFoto->setPixmap(imgBianco->pixmap());
}

void TfrmIscritti::btnSfogliaClick() {
    const QString file = modal::openFileName(this, S("Selezionare un file di immagine in formato Jpeg o Bitmap."), QString(),
                                             S("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"));
    if (file.isEmpty())
        return;
    // A file that cannot be read leaves the box as it was.
    QImage picture;
    if (picture.load(file))
        setPhoto(picture, PhotoState::Chosen);
}

void TfrmIscritti::btnCancFotoClick() { showPlaceholder(PhotoState::Removed); }

// ---- followers of the name and the fiscal code ------------------------------

void TfrmIscritti::txtTesseratoChange() {
    const QString name = rtl::Trim(rtl::DisplayUpperCase(txtTesserato->text()));
    auto titled = [&name](const QString &bare, const char *joiner) {
        return name.isEmpty() ? bare : bare + QLatin1String(joiner) + name;
    };
    lblTitoloAntropometria->setText(titled(kAntropometriaTitle, " di "));
    for (int k = 0; k < 5; ++k)
        m_summaries[k].title->setText(titled(S(kSummaries[k].title), kSummaries[k].joiner));
}

void TfrmIscritti::txtCodFiscChange() {
    const QString code = rtl::Trim(rtl::UpperCase(txtCodFisc->text()));
    for (const SummaryPanel &s : m_summaries)
        s.codFisc->setText(code);
}

// ---- dialogs and e-mail -----------------------------------------------------

void TfrmIscritti::cmdFileClick() { TfrmAllegaCartella::Edit(this, QStringLiteral("iscritti")); }

void TfrmIscritti::cmdCodFiscClick() { TfrmCodFisc::CheckField(this, txtCodFisc->text()); }

void TfrmIscritti::cmdPartitaIvaClick() { TfrmPartitaIva::CheckField(this, txtPartitaIva->text()); }

void TfrmIscritti::cmdEmailClick() {
    if (requireText(txtEmail, S("Attenzione: indicare l'indirizzo e-mail dell'Iscritto.")))
        TMisc::Open(TMisc::mailto(trimmed(txtEmail)));
}

void TfrmIscritti::btnEmailClick() {
    const QString needed = S("Attenzione: per inviare l'avviso è necessario indicare ");
    if (!requireText(txtTesserato, needed + S("cognome e nome dell'Iscritto.")) ||
        !requireText(txtNumTessera, needed + S("il numero della tessera.")) ||
        !requireText(txtDataRil, needed + S("la data di rilascio del tesserino.")) ||
        !requireText(txtDataScade, needed + S("la data di scadenza del tesserino.")) ||
        !requireText(txtEmail, needed + S("l'indirizzo e-mail dell'Iscritto.")))
        return;
    const QString body =
        S("Gentile Sig. ") + trimmed(txtTesserato) + S(", con la presente le ricordiamo che la sua tessera n. ") +
        trimmed(txtNumTessera) + S(", rilasciata in data ") + trimmed(txtDataRil) + S(" e con scadenza in data ") +
        trimmed(txtDataScade) +
        S(", ha bisogno di essere rinnovata. Pertanto, la preghiamo di recarsi con cortese sollecitudine presso i "
          "nostri uffici per provvedere al rinnovo. In attesa di un suo riscontro, le porgiamo cordiali saluti.");
    // mailto() encodes each part, so "&" or "#" in a name cannot cut the
    // message short.
    TMisc::Open(TMisc::mailto(trimmed(txtEmail), QStringLiteral("Rinnovo tessera"), body));
}

// ---- summary panels ---------------------------------------------------------

void TfrmIscritti::checkCode(Summary kind) { TfrmCodFisc::CheckField(this, summary(kind).codFisc->text()); }

void TfrmIscritti::pickInterval(Summary kind, bool end) {
    TfrmCalendario::Pick(this, S(kSummaries[static_cast<int>(kind)].tag) +
                                   (end ? QStringLiteral("_fine") : QStringLiteral("_inizio")));
}

void TfrmIscritti::showSummary(Summary kind) {
    const SummaryPanel &s = summary(kind);
    const QString start = trimmed(s.start), end = trimmed(s.end);
    const QString validDate = S(" non esiste.") + kEmptyLine + S("Per poter visualizzare il riepilogo è necessario indicare una data valida.");
    if (!requireText(s.codFisc, S("Attenzione: indicare il codice fiscale dell'Iscritto.") + kEmptyLine +
                                    S("Se il nominativo è in archivio, è possibile richiamarlo utilizzando il pulsante Trova.")) ||
        !requireText(s.start, S("Attenzione: indicare la data di inizio intervallo.")) ||
        !requireText(s.end, S("Attenzione: indicare la data di fine intervallo.")) ||
        !requireDate(s.start, S("Attenzione: la data "), S(" di inizio intervallo") + validDate) ||
        !requireDate(s.end, S("Attenzione: la data "), S(" di fine intervallo") + validDate))
        return;
    if (after(start, end)) {
        fail(msg::Kind::Plain,
             S("Attenzione: la data di fine intervallo (") + end +
                 S(") non può essere anteriore a quella di inizio intervallo (") + start + S(").") + kEmptyLine +
                 S("Per poter visualizzare il riepilogo è necessario indicare un intervallo di tempo valido."),
             nullptr);
        return;
    }
    // Each year has its own file.
    if (rtl::RightStr(start, 4) != rtl::RightStr(end, 4)) {
        fail(msg::Kind::Warning,
             S("Attenzione: l'intervallo di tempo deve essere selezionato all'interno dello stesso anno solare."),
             s.start);
        return;
    }
    openSummary(kind);
}

void TfrmIscritti::openSummary(Summary kind) {
    const std::unique_ptr<MemberSummary> dialog = MemberSummary::create(kind, this);
    // The year's file is read before the summary shows, so a file that
    // cannot be read is reported instead of an empty summary.
    if (!dialog->buildSummary()) {
        msg::message(S("Attenzione: il file di archivio non risulta accessibile."), this);
        return;
    }
    modal::exec(dialog.get());
}
