#include "fieldentry.h"

#include "archive/window/controltext.h"
#include "archive/window/hintline.h"
#include "common/routines.h"
#include "dialogs/callertags.h"
#include "dialogs/frmcalendario.h"
#include "platform/eventhooks.h"
#include "platform/keyrules.h"
#include "platform/ui.h"
#include "platform/wiring.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>

#include <vector>

using Kind = form::Kind;

namespace {

// Focus leaving a control for another control of the same window.
class ExitHook : public QObject {
public:
    ExitHook(QWidget *w, std::function<void()> fn) : QObject(w), m_fn(std::move(fn)) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(e)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                m_fn();
        }
        return false;
    }

private:
    std::function<void()> m_fn;
};

}  // namespace

void FieldEntry::onExit(QWidget *control, std::function<void()> handler) { new ExitHook(control, std::move(handler)); }

void FieldEntry::apply(QWidget *control, Kind entry, int width, const QString &pickerTag) {
    m_kinds.insert(control, entry);
    QLineEdit *edit = qobject_cast<QLineEdit *>(control);
    auto *combo = qobject_cast<QComboBox *>(control);
    if (combo)
        edit = combo->lineEdit();
    if (edit) {
        if (width > 0)
            edit->setMaxLength(width);
        // A code or number box outside a form table: its kind's longest value.
        if (!control->property("longestValue").isValid())
            ui::showWhole(control, form::longestOf(entry, width));
        // Key filters do not stop pasted text: the validator does.
        if (entry == Kind::Digits)
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
        else if (entry == Kind::Amount)
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), edit));
        if (entry == Kind::DatePicker) {
            edit->setReadOnly(true);
            edit->setAlignment(Qt::AlignCenter);
            m_pickerTags.insert(control, pickerTag);
            m_hints.setHint(control, QStringLiteral("Premi un tasto qualsiasi per importare una data dal calendario."));
            // The picker writes the chosen date straight into this field.
            callertags::addDateField(pickerTag, edit);
        }
        if (entry == Kind::Upper || entry == Kind::Email)
            QObject::connect(edit, &QLineEdit::textEdited, m_owner, [this, control] { onEdited(control); });
        auto filter = [this, control](QKeyEvent *e) { return filterKey(control, e); };
        hooks::onKeyPress(edit, filter);
        // Typed keys and the focus reach an editable combo itself, which
        // hands keys on to its edit directly, past the edit's filters.
        if (combo)
            hooks::onKeyPress(combo, filter);
        if (combo && entry == Kind::Choice) {
            onExit(combo, [combo] {
                if (combo->findText(rtl::Trim(combo->currentText()), Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
                    controltext::setTextOf(combo, QString());
            });
            // An entry shown by setting the text is the list's current one
            // too, so Up and Down step on from it; an emptied box has none.
            QObject::connect(combo, &QComboBox::editTextChanged, m_owner, [combo](const QString &text) {
                const int shown =
                    text.isEmpty() ? -1 : combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
                if ((shown >= 0 || text.isEmpty()) && shown != combo->currentIndex())
                    combo->setCurrentIndex(shown);
            });
            hooks::onFocusIn(combo, [this, combo] { m_listTyped.remove(combo); });
        }
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(control)) {
        if (width > 0 && !controltext::limitMemo(memo, width))
            wiring::report(QStringLiteral("%1: memo %2 was not made by the form and takes more than its %3 characters")
                               .arg(m_owner->objectName(), control->objectName())
                               .arg(width));
        hooks::onKeyPress(control, [this, control](QKeyEvent *e) { return filterKey(control, e); });
        hooks::passTab(control);
    }

    // Focus highlight, "eff" + the control's name without "txt".
    if (!qobject_cast<QLabel *>(control) && !qobject_cast<QCheckBox *>(control)) {
        QString name = control->objectName();
        if (name.startsWith(QStringLiteral("txt")) || name.startsWith(QStringLiteral("lbl")))
            name = name.mid(3);
        ui::focusFrame(control, QStringLiteral("eff") + name);
    }
}

void FieldEntry::onEdited(QWidget *field) {
    QLineEdit *edit = qobject_cast<QLineEdit *>(field);
    if (auto *combo = qobject_cast<QComboBox *>(field))
        edit = combo->lineEdit();
    if (!edit)
        return;
    const QString shaped =
        m_kinds.value(field) == Kind::Upper ? rtl::Trim(rtl::UpperCase(edit->text())) : rtl::Trim(edit->text());
    if (shaped != edit->text())
        edit->setText(shaped);
}

bool FieldEntry::filterKey(QWidget *field, const QKeyEvent *e) {
    const int key = e->key();
    const Kind entry = m_kinds.value(field, Kind::Free);
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (entry == Kind::DatePicker) {
        if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
            controltext::setTextOf(field, QString());
            return true;
        }
        // Moving on (Tab, the arrows) or a modifier alone does not open the picker.
        if (keyrules::passes(key))
            return false;
        // The key that opens the picker is the first of the date typed there.
        openDatePicker(field, e->text());
        return true;
    }
    if (entry == Kind::Choice && !enter) {
        if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
            controltext::setTextOf(field, QString());
            return true;
        }
        // The value comes from the drop-down list only: Up and Down walk
        // it, typing picks the entry it matches.
        if (keyrules::passes(key))
            return false;
        auto *combo = qobject_cast<QComboBox *>(field);
        if (combo && keyrules::typesCharacter(e->text(), e->modifiers()))
            pickListEntry(combo, e->text());
        return true;
    }
    if (enter && !qobject_cast<QPlainTextEdit *>(field)) {
        // As Tab does: the next field's text comes selected, so what is
        // typed replaces a shown default instead of joining it.
        if (QWidget *next = m_chain.value(field))
            next->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (entry == Kind::Digits || entry == Kind::Amount)
        return keyrules::digitKey(key, e->text(), entry == Kind::Amount, e->modifiers()) == keyrules::Digit::Drop;
    return false;
}

void FieldEntry::pickListEntry(QComboBox *combo, const QString &text) {
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries << combo->itemText(i);
    QString &typed = m_listTyped[combo];
    // What was typed before counts only while the box still shows its entry.
    if (keyrules::listEntry(entries, typed) != combo->currentIndex())
        typed.clear();
    // Typing on past what any entry holds starts a new search.
    QString tried = typed + text;
    int found = keyrules::listEntry(entries, tried);
    if (found < 0) {
        tried = text;
        found = keyrules::listEntry(entries, tried);
    }
    if (found < 0)
        return;
    typed = tried;
    combo->setCurrentIndex(found);
}

void FieldEntry::openDatePicker(QWidget *field, const QString &typed) {
    TfrmCalendario::Pick(m_owner, m_pickerTags.value(field), typed);
}

void FieldEntry::chain(std::initializer_list<QWidget *> order, QWidget *wrapTo) {
    const std::vector<QWidget *> list(order);
    for (std::size_t i = 0; i + 1 < list.size(); ++i)
        m_chain.insert(list[i], list[i + 1]);
    if (wrapTo && !list.empty())
        m_chain.insert(list.back(), wrapTo);
    for (QWidget *w : list)
        if (!m_kinds.contains(w))
            hooks::onKeyPress(w, [this, w](QKeyEvent *e) { return filterKey(w, e); });
}
