/*
 * A chart window for one calendar year of an archive. It opens on a start page that asks for the
 * year. Apri reads that year's file into twelve monthly totals and swaps the start page for the
 * chart page. There the values are drawn as bars or a pie through a chartcanvas canvas, printed as
 * a picture of the chart panel, or left with Esci. The canvas takes its input from the members
 * m_values, m_hasValues and m_kind, which every draw reads through drawSeries(). FormShow resets
 * all of them on each show, so the window always restarts from the start page with an empty chart.
 */
#include "chartwindow.h"

#include "archive/years/yearprompt.h"
#include "common/frmguida.h"
#include "common/routines.h"
#include "dialogs/dialogkit.h"
#include "platform/accessibility.h"
#include "platform/art.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "platform/modal.h"
#include "platform/printer.h"
#include "platform/ui.h"
#include "platform/windowregistry.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QPainter>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <cmath>
#include <QVBoxLayout>

namespace {

const QColor kInk(0x1F, 0x3A, 0x5F);

// Converting to qint64 drops the fraction toward zero, so 12.9 reads "12" and -3.7 reads "-3" in
// the accessible description.
QString valueText(double v) { return QString::number(qint64(v)); }

// The text colour goes through the palette's WindowText role, so it holds without a style sheet;
// by default it is kInk.
QLabel *textLabel(QWidget *parent, const QString &name, const QString &text, const QFont &font,
                  const QColor &colour = kInk) {
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(font);
    l->setWordWrap(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    return l;
}

// The legend: its title, then the months with their colours in two rows of
// six, so that the longest title and the twelve names fit the chart's width.
QWidget *legend(QWidget *parent, const QString &title, QLabel **titleLabel) {
    auto *w = new QWidget(parent);
    w->setObjectName(QStringLiteral("panLegenda"));
    auto *row = new QHBoxLayout(w);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(10);
    *titleLabel = textLabel(w, QStringLiteral("lblLegenda"), title, ui::font(QStringLiteral("Verdana"), 9, true));
    (*titleLabel)->setWordWrap(false);
    auto *months = new QGridLayout;
    months->setHorizontalSpacing(6);
    months->setVerticalSpacing(2);
    for (int m = 0; m < 12; ++m) {
        auto *swatch = new QLabel(w);
        // The chips are named shpColore01 to shpColore12 from the zero-padded m + 1.
        swatch->setObjectName(QStringLiteral("shpColore%1").arg(m + 1, 2, 10, QLatin1Char('0')));
        swatch->setFixedSize(12, 12);
        // The chip says which month the colour stands for, and the colour.
        swatch->setAccessibleName(ChartWindow::monthLabels()[m]);
        swatch->setAccessibleDescription(ChartWindow::monthColourNames()[m]);
        swatch->setStyleSheet(QStringLiteral("background:%1;border:1px solid #555;")
                                  .arg(ChartWindow::monthColours()[std::size_t(m)].name()));
        auto *name = new QLabel(ChartWindow::monthLabels()[m], w);
        name->setFont(ui::font(QStringLiteral("Verdana"), 8));
        // Month m sits in row m / 6, with its chip in column 2 * (m % 6) and its name just right
        // of it. For example, m = 7 goes to row 1, chip in column 2 and name in column 3.
        months->addWidget(swatch, m / 6, 2 * (m % 6));
        months->addWidget(name, m / 6, 2 * (m % 6) + 1);
    }
    row->addStretch(1);
    row->addWidget(*titleLabel);
    row->addLayout(months);
    row->addStretch(1);
    return w;
}

// A chart is read as a chart (by its title, its values as description),
// not as an anonymous filler.
QAccessibleInterface *chartAccessible(const QString &key, QObject *o) {
    // The factory answers only for widgets whose class key is QChartView. Returning null for every
    // other key leaves those objects to Qt's other factories and its default interfaces.
    if (key == QLatin1String("QChartView") && o && o->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(o), QAccessible::Chart);
    return nullptr;
}

}  // namespace

// The list is indexed 0 to 11 throughout this file, so it must hold at least twelve names in
// calendar order.
const QStringList &ChartWindow::monthLabels() { return rtl::MonthNames(); }

const std::array<QColor, 12> &ChartWindow::monthColours() {
    // Index m is month m. The order must match monthColourNames(), because the legend pairs each
    // chip's colour with the name at the same index.
    static const std::array<QColor, 12> colours = {
        QColor::fromRgba(0xFFFF0000), QColor::fromRgba(0xFF0000FF), QColor::fromRgba(0xFFFFE4C4),
        QColor::fromRgba(0xFFFF00FF), QColor::fromRgba(0xFFC0DCC0), QColor::fromRgba(0xFFFFFF00),
        QColor::fromRgba(0xFF00FF00), QColor::fromRgba(0xFFC0C0C0), QColor::fromRgba(0xFFF0FBFF),
        QColor::fromRgba(0xFF87CEEB), QColor::fromRgba(0xFF800000), QColor::fromRgba(0xFF008000)};
    return colours;
}

const QStringList &ChartWindow::monthColourNames() {
    // The names are the spoken descriptions of the legend chips, in the same order as
    // monthColours().
    static const QStringList names = {
        QStringLiteral("rosso"),           QStringLiteral("blu"),          QStringLiteral("beige"),
        QStringLiteral("fucsia"),          QStringLiteral("verde salvia"), QStringLiteral("giallo"),
        QStringLiteral("verde brillante"), QStringLiteral("argento"),      QStringLiteral("bianco azzurro"),
        QStringLiteral("azzurro cielo"),   QStringLiteral("bordeaux"),     QStringLiteral("verde")};
    return names;
}

// Worked cases: "" or "  " gives 1; "3a" and " 3" give 1, since any non-digit does; "0005" is
// stripped to "5" and gives 5; "0" keeps its single character, converts to 0 and is clamped up to
// 1; "1234567" gives kMaxCopies.
int ChartWindow::copiesFrom(const QString &answer) {
    if (rtl::Trim(answer).isEmpty())
        return 1;
    // Blanks count as anything else that is not a digit: one copy.
    for (const QChar c : answer)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 1;
    QString digits = answer;
    // The loop always leaves at least one character, so an all-zero answer still converts to 0 and
    // never to an empty string.
    while (digits.size() > 1 && digits.front() == QLatin1Char('0'))
        digits.remove(0, 1);
    // More digits than a whole number holds is still "many".
    if (digits.size() > 6)
        return kMaxCopies;
    return std::clamp(digits.toInt(), 1, kMaxCopies);
}

// Worked case: highest 37 gives room 44.4 and wanted 8.88. Base stays 1, and step climbs 2, 5, 10
// while still below 8.88. Top is max(10, ceil(4.44) * 10) = 50, with steps of 10. Highest 0 (or a
// negative value, treated as 0) gives step 1 and top max(1, 0) = 1.
ChartWindow::Scale ChartWindow::scaleFor(double highest) {
    // About five steps up to a fifth above the tallest bar.
    const double room = std::max(highest, 0.0) * 1.2;
    const double wanted = room / 5;
    double base = 1;
    while (base * 10 <= wanted)
        base *= 10;
    double step = base;
    // Each multiplier is tried only while the step is still below wanted, so the step ends on the
    // first of base, 2×, 5× or 10× base that reaches it.
    for (double m : {2.0, 5.0, 10.0})
        if (step < wanted)
            step = base * m;
    // Top is the room rounded up to a whole number of steps, and never less than one step.
    return {std::max(step, std::ceil(room / step) * step), step};
}

ChartWindow::ChartWindow(Config config, QWidget *parent) : QWidget(parent), m_config(std::move(config)) {
    // The static local runs the comma expression once per process, so the accessible factory is
    // installed by the first chart window only.
    static const bool readAsChart = (QAccessible::installFactory(chartAccessible), true);
    Q_UNUSED(readAsChart);
    setWindowTitle(ui::caption(m_config.title));
    setMinimumSize(1016, 713);
    art::setGradientBackground(this, art::palette::windowTop);
    buildStartPage();
    buildChartPage();
    // Both pages share the same grid cell; only one of them is visible at a time.
    auto *outer = new QGridLayout(this);
    outer->addWidget(panAvvio, 0, 0, Qt::AlignCenter);
    outer->addWidget(panContainer, 0, 0, Qt::AlignCenter);
    panContainer->hide();
    // FormShow runs on every show, not only the first, so reopening the window starts over from
    // the start page.
    hooks::onShow(this, [this] { FormShow(); });
    setWindowState(Qt::WindowMaximized);
}

void ChartWindow::buildStartPage() {
    panAvvio = new QFrame(this);
    panAvvio->setObjectName(QStringLiteral("panAvvio"));
    a11y::markPage(panAvvio, QStringLiteral("pages"));
    panAvvio->setFixedSize(520, 230);
    panAvvio->setStyleSheet(art::palette::panelStyle(QStringLiteral("panAvvio"), Qt::white, 8));
    auto *heading = textLabel(panAvvio, QStringLiteral("lblIntestazione"), m_config.chartTitle,
                              ui::font(QStringLiteral("Verdana"), 14, true));
    lblAvvio = textLabel(panAvvio, QStringLiteral("lblAvvio"), QStringLiteral("Indicare l'anno solare e premere Apri."),
                         ui::font(QStringLiteral("Verdana"), 11));
    txtAnno = new QLineEdit(panAvvio);
    txtAnno->setObjectName(QStringLiteral("txtAnno"));
    txtAnno->setMaxLength(4);
    // Key filters do not stop pasted text.
    txtAnno->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtAnno));
    txtAnno->setFixedWidth(90);
    txtAnno->setFont(ui::font(QStringLiteral("Verdana"), 14, true));
    txtAnno->setAlignment(Qt::AlignCenter);
    txtAnno->setAccessibleName(QStringLiteral("Anno"));
    lblAvvio->setBuddy(txtAnno);
    hooks::onKeyPress(txtAnno, [this](QKeyEvent *e) { return txtAnnoKeyDown(e); });
    btnApri = new QPushButton(QStringLiteral("Apri"), panAvvio);
    btnApri->setObjectName(QStringLiteral("btnApri"));
    btnApri->setAutoDefault(true);
    connect(btnApri, &QPushButton::clicked, this, &ChartWindow::btnApriClick);
    imgGuida = ui::iconButton(panAvvio, QStringLiteral("imgGuida"), art::Icon::Help, QStringLiteral("Guida"));
    imgEsci = ui::iconButton(panAvvio, QStringLiteral("imgEsci"), art::Icon::Exit, QStringLiteral("Esci"));
    connect(imgGuida, &ClickableLabel::clicked, this, &ChartWindow::cmdGuidaClick);
    connect(imgEsci, &ClickableLabel::clicked, this, &ChartWindow::btnEsciClick);
    lblFile = new QLabel(panAvvio);
    lblFile->setObjectName(QStringLiteral("lblFile"));
    // This hidden label keeps the full path of the file the last Apri tried to read.
    lblFile->hide();

    auto *top = new QHBoxLayout;
    top->addWidget(heading, 1);
    top->addWidget(imgGuida);
    top->addWidget(imgEsci);
    auto *entry = new QHBoxLayout;
    entry->addStretch(1);
    entry->addWidget(txtAnno);
    entry->addWidget(btnApri);
    entry->addStretch(1);
    auto *column = new QVBoxLayout(panAvvio);
    column->setContentsMargins(20, 16, 20, 20);
    column->addLayout(top);
    column->addStretch(1);
    column->addWidget(lblAvvio);
    column->addLayout(entry);
    column->addStretch(1);
}

