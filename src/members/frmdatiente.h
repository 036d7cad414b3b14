#pragma once
#include "dialogs/callertags.h"
#include "dialogs/dialogkit.h"
#include "members/cardsettings.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <functional>
#include <vector>

// The card-header dialog: the organisation's name, two subtitle lines and
// the footer note, written on "Applica e chiudi" into the window its caller
// tag names.
class TfrmDatiEnte : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDatiEnte(QWidget *owner = nullptr);

    // A new dialog owned by `owner`, tagged and prefilled, shown modally.
    static int Open(QWidget *owner, const QString &tag, const cardsettings::Header &prefill);
    // The four header texts (name, two subtitles, note) with the captions
    // that name them, wherever they are shown.
    static std::vector<dialogkit::Field> fields(const std::array<QWidget *, 4> &controls);

    QFrame *shpHeader, *shpFooter, *shpCornice;
    QLabel *imgFoto, *lblIstruzioni, *lblMemory;
    // The caller tag it was opened with, which lblMemory shows.
    void setTag(const QString &tag);
    const QString &tag() const { return m_tag; }
    QLineEdit *txtAssociazione, *txtSottotitolo01, *txtSottotitolo02, *txtAnnotazioni;
    QFrame *effAssociazione, *effSottotitolo01, *effSottotitolo02, *effAnnotazioni;
    QPushButton *btnApplica, *btnAnnulla;

public slots:
    void FormShow();
    void btnApplicaClick();
    void btnAnnullaClick();

private:
    QString m_tag = QStringLiteral("lblMemory");  // the label's design text until a caller writes one
};

namespace frmdatiente {
// What a tag's window does with the header.
using Target = std::function<void(const cardsettings::Header &)>;
callertags::Registry<Target> &targets();
}  // namespace frmdatiente
