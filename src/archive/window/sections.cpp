/*
 * Keeps the switchable panels of an archive window, each with the button, and optionally the
 * picture, that brings it on show. Showing one panel hides the rest, and of() finds the panel that
 * holds a field. makeButton builds a button-and-picture pair and registers it through add.
 */
#include "sections.h"

#include "archive/window/form.h"
#include "archive/window/hintline.h"
#include "platform/accessibility.h"
#include "platform/eventhooks.h"

#include <QAbstractButton>
#include <QPushButton>

void Sections::add(QAbstractButton *button, QWidget *icon, QWidget *panel, QWidget *firstField) {
    m_sections.push_back({panel, firstField});
    a11y::markPage(panel, QStringLiteral("sections"));
    m_hints.clearsHint(panel);
    // Captures the panel and field pointers. Both connections use m_owner as their context, so
    // they end when the owner is destroyed.
    auto show = [this, panel, firstField] {
        this->show(panel);
        if (firstField)
            firstField->setFocus();
    };
    QObject::connect(button, &QAbstractButton::clicked, m_owner, show);
    // Only a ClickableLabel picture answers clicks; any other icon widget still gets the button's
    // hint.
    if (auto *c = qobject_cast<ClickableLabel *>(icon)) {
        QObject::connect(c, &ClickableLabel::clicked, m_owner, show);
        // The button is the keyboard's way to the section; the icon is its picture.
        c->setFocusPolicy(Qt::NoFocus);
        c->setAccessibleName(button->text());
    }
    if (icon)
        m_hints.setHint(icon, m_hints.hintOf(button));
}

QPushButton *Sections::makeButton(QWidget *parent, const form::Section &section, const QString &name,
                                  const QString &caption, const QPixmap &picture, const QString &hint,
                                  QWidget *firstField, ClickableLabel **icon) {
    auto *ico = new ClickableLabel(parent);
    ico->setObjectName(QStringLiteral("ico") + name);
    ico->setPixmap(picture);
    ico->setFixedSize(picture.size());
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QStringLiteral("btn") + name);
    b->setMinimumHeight(32);
    // The button takes focus by Tab only, so a mouse click leaves the focus to the section's first
    // field.
    b->setFocusPolicy(Qt::TabFocus);
    m_hints.setHint(b, hint);
    add(b, ico, section.panel, firstField);
    if (icon)
        *icon = ico;
    return b;
}

void Sections::show(QWidget *panel) {
    // Panels are compared by pointer; passing a panel that was never added hides every section.
    for (const Section &s : m_sections)
        s.panel->setVisible(s.panel == panel);
}

QWidget *Sections::of(QWidget *field) const {
    for (const Section &s : m_sections)
        if (s.panel->isAncestorOf(field))
            return s.panel;
    return nullptr;
}
