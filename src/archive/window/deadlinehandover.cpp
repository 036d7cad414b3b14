/*
 * Keeps the single dialog function the window table installs and calls it, reporting its absence
 * and returning 0 when none is set.
 */
#include "deadlinehandover.h"

#include "archive/window/pickers.h"

namespace deadlinehandover {

namespace {
Dialog &dialog() {
    static Dialog d;
    return d;
}
}  // namespace

void setDialog(Dialog d) { dialog() = std::move(d); }

int open(QWidget *owner, const Values &values) {
    if (!dialog()) {
        pickers::reportMissingDialog(QStringLiteral("TfrmInserisciSca"));
        return 0;
    }
    return dialog()(owner, values);
}

}  // namespace deadlinehandover
