/*
 * Describes how an archive form field behaves through a Rule value. Each factory starts from a
 * default Rule with one Kind. The const modifiers return an altered copy, so calls chain, e.g.
 * upper().max(2).centred().
 */
#include "form.h"

#include "archive/archivewindow.h"

namespace form {

Rule Rule::max(int n) const {
    Rule r = *this;
    r.maxLength = n;
    return r;
}

Rule Rule::centred() const {
    Rule r = *this;
    r.align = Qt::AlignCenter;
    return r;
}

Rule Rule::list(const QStringList &values) const {
    Rule r = *this;
    r.items = values;
    return r;
}

Rule Rule::kept() const {
    Rule r = *this;
    r.keep = true;
    return r;
}

namespace {
Rule of(Kind k) {
    Rule r;
    r.kind = k;
    return r;
}
}  // namespace

Rule text() { return of(Kind::Free); }
Rule digits() { return of(Kind::Digits); }
Rule amount() { return of(Kind::Amount); }
Rule date(const QString &pickerTag) {
    Rule r = of(Kind::DatePicker);
    r.tag = pickerTag;
    return r;
}
Rule upper() { return of(Kind::Upper); }
Rule email() { return of(Kind::Email); }
Rule choice(const QStringList &values) { return of(Kind::Choice).list(values); }
// The province code list is fetched each time this is called.
Rule province() { return of(Kind::Upper).list(ArchiveWindow::provinceCodes()); }
Rule widget() { return of(Kind::Widget); }

}  // namespace form
