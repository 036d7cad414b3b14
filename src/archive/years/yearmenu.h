#pragma once
#include "platform/art.h"
#include "platform/eventhooks.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

// The small window between the start menu and a yearly area: it asks for
// a four-digit year (the current one by default), points the area's
// archive window at that year's file and, as it closes, shows the window
// the user chose: the archive, the area's second window (a chart, or the
// price list for quotes) or, without a choice, the start menu again.
//
// Each area's menu is its own class that only passes its Config; the
// windows it opens are looked up by class name, so the menu depends on none
// of them. The archive window receives the year through YearTarget
// (archive/years/yeartarget.h). A window not in the build leaves the menu open.
class YearMenu : public QWidget {
    Q_OBJECT
public:
    struct Config {
        QString caption;         // the menu's own caption
        art::Area picture;       // the area's picture
        QString information;     // lblInformazioni
        QString archiveHeading;  // intAnnoFatture
        QString extension;       // of the year file, ".abb"
        QString areaTag;         // lblMemory value that shows the archive
        QString archiveWindow;   // class name of the archive window
        QString captionPrefix;   // archive window caption = prefix + year
        QString secondHeading;   // intAnnoRiepStats
        QString secondTag;       // lblMemory value that shows the second window
        QString secondWindow;    // class name of the second window
        QString helpTitle;
        QStringList helpText;
    };

    const Config &config() const { return m_config; }

    QFrame *panContainer;
    QLabel *imgArea, *titAnnoFatture, *intAnnoFatture, *intAnnoRiepStats, *lblInformazioni, *lblMemory;
    // What closing it shows (startTag(), the area's or the second
    // window's tag), which lblMemory shows.
    void setTag(const QString &tag);
    const QString &tag() const { return m_tag; }
    QLineEdit *txtAnnoFatture;
    QPushButton *btnApriFatture, *btnApriRiepStats;
    ClickableLabel *imgGuida, *imgEsci;

    // The tag that means "no choice": show the start menu.
    static QString startTag() { return QStringLiteral("avvio"); }

public slots:
    void FormCreate();
    void FormShow();
    // True when the key is swallowed.
    bool txtAnnoFattureKeyDown(int key, const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void btnApriFattureClick();
    void btnApriRiepStatsClick();
    void imgEsciClick();
    void imgGuidaClick();
    // Shows the window named by lblMemory and hides the menu; false (menu
    // left open) for a tag that names none.
    bool FormClose();

protected:
    YearMenu(Config config, QWidget *parent);

    void closeEvent(QCloseEvent *e) override;

private:
    QString m_tag = startTag();
    Config m_config;
};
