#pragma once
#include "archive/charts/chartcanvas.h"
#include "archive/charts/monthlytotals.h"
#include "platform/eventhooks.h"

#include <QColor>
#include <QFrame>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <array>
#include <memory>

class QGraphicsView;
class QKeyEvent;

// The monthly chart of one year's archive: the window asks for a year,
// reads that year's file (archive/charts/monthlytotals.h), draws twelve values as
// bars or pie with the month colours, and prints the chart. Each archive's
// chart is a small subclass that only passes its Config; the area's year
// menu shows it by class name.
class ChartWindow : public QWidget {
    Q_OBJECT
public:
    using Kind = chartcanvas::Kind;

    struct Config {
        QString title;           // caption " Trivanta 3.0 - " + title
        QString extension;       // of the year file, ".abb"
        monthly::Source source;  // record type, date field, amount field or count
        QString heading;         // lblTitolo: heading + year + "."
        QString chartTitle;
        QString legendTitle;
        QString foot;
        QString readyHint;    // panInfo at start
        QString description;  // lblRigo04
        QString measure;      // "degli incassi": the bars and pie hints name it
        QString helpTitle;
        QStringList helpText;
    };

    // One value of the series as drawn.
    using Point = chartcanvas::Point;

    static const QStringList &monthLabels();
    static const std::array<QColor, 12> &monthColours();
    // The colours' names, as a screen reader reads the legend.
    static const QStringList &monthColourNames();
    // Copies from the answer to "Copie:": a number of digits only, held
    // between one and kMaxCopies; an empty answer or one with anything but
    // digits (blanks included) is one copy.
    static int copiesFrom(const QString &answer);
    static constexpr int kMaxCopies = 99;
    // The value axis of the bars: from 0 to `top` in steps of `step`, a whole
    // 1, 2 or 5 times a power of ten, so every label is a distinct whole
    // number (counts and euro) and the tallest bar keeps room above it.
    struct Scale {
        double top = 1;
        double step = 1;
    };
    static Scale scaleFor(double highest);

    const Config &config() const { return m_config; }
    Kind kind() const { return m_kind; }
    // The series as it stands, in month order (empty before a year is opened).
    QList<Point> points() const;
    // The twelve values as text, "Gennaio 150, Febbraio 0, ..." (empty
    // before a year is opened): the chart's accessible description.
    QString valuesText() const;
    // The chart as printed.
    QImage chartImage() const;
    QString hintOf(QWidget *w) const { return m_hints.value(w); }

    // Start page.
    QFrame *panAvvio;
    QLabel *lblAvvio, *lblFile;
    QLineEdit *txtAnno;
    QPushButton *btnApri;
    ClickableLabel *imgGuida, *imgEsci;
    // Chart page.
    QFrame *panContainer;
    QLabel *lblTitolo, *lblRigo04, *lblRigo05, *lblLegenda, *lblPiede, *panInfo;
    QFrame *panGrafico;
    // The chart (a QChartView, from the charts module) and its series.
    QGraphicsView *ChartStats;
    QObject *Series1 = nullptr;
    QPushButton *btnTorta, *btnBarre, *btnStampa, *btnEsci;
    ClickableLabel *cmdGuida;

public slots:
    void FormShow();
    // True when the key is swallowed.
    bool txtAnnoKeyDown(QKeyEvent *e);
    void btnApriClick();
    void btnBarreClick();
    void btnTortaClick();
    void btnStampaClick();
    void btnEsciClick();
    void cmdGuidaClick();

protected:
    ChartWindow(Config config, QWidget *parent);
    void closeEvent(QCloseEvent *e) override;

private:
    void buildStartPage();
    void buildChartPage();
    void setHint(QWidget *w, const QString &sentence);
    // Draws the values as the current kind of series.
    void drawSeries();

    Config m_config;
    Kind m_kind = Kind::Bars;
    std::array<double, 12> m_values{};
    bool m_hasValues = false;
    std::unique_ptr<chartcanvas::Canvas> m_canvas;
    QHash<QWidget *, QString> m_hints;
};