void ChartWindow::buildChartPage() {
    panContainer = new QFrame(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    a11y::markPage(panContainer, QStringLiteral("pages"));
    panContainer->setFixedSize(1000, 690);
    panContainer->setStyleSheet(art::palette::panelStyle(QStringLiteral("panContainer"), Qt::white, 8));

    // "solare." is a placeholder ending; btnApriClick replaces the whole text with the heading,
    // the year and a full stop.
    lblTitolo = textLabel(panContainer, QStringLiteral("lblTitolo"), m_config.heading + QStringLiteral("solare."),
                          ui::font(QStringLiteral("Verdana"), 13, true));
    lblRigo04 = textLabel(panContainer, QStringLiteral("lblRigo04"), m_config.description,
                          ui::font(QStringLiteral("Verdana"), 9));
    lblRigo05 = textLabel(
        panContainer, QStringLiteral("lblRigo05"),
        QStringLiteral(
            "Servirsi dei pulsanti in calce per visualizzare il tipo di grafico desiderato e per mandarlo in stampa."),
        ui::font(QStringLiteral("Verdana"), 9));

    // What is printed: the chart with its title, the legend and the foot.
    panGrafico = new QFrame(panContainer);
    panGrafico->setObjectName(QStringLiteral("panGrafico"));
    panGrafico->setStyleSheet(QStringLiteral("QFrame#panGrafico{background:white;border:1px solid #99AABB;}"));
    // The canvas view is a child of panGrafico, so it is part of what chartImage() renders and
    // prints.
    m_canvas = chartcanvas::make(panGrafico);
    ChartStats = m_canvas->view();
    ChartStats->setObjectName(QStringLiteral("ChartStats"));
    // Named by its title; its values are read as its description.
    ChartStats->setAccessibleName(m_config.chartTitle);
    ChartStats->setRenderHint(QPainter::Antialiasing);
    ChartStats->setFrameShape(QFrame::NoFrame);
    ChartStats->setBackgroundBrush(Qt::white);
    QWidget *legendRow = legend(panGrafico, m_config.legendTitle, &lblLegenda);
    lblPiede =
        textLabel(panGrafico, QStringLiteral("lblPiede"), m_config.foot, ui::font(QStringLiteral("Verdana"), 9, true));
    lblPiede->setAlignment(Qt::AlignCenter);
    auto *chartColumn = new QVBoxLayout(panGrafico);
    chartColumn->setContentsMargins(4, 4, 4, 6);
    chartColumn->addWidget(ChartStats, 1);
    chartColumn->addWidget(legendRow);
    chartColumn->addWidget(lblPiede);

    btnTorta = new QPushButton(QStringLiteral("Visualizza grafico a torta"), panContainer);
    btnTorta->setObjectName(QStringLiteral("btnTorta"));
    btnBarre = new QPushButton(QStringLiteral("Visualizza grafico a barre"), panContainer);
    btnBarre->setObjectName(QStringLiteral("btnBarre"));
    btnStampa = new QPushButton(QStringLiteral("Stampa grafico"), panContainer);
    btnStampa->setObjectName(QStringLiteral("btnStampa"));
    btnEsci = new QPushButton(QStringLiteral("Esci"), panContainer);
    btnEsci->setObjectName(QStringLiteral("btnEsci"));
    cmdGuida = ui::iconButton(panContainer, QStringLiteral("cmdGuida"), art::Icon::Help, QStringLiteral("Guida"));
    connect(btnTorta, &QPushButton::clicked, this, &ChartWindow::btnTortaClick);
    connect(btnBarre, &QPushButton::clicked, this, &ChartWindow::btnBarreClick);
    connect(btnStampa, &QPushButton::clicked, this, &ChartWindow::btnStampaClick);
    connect(btnEsci, &QPushButton::clicked, this, &ChartWindow::btnEsciClick);
    connect(cmdGuida, &ClickableLabel::clicked, this, &ChartWindow::cmdGuidaClick);

    panInfo = ui::hintLine(panContainer, m_config.readyHint);

    const QString m = m_config.measure;
    setHint(btnBarre,
            QStringLiteral("Visualizza le statistiche %1 sotto forma di grafico a barre tridimensionali.").arg(m));
    setHint(btnTorta,
            QStringLiteral("Visualizza le statistiche %1 sotto forma di grafico a torta tridimensionale.").arg(m));
    setHint(btnStampa, QStringLiteral("Stampa il grafico corrente."));
    setHint(btnEsci, QStringLiteral("Esci da questo ambiente di lavoro."));
    setHint(cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    // Entering the window or panel background empties the hint line, while each button's own
    // mouse-enter hook from setHint puts its sentence back.
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(panContainer)})
        hooks::onMouseEnter(w, [this] { panInfo->clear(); });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdGuida);
    buttons->addStretch(1);
    for (QPushButton *b : {btnTorta, btnBarre, btnStampa, btnEsci})
        buttons->addWidget(b);
    auto *column = new QVBoxLayout(panContainer);
    column->setContentsMargins(12, 10, 12, 8);
    column->setSpacing(4);
    column->addWidget(lblTitolo);
    column->addWidget(lblRigo04);
    column->addWidget(lblRigo05);
    column->addWidget(panGrafico, 1);
    column->addLayout(buttons);
    column->addWidget(panInfo);
}

