#pragma once
#include "archive/store/record.h"
#include "archive/store/records.h"
#include "common/routines.h"
#include "dialogs/callertags.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

// The picker dialogs that serve every area: the member picker, the
// instructor picker and the price-list line picker. A picker opened with a
// caller tag hands the chosen record and its 1-based number to what the
// tag's window registered, so no area includes another area's window:
//
//   // the window that answers a tag, in its constructor:
//   pickers::member().copyFields(tags::abbonamenti, this,
//       {{txtTesserato, "Tesserato"}, {txtCodFisc, "CodFisc"}});   // fields checked while compiling
//   pickers::member().add(tags::corsi, this, [this](int, const rec::Record &m) { ... });
//   // a caller, to open the picker:
//   pickers::member().open(this, tags::abbonamenti);
//   // the window table (app/windowtable.cpp), once at start:
//   pickers::member().setDialog(&TfrmTrovaAnagrafica::Pick);
//   // the dialog, on a choice:
//   if (auto target = pickers::member().find(tag)) (*target)(position, record);
namespace pickers {

using Target = std::function<void(int position, const rec::Record &chosen)>;
// Opens the picker owned by `owner` with caller tag `tag`, modally.
using Dialog = std::function<int(QWidget *owner, const QString &tag)>;

// Sets a control's text (line edit, editable combo, label or memo).
void setControlText(QWidget *control, const QString &text);

void reportMissingDialog(const QString &dialog);

// R: the record type the picker hands over.
template <class R>
class Picker : public callertags::Registry<Target> {
public:
    Picker(QString dialog, std::vector<callertags::Known> known)
        : callertags::Registry<Target>(std::move(dialog), std::move(known)) {}

    // The usual target: each control gets the trimmed text of its field.
    struct Copy {
        QWidget *control;
        rec::FieldOf<R> field;
    };
    bool copyFields(const QString &tag, QObject *owner, std::vector<Copy> copies) {
        return add(tag, owner, [copies = std::move(copies)](int, const rec::Record &chosen) {
            for (const Copy &c : copies)
                setControlText(c.control, rtl::Trim(chosen.text(c.field.index)));
        });
    }

    // The dialog that picks; set once by the window table.
    void setDialog(Dialog dialog) { m_open = std::move(dialog); }
    // Opens the dialog; 0 (reported) when the program has none.
    int open(QWidget *owner, const QString &tag) const {
        if (!m_open) {
            reportMissingDialog(this->dialog());
            return 0;
        }
        return m_open(owner, tag);
    }

private:
    Dialog m_open;
};

Picker<rec::TSchedaIscritto> &member();
Picker<rec::TSchedaIstruttore> &instructor();
Picker<rec::TSchedaServizio> &priceLine();

}  // namespace pickers
