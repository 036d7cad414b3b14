/*
 * Builds the start menu: a fixed 995 by 692 panel centred in a maximised window, with ten area
 * tiles in two rows of five, four corner icons and a web-address bar. Each tile is a picture with
 * a caption bar, and clicking either one runs the area's slot. That slot looks up the area's
 * window by class name, shows it and hides the menu. Only the pictures take keyboard focus: Tab
 * walks them in a fixed order, the arrows go through moveByArrow, and one shared highlight frame
 * follows the focus. Closing the menu, like its exit icon, ends the whole program.
 */
#include "frmavvio.h"

#include "app/frminfo.h"
#include "app/frmsplash.h"
#include "app/helptexts.h"
#include "common/frmguida.h"
#include "installsettings.h"
#include "platform/art.h"
#include "platform/misc.h"
#include "platform/modal.h"
#include "platform/ui.h"
#include "platform/windowregistry.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace {
// Places a clickable picture at a fixed position inside parent, which owns it; the object name
// lets it be found by name.
ClickableLabel *clickable(QWidget *parent, const char *name, const QPixmap &pm, QRect geometry) {
    auto *l = new ClickableLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setPixmap(pm);
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(geometry);
    return l;
}
}  // namespace

TfrmAvvio::TfrmAvvio(QWidget *parent) : QWidget(parent) {
    setWindowTitle(ui::captionPrefix);
    // The minimum of 1016 by 713 leaves 21 pixels around the 995 by 692 panel, which the grid
    // layout keeps centred in any larger window.
    resize(1016, 713);
    setMinimumSize(1016, 713);
    art::setGradientBackground(this, art::palette::menuTop);

    panContainer = new QFrame(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panContainer->setFixedSize(995, 692);
    auto *outer = new QGridLayout(this);
    outer->addWidget(panContainer, 0, 0, Qt::AlignCenter);
    // Created before the pictures, the background frame is the lowest sibling, so everything added
    // later is drawn over it.
    shpSfondo = new QFrame(panContainer);
    shpSfondo->setObjectName(QStringLiteral("shpSfondo"));
    shpSfondo->setGeometry(0, 0, 995, 692);
    shpSfondo->setStyleSheet(art::palette::panelStyle(QStringLiteral("shpSfondo"), Qt::white, 10));

    icoLogo = ui::picture(panContainer, "icoLogo", art::logoBanner(QSize(420, 90)), QRect(287, 18, 420, 90));
    icoTitolo = ui::picture(panContainer, "icoTitolo", QPixmap(), QRect(287, 18, 0, 0));
    imgSottotitolo = ui::picture(
        panContainer, "imgSottotitolo",
        art::webBar(QSize(700, 30), QStringLiteral("Gestione di palestre, centri fitness e associazioni sportive")),
        QRect(147, 112, 700, 30));
    icoVersione =
        ui::picture(panContainer, "icoVersione", art::wordButton(QStringLiteral("v 3.0"), art::crimson, QSize(70, 26)),
                    QRect(760, 50, 70, 26));

    // Each row ties an area to the two member pointers it fills, their object names, its caption
    // word, its artwork and the slot both widgets trigger.
    struct AreaDef {
        ClickableLabel **img, **btn;
        const char *imgName, *btnName, *word;
        art::Area area;
        void (TfrmAvvio::*slot)();
    };
    const AreaDef areas[] = {
        {&imgIscritti, &btnIscritti, "imgIscritti", "btnIscritti", "ISCRITTI", art::Area::Iscritti,
         &TfrmAvvio::imgIscrittiClick},
        {&imgTessere, &btnTessere, "imgTessere", "btnTessere", "TESSERE", art::Area::Tessere,
         &TfrmAvvio::imgTessereClick},
        {&imgAbbonamenti, &btnAbbonamenti, "imgAbbonamenti", "btnAbbonamenti", "ABBONAMENTI", art::Area::Abbonamenti,
         &TfrmAvvio::imgAbbonamentiClick},
        {&imgIngressi, &btnIngressi, "imgIngressi", "btnIngressi", "INGRESSI", art::Area::Ingressi,
         &TfrmAvvio::imgIngressiClick},
        {&imgScadenze, &btnScadenze, "imgScadenze", "btnScadenze", "SCADENZE", art::Area::Scadenze,
         &TfrmAvvio::imgScadenzeClick},
        {&imgIstruttori, &btnIstruttori, "imgIstruttori", "btnIstruttori", "ISTRUTTORI", art::Area::Istruttori,
         &TfrmAvvio::imgIstruttoriClick},
        {&imgCorsi, &btnCorsi, "imgCorsi", "btnCorsi", "CORSI", art::Area::Corsi, &TfrmAvvio::imgCorsiClick},
        {&imgAllenamenti, &btnAllenamenti, "imgAllenamenti", "btnAllenamenti", "ALLENAMENTI", art::Area::Allenamenti,
         &TfrmAvvio::imgAllenamentiClick},
        {&imgPreventivi, &btnPreventivi, "imgPreventivi", "btnPreventivi", "PREVENTIVI", art::Area::Preventivi,
         &TfrmAvvio::imgPreventiviClick},
        {&imgRicevute, &btnRicevute, "imgRicevute", "btnRicevute", "RICEVUTE", art::Area::Ricevute,
         &TfrmAvvio::imgRicevuteClick},
    };
    for (int i = 0; i < 10; ++i) {
        const AreaDef &a = areas[i];
        const int row = i / 5, col = i % 5;
        // Tile i goes in row i / 5 and column i % 5, 190 pixels apart across and 230 down; for i =
        // 7 that is x = 407, y = 395, so the picture sits at (412, 395) and its caption bar at
        // (407, 565).
        const int x = 27 + col * 190, y = 165 + row * 230;
        // Colours alternate along each row and from row to row.
        const QColor colour = (i % 2 == 0) ? art::blue : art::orange;
        *a.img =
            clickable(panContainer, a.imgName, art::areaPicture(a.area, QSize(170, 160)), QRect(x + 5, y, 170, 160));
        *a.btn = clickable(panContainer, a.btnName, art::wordButton(QString::fromLatin1(a.word), colour),
                           QRect(x, y + 170, 180, 36));
        connect(*a.img, &ClickableLabel::clicked, this, a.slot);
        connect(*a.btn, &ClickableLabel::clicked, this, a.slot);
        // One stop per area for the keyboard: the picture, named by its
        // caption; the caption bar under it is that caption.
        const QString word = QString::fromLatin1(a.word);
        // "ISCRITTI" becomes "Iscritti": the first letter is kept and the rest is lowered.
        const QString name = word.left(1) + word.mid(1).toLower();
        (*a.img)->setAccessibleName(name);
        (*a.btn)->setAccessibleName(name);
        (*a.btn)->setFocusPolicy(Qt::NoFocus);
        // m_bars keeps each bar at the same index as its picture, so the focus code can cover a
        // tile's full extent.
        m_stops << *a.img;
        m_bars << *a.btn;
    }

    imgInfo = clickable(panContainer, "imgInfo", art::icon(art::Icon::Info, 40), QRect(16, 16, 44, 44));
    imgGuida = clickable(panContainer, "imgGuida", art::icon(art::Icon::Help, 40), QRect(935, 16, 44, 44));
    imgCopyright = clickable(panContainer, "imgCopyright", art::icon(art::Icon::Copyright, 40), QRect(16, 632, 44, 44));
    imgEsci = clickable(panContainer, "imgEsci", art::icon(art::Icon::Exit, 40), QRect(935, 632, 44, 44));
    imgSito = clickable(panContainer, "imgSito", art::webBar(QSize(700, 36), QString::fromUtf8(install::webAddress)),
                        QRect(147, 638, 700, 36));
    imgInfo->setToolTip(QStringLiteral("Informazioni"));
    imgGuida->setToolTip(QStringLiteral("Guida"));
    imgEsci->setToolTip(QStringLiteral("Esci"));
    imgCopyright->setAccessibleName(QStringLiteral("Copyright"));
    imgSito->setAccessibleName(QString::fromUtf8(install::webAddress));
    // Tab: the areas in reading order, then the corners and the web bar.
    m_stops << imgInfo << imgGuida << imgCopyright << imgSito << imgEsci;
    // Chains each stop to the next, so Tab runs from the first area to the exit icon in the order
    // listed.
    for (qsizetype i = 0; i + 1 < m_stops.size(); ++i)
        setTabOrder(m_stops[i], m_stops[i + 1]);
    // The focused area is marked as the focused field is elsewhere: a
    // highlight behind the picture and its caption bar.
    effArea = new QFrame(panContainer);
    effArea->setObjectName(QStringLiteral("effArea"));
    effArea->setStyleSheet(QStringLiteral("background: %1; border: 2px solid %2; border-radius: 10px;")
                               .arg(art::palette::focus.name(), art::palette::bar.name()));
    effArea->hide();
    for (qsizetype i = 0; i < m_stops.size(); ++i) {
        ClickableLabel *stop = m_stops[i];
        hooks::onKeyPress(stop, [this, stop](QKeyEvent *e) { return moveByArrow(stop, e->key()); });
        // For an area the highlight spans the picture and its caption bar; for a corner icon or
        // the web bar it spans that widget alone.
        const QRect area = i < kAreas ? stop->geometry().united(m_bars[i]->geometry()) : stop->geometry();
        // The highlight is reached through a guarded pointer: focus moves
        // while the window is being destroyed, after its own members.
        const QPointer<QFrame> highlight = effArea;
        hooks::onFocusIn(stop, [highlight, stop, area] {
            if (!highlight)
                return;
            // The frame reaches 7 pixels past the covered rectangle on each side and sits just
            // under the focused picture, so it shows around and behind it.
            highlight->setGeometry(area.adjusted(-7, -7, 7, 7));
            highlight->stackUnder(stop);
            highlight->show();
        });
        hooks::onFocusOut(stop, [highlight] {
            if (highlight)
                highlight->hide();
        });
    }
    connect(imgInfo, &ClickableLabel::clicked, this, &TfrmAvvio::imgInfoClick);
    connect(imgGuida, &ClickableLabel::clicked, this, &TfrmAvvio::imgGuidaClick);
    connect(imgCopyright, &ClickableLabel::clicked, this, &TfrmAvvio::imgCopyrightClick);
    connect(imgSito, &ClickableLabel::clicked, this, &TfrmAvvio::imgSitoClick);
    connect(imgEsci, &ClickableLabel::clicked, this, &TfrmAvvio::imgEsciClick);
    setWindowState(Qt::WindowMaximized);
}

bool TfrmAvvio::moveByArrow(ClickableLabel *from, int key) {
    // A sender that is not a stop gets index -1 and takes the nearest-tile branch.
    const qsizetype at = m_stops.indexOf(from);
    qsizetype to = -1;
    if (at >= 0 && at < kAreas) {
        // Across the row and on to the next one, as the tiles are read; up
        // and down the column, from one row to the other.
        switch (key) {
        // Left and Right wrap through all ten tiles in reading order: Left from 0 gives (0 + 9) %
        // 10 = 9, and Right from 4 gives 5, the first tile of the second row.
        case Qt::Key_Left: to = (at + kAreas - 1) % kAreas; break;
        case Qt::Key_Right: to = (at + 1) % kAreas; break;
        case Qt::Key_Up:
        // With two rows, adding five switches rows in the same column, so Up and Down do the same
        // thing: tile 2 goes to 7, and 7 goes back to (7 + 5) % 10 = 2.
        case Qt::Key_Down: to = (at + kAreasPerRow) % kAreas; break;
        default: return false;
        }
    } else {
        // From a picture around them, the arrows go to the nearest tile that
        // way (or the nearest at all); the pictures keep Tab.
        QPoint step;
        switch (key) {
        case Qt::Key_Left: step = {-1, 0}; break;
        case Qt::Key_Right: step = {1, 0}; break;
        case Qt::Key_Up: step = {0, -1}; break;
        case Qt::Key_Down: step = {0, 1}; break;
        default: return false;
        }
        const QPoint origin = from->geometry().center();
        qint64 best = -1;
        bool bestThatWay = false;
        // A tile whose centre lies the pressed way (positive dot product with the step) beats any
        // tile that does not; between two of the same kind, the smaller squared distance wins.
        // From the info icon, Right picks tile 0 as the nearest tile to the right, and Up, with no
        // tile above, falls back to the nearest one, again tile 0.
        for (qsizetype i = 0; i < kAreas; ++i) {
            const QPoint d = m_stops[i]->geometry().united(m_bars[i]->geometry()).center() - origin;
            const bool thatWay = d.x() * step.x() + d.y() * step.y() > 0;
            const qint64 distance = qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
            if (best < 0 || (thatWay && !bestThatWay) || (thatWay == bestThatWay && distance < best)) {
                to = i;
                best = distance;
                bestThatWay = thatWay;
            }
        }
    }
    // to is always set by this point: the tile branch sets it in its switch, and the other branch
    // sets it on the first loop pass because best starts below zero.
    m_stops[to]->setFocus(Qt::TabFocusReason);
    return true;
}

void TfrmAvvio::openArea(const char *windowClass) {
    QWidget *target = windows::find(QString::fromLatin1(windowClass));
    if (!target)
        return;
    // The area's window is shown before the menu hides, so neither is ever shown without the other
    // being visible first.
    target->show();
    hide();
}

// Each area's slot passes the class name of the window it opens, and the window is looked up at
// each click.
void TfrmAvvio::imgIscrittiClick() { openArea("TfrmIscritti"); }
void TfrmAvvio::imgTessereClick() { openArea("TfrmTessera"); }
void TfrmAvvio::imgAbbonamentiClick() { openArea("TfrmMenuAbbonamenti"); }
void TfrmAvvio::imgIngressiClick() { openArea("TfrmMenuIngressi"); }
void TfrmAvvio::imgScadenzeClick() { openArea("TfrmScadenzario"); }
void TfrmAvvio::imgIstruttoriClick() { openArea("TfrmIstruttori"); }
void TfrmAvvio::imgCorsiClick() { openArea("TfrmMenuCorsi"); }
void TfrmAvvio::imgAllenamentiClick() { openArea("TfrmMenuAllenamenti"); }
void TfrmAvvio::imgPreventiviClick() { openArea("TfrmMenuPreventivi"); }
void TfrmAvvio::imgRicevuteClick() { openArea("TfrmMenuRicevute"); }

// The dialog is built for each click, run modally and deleted once it returns, so every opening
// starts afresh.
void TfrmAvvio::imgInfoClick() {
    auto *w = new TfrmInfo(this);
    modal::exec(w);
    delete w;
}

void TfrmAvvio::imgCopyrightClick() {
    auto *w = new TfrmSplash(this);
    modal::exec(w);
    delete w;
}

void TfrmAvvio::imgGuidaClick() { TfrmGuida::showHelp(this, helpTitle(), helptexts::overview()); }

void TfrmAvvio::imgSitoClick() { TMisc::Open(QString::fromUtf8(install::webAddress)); }

void TfrmAvvio::imgEsciClick() { windows::terminate(); }

void TfrmAvvio::FormClose() { windows::terminate(); }

// Accepts the close, then ends the program as the exit icon does.
void TfrmAvvio::closeEvent(QCloseEvent *e) {
    e->accept();
    FormClose();
}
