/*
 * Moves data between a record and the window's controls. setLayout must come first, because field,
 * bind, clear and the buffer all read the layout it stores. Control bindings and typed-string
 * bindings accumulate in two lists. show walks both lists to fill the screen from a record, build
 * walks them to write the screen over a copy of the buffer, and clear empties them. Typed values
 * change through setValue so their labels follow them, and the six attachment strings are bound as
 * such values.
 */
#include "formbinding.h"

#include "archive/window/controltext.h"
#include "common/routines.h"
#include "platform/cp1252.h"
#include "platform/wiring.h"

#include <QCheckBox>
#include <QLabel>

void FormBinding::setLayout(const rec::Layout &layout, bool flagsOnlyFromYesNo) {
    m_layout = &layout;
    m_flagsOnlyFromYesNo = flagsOnlyFromYesNo;
    // A fresh record of the layout, so build has a buffer to copy before any record has been
    // shown.
    m_buffer.emplace(layout);
}

int FormBinding::field(const QObject *control, const QString &name) const {
    const int index = layout().indexOf(name);
    // Reported rather than raised: the caller gets -1, and bindValue then binds nothing.
    if (index < 0)
        wiring::report(QStringLiteral("%1: %2 bound to \"%3\", a field %4 does not have")
                           .arg(m_owner->objectName(), control->objectName(), name, layout().typeName()));
    return index;
}

bool FormBinding::bind(QWidget *control, int index) {
    // Out-of-range indexes are refused here, so build and show only ever touch fields the record
    // has.
    if (index < 0 || index >= layout().fieldCount()) {
        wiring::report(QStringLiteral("%1: %2 bound to field %3 of %4, which has %5")
                           .arg(m_owner->objectName(), control->objectName())
                           .arg(index)
                           .arg(layout().typeName())
                           .arg(layout().fieldCount()));
        return false;
    }
    m_bindings.push_back({control, index});
    return true;
}

void FormBinding::bindValue(QString &value, const QString &name, QLabel *shows) {
    bindValue(value, name, shows, shows);
}

void FormBinding::bindValue(QString &value, const QString &name, QLabel *shows, QWidget *editedIn) {
    const int index = field(shows, name);
    // A name the layout lacks was already reported by field. With no editing control, the label
    // itself counts as where the value is changed.
    if (index >= 0)
        m_values.push_back({&value, index, shows, editedIn ? editedIn : shows});
}

void FormBinding::setValue(QString &value, const QString &text) {
    value = text;
    // Matched by the string's address, so a string bound to two fields updates both labels.
    for (const ValueBinding &v : m_values)
        if (v.value == &value)
            v.label->setText(text);
}

rec::Record FormBinding::build() const {
    // Starting from the buffer keeps every unbound field as the record last shown or stored had
    // it.
    rec::Record r = *m_buffer;
    for (const Binding &b : m_bindings) {
        if (auto *chk = qobject_cast<const QCheckBox *>(b.control))
            r.setFlag(b.field, chk->isChecked());
        else
            r.setText(b.field, controltext::textOf(b.control));
    }
    // Values are written after controls, so a field bound to both ends up with the value's text.
    for (const ValueBinding &v : m_values)
        r.setText(v.field, *v.value);
    return r;
}

QString FormBinding::readText(const rec::Record &record, int field) const {
    const QString &t = record.text(field);
    return layout().field(field).trimOnRead ? rtl::Trim(t) : t;
}

void FormBinding::show(const rec::Record &record) {
    // The buffer is replaced first, so a later build starts from this record.
    m_buffer = record;
    for (const Binding &b : m_bindings) {
        if (auto *chk = qobject_cast<QCheckBox *>(b.control)) {
            // An empty optional means the stored flag could not be read as a yes or no. The box is
            // then unticked or left alone, as setLayout chose.
            if (const auto on = record.flag(b.field))
                chk->setChecked(*on);
            else if (m_flagsOnlyFromYesNo)
                chk->setChecked(false);
            continue;
        }
        controltext::setTextOf(b.control, readText(record, b.field));
    }
    for (const ValueBinding &v : m_values)
        setValue(*v.value, readText(record, v.field));
}

void FormBinding::clear() {
    for (const Binding &b : m_bindings) {
        // Kept controls carry their contents into the new record; typed values are never kept.
        if (m_kept.contains(b.control))
            continue;
        if (auto *chk = qobject_cast<QCheckBox *>(b.control))
            chk->setChecked(false);
        else
            controltext::setTextOf(b.control, QString());
    }
    for (const ValueBinding &v : m_values)
        setValue(*v.value, QString());
    // An empty record replaces the last one, so build no longer writes back its unbound fields.
    m_buffer.emplace(layout());
}

int FormBinding::fieldOf(const QWidget *control) const {
    // Controls are searched before value labels, and the first match wins.
    for (const Binding &b : m_bindings)
        if (b.control == control)
            return b.field;
    for (const ValueBinding &v : m_values)
        if (v.label == control)
            return v.field;
    return -1;
}

QHash<QString, QString> FormBinding::printValues() const {
    // Texts come from the built record, so a check box prints as its field's stored text. A
    // repeated object name keeps the last entry inserted.
    const rec::Record r = build();
    QHash<QString, QString> values;
    for (const Binding &b : m_bindings)
        values.insert(b.control->objectName(), r.text(b.field));
    for (const ValueBinding &v : m_values)
        values.insert(v.label->objectName(), r.text(v.field));
    return values;
}

std::vector<QWidget *> FormBinding::textControls() const {
    std::vector<QWidget *> controls;
    for (const Binding &b : m_bindings)
        if (!qobject_cast<QCheckBox *>(b.control))
            controls.push_back(b.control);
    return controls;
}

std::optional<FormBinding::Unstorable> FormBinding::firstUnstorableValue() const {
    for (const ValueBinding &v : m_values) {
        // An empty result is taken as every character storable. Only typed values are checked
        // here, not bound controls.
        const QString bad = cp1252::firstUnstorable(*v.value);
        if (!bad.isEmpty())
            return Unstorable{v.label, v.editedIn, bad};
    }
    return std::nullopt;
}

void FormBinding::bindAttachments(const std::array<QLabel *, 6> &labels, QWidget *editedIn) {
    static const char *const fields[] = {"File01", "File02", "File03", "Desc01", "Desc02", "Desc03"};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Labels 0 to 2 bind the paths and 3 to 5 the descriptions of the same three attachments.
        // For example, i = 4 binds m_attachments[1].description to "Desc02".
        callertags::Attachment &a = m_attachments[i % 3];
        bindValue(i < 3 ? a.path : a.description, QLatin1String(fields[i]), labels[i], editedIn);
    }
}

void FormBinding::setAttachments(const callertags::Attachments &attachments) {
    for (std::size_t i = 0; i < attachments.size(); ++i) {
        // Going through setValue keeps the attachment labels in step with the strings.
        setValue(m_attachments[i].path, attachments[i].path);
        setValue(m_attachments[i].description, attachments[i].description);
    }
}