// Each hint serves three readers: it is kept in m_hints, exposed as the accessible description,
// and shown in panInfo when the mouse enters the control. The sentence is captured by value for
// the hook.
void ChartWindow::setHint(QWidget *w, const QString &sentence) {
    m_hints.insert(w, sentence);
    w->setAccessibleDescription(sentence);
    hooks::onMouseEnter(w, [this, sentence] { panInfo->setText(sentence); });
}

QList<ChartWindow::Point> ChartWindow::points() const { return m_canvas->points(); }

// The text is each month's label and whole value, joined with ", ". It is empty before any year
// has been opened.
QString ChartWindow::valuesText() const {
    if (!m_hasValues)
        return {};
    QStringList parts;
    for (int m = 0; m < 12; ++m)
        parts << monthLabels()[m] + QLatin1Char(' ') + valueText(m_values[std::size_t(m)]);
    return parts.join(QStringLiteral(", "));
}

void ChartWindow::drawSeries() {
    // The drawing starts with no values and a 0–1 axis. Without values the canvas draws the chart
    // without a series.
    chartcanvas::Drawing drawing{m_config.chartTitle, ui::font(QStringLiteral("Verdana"), 14, true), {}, 1, 1};
    if (m_hasValues) {
        double top = 0;
        for (int m = 0; m < 12; ++m) {
            const double value = m_values[std::size_t(m)];
            drawing.values.append({monthLabels()[m], value, monthColours()[std::size_t(m)]});
            top = std::max(top, value);
        }
        // The axis is scaled to the highest monthly value, so the tallest bar always sits below
        // the top line.
        const Scale scale = scaleFor(top);
        drawing.top = scale.top;
        drawing.step = scale.step;
    }
    // Series1 is replaced on every draw. It is null when there are no values, or when the canvas
    // returns none.
    Series1 = m_canvas->draw(m_kind, drawing);
    // What the picture shows, for a screen reader.
    ChartStats->setAccessibleDescription(valuesText());
    if (Series1)
        Series1->setObjectName(QStringLiteral("Series1"));
}

