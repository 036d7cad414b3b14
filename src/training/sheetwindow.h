#pragma once
#include "archive/window/archivewindow.h"
#include "archive/years/yeartarget.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>

#include <array>
#include <functional>
#include <vector>

// What the courses and training-sheet windows share, driven by a
// description of each: a yearly archive of zero-terminated records kept
// untrimmed, three sections switched by their buttons (the shown one's tab
// in crimson), the save checks (name, start and end dates, the archive's
// year, the sheet's own required fields), the memo limits with their
// warnings, what is done just before writing (defaults, totals, muscle
// text), duplicate, and the toolbar's RTF, active-list, search and export
// buttons.
class SheetWindow : public ArchiveWindow, public YearTarget {
    Q_OBJECT
public:
    void openYear(const QString &year, const QString &filePath) override;

    // Hidden: the archive's year.
    QLabel *lblAnno = nullptr;
    QToolButton *cmdRTF = nullptr, *cmdAttivi = nullptr;
    // The three section buttons, their pictures and their tab rectangles.
    QPushButton *btnProgramma = nullptr, *btnPartecipanti = nullptr, *btnAttivita = nullptr;
    ClickableLabel *icoProgramma = nullptr, *icoPartecipanti = nullptr, *icoAttivita = nullptr;
    QFrame *bkgProgramma = nullptr, *bkgPartecipanti = nullptr, *bkgAttivita = nullptr;
    QFrame *panProgramma = nullptr, *panPartecipanti = nullptr, *panAttivita = nullptr;

    // The trimmed texts the RTF sheet writes, in its field order.
    virtual QStringList rtfValues() = 0;

public slots:
    // Opens the RTF export dialog with the sheet's tag.
    virtual void cmdRTFClick();
    virtual void cmdAttiviClick() = 0;
    // Show their section and focus its first field (also the pictures).
    void btnProgrammaClick();
    void btnPartecipantiClick();
    void btnAttivitaClick();

protected:
    struct Memo {
        QPlainTextEdit *memo;
        int limit;
        QString label;
    };
    struct Description {
        QString tag;  // "corsi" or "allenamenti"
        QWidget *name = nullptr;
        QString nameWarning;
        QWidget *start = nullptr, *end = nullptr;
        QString startWarning, endWarning;
        QString yearClosing;  // the archive-year warning's last sentence
        // Required after the year check, each with its warning.
        std::vector<std::pair<QWidget *, QString>> required;
        std::vector<Memo> memos;
        // Runs once the checks passed, before the record is built.
        std::function<void()> beforeWrite;
    };

    explicit SheetWindow(QWidget *parent = nullptr);

    // The standard toolbar with RTF and the active list; the three empty
    // section panels ("Programma", `participants` caption, "Attività").
    // `pairs`: caption-and-component pairs per line of each section.
    void setupSheet(Config config, const QString &participants, const QStringList &sectionHints,
                    const QString &activeHint, const std::array<int, 3> &pairs);
    form::Section &programma() { return *m_sections[0]; }
    form::Section &partecipanti() { return *m_sections[1]; }
    form::Section &attivita() { return *m_sections[2]; }
    // Binds the section buttons to their first fields; call after the form.
    void finishSections(QWidget *programmaFirst, QWidget *partecipantiFirst, QWidget *attivitaFirst);
    void describe(Description d) { m_description = std::move(d); }

    bool saveChecks() override;
    void duplicateClears() override;
    QWidget *firstField() const override { return m_description.name; }

    // The memos' texts counted as stored (each line break two characters).
    static int memoLength(const QPlainTextEdit *memo);

private:
    void paintTabs();

    Description m_description;
    form::Section *m_sections[3] = {};
    QString m_participants;
    QStringList m_sectionHints;
};
