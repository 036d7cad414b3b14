#pragma once
#include "archive/window/archivewindow.h"
#include "archive/lists/resultlistdialog.h"
#include "common/routines.h"
#include "platform/modal.h"
#include "subscriptions/areawindow.h"

// What the subscription and entry searches share: the result list over
// the open year's file of their archive window, sorted, counted, and a
// recall that loads the chosen record into that window when the caller
// tag names it.
namespace yearsearch {

template <class W>
ResultListDialog::Config config(ResultListDialog *dialog, QWidget *owner, const QString &name, const QString &caption,
                                const QString &printTitle, const rec::Layout &layout,
                                const resultlist::LineFormat &line, const QString &tag) {
    ResultListDialog::Config c;
    c.name = name;
    c.caption = caption;
    c.printTitle = printTitle;
    c.kind = ResultListDialog::Kind::Search;
    c.sorted = true;
    c.layout = &layout;
    c.file = [owner] { return areawindow::yearFile<W>(owner); };
    c.line = line;
    c.recall = [dialog, owner, tag](int position, const rec::Record &record) {
        // The tag is compared trimmed; any other tag loads nothing.
        if (rtl::Trim(dialog->tag()) != tag)
            return;
        if (W *w = areawindow::of<W>(owner))
            w->showRecord(position, record);
    };
    c.countText = QStringLiteral("Il presente riepilogo contiene %1 schede.");
    return c;
}

// The count label as designed, before the first search.
inline void designCount(ResultListDialog *dialog) {
    dialog->lblTrovate->setText(QStringLiteral("Il presente elenco contiene 0 schede."));
}

template <class D>
int open(QWidget *owner, const QString &tag) {
    D dialog(owner);
    dialog.setTag(tag);
    return modal::exec(&dialog);
}

}  // namespace yearsearch