// The panel is rendered at three times its size for print sharpness: a 900×500 panel becomes a
// 2700×1500 image.
QImage ChartWindow::chartImage() const {
    const qreal ratio = 3;
    QImage image(panGrafico->size() * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    // A freshly sized QImage holds uninitialised pixels, so it is filled white before the panel
    // paints over it.
    image.fill(Qt::white);
    panGrafico->render(&image);
    return image;
}

// ---- handlers -----------------------------------------------------------

void ChartWindow::FormShow() {
    // The year is padded to four digits so it fits the four-character field as a full year.
    txtAnno->setText(QString::number(sysclock::today().year()).rightJustified(4, QLatin1Char('0')));
    // The values are cleared and redrawn empty, so the previous year's chart is never visible
    // behind the new start page.
    m_hasValues = false;
    drawSeries();
    panContainer->hide();
    panAvvio->show();
    txtAnno->setFocus();
}

bool ChartWindow::txtAnnoKeyDown(QKeyEvent *e) { return dialogkit::digitFieldKeyDown(e, btnApri); }

void ChartWindow::btnApriClick() {
    // Nothing is done unless the prompt answers with a year.
    const std::optional<QString> typed = yearprompt::ask(txtAnno, this);
    if (!typed)
        return;
    const QString year = *typed;
    const QString file = progdir::file(year + m_config.extension);
    // The file label and the heading are set before the read. If the read fails, they already
    // carry the new year while the start page stays up.
    lblFile->setText(file);
    lblTitolo->setText(m_config.heading + year + QLatin1Char('.'));
    const auto totals = monthly::totals(file, m_config.source, year);
    // A file that cannot be read leaves the start page as it is.
    if (!totals)
        return;
    m_values = totals->values;
    m_hasValues = true;
    drawSeries();
    panAvvio->hide();
    panContainer->show();
}

void ChartWindow::btnBarreClick() {
    // The kind is kept in m_kind, so a later Apri draws with the last shape chosen.
    m_kind = Kind::Bars;
    drawSeries();
}

void ChartWindow::btnTortaClick() {
    m_kind = Kind::Pie;
    drawSeries();
}

void ChartWindow::btnStampaClick() {
    // Printing needs two confirmations: the yes/no question, then the copies dialog. Cancelling
    // either one prints nothing.
    if (!msg::question(QStringLiteral("Si vuole stampare il presente grafico statistico?"), this))
        return;
    QInputDialog ask(this);
    ask.setObjectName(QStringLiteral("dlgCopie"));
    ask.setWindowTitle(QStringLiteral("Numero copie da stampare"));
    ask.setLabelText(QStringLiteral("Copie:"));
    ask.setTextValue(QStringLiteral("1"));
    ui::fitCaption(&ask);
    if (modal::exec(&ask) != QDialog::Accepted)
        return;
    // Any answer is turned into a count between 1 and kMaxCopies by copiesFrom().
    const int copies = copiesFrom(ask.textValue());

    report::Page page(QStringLiteral("ChartStats"), QPageLayout::Landscape);
    page.title = m_config.chartTitle;
    // The printable area is the paper minus all four margins. The picture is stretched over that
    // whole area, with its origin at the top-left corner.
    const QSizeF area = page.paperSize() -
                        QSizeF(page.margins.left() + page.margins.right(), page.margins.top() + page.margins.bottom());
    page.add(report::Picture(QStringLiteral("imgGrafico"), QRectF(QPointF(0, 0), area)));
    page.setPicture(QStringLiteral("imgGrafico"), chartImage());
    printing::print(page, this, {copies, true, true});
}

void ChartWindow::btnEsciClick() { close(); }

void ChartWindow::cmdGuidaClick() { TfrmGuida::showHelp(this, m_config.helpTitle, m_config.helpText); }

void ChartWindow::closeEvent(QCloseEvent *e) {
    e->accept();
    // After the close is accepted, the window is hidden and the start menu is brought back in its
    // place.
    hide();
    windows::showStartMenu();
}
