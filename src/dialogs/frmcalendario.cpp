/*
 * Builds a modal date picker with an Italian-locale calendar. The chosen day, as text from
 * rtl::DateToStr, is handed to the callback that callertags::dates() holds for the caller tag.
 * Pick creates the picker on the stack, sets the tag, passes any key that opened it to the
 * calendar's DateTyping helper, and runs it modally; by then the constructor has already selected
 * today. Return on a day and the Importa button both go through btnImportaDataClick, which closes
 * the dialog only after a known tag's callback has been called.
 */
#include "frmcalendario.h"

#include "common/routines.h"
#include "dialogs/callertags.h"
#include "dialogs/datetyping.h"
#include "dialogs/dialogkit.h"
#include "platform/environment.h"
#include "platform/modal.h"

#include <QVBoxLayout>

TfrmCalendario::TfrmCalendario(QWidget *owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmCalendario"));
    dialogkit::setupWindow(this, QStringLiteral(" Importazione data"), 253, 294, QColor(0x35, 0x25, 0x25));

    lblCampo001 = dialogkit::label(this, QStringLiteral("lblCampo001"), QStringLiteral("Importare una data:"),
                                   QStringLiteral("Verdana"), 10, true);
    lblCampo001->setStyleSheet(QStringLiteral("color: white;"));

    bkgCalendario = dialogkit::rect(this, QStringLiteral("bkgCalendario"), QColor(0xD6, 0xDC, 0xE1));
    calAppuntamenti = new QCalendarWidget(bkgCalendario);
    calAppuntamenti->setObjectName(QStringLiteral("calAppuntamenti"));
    calAppuntamenti->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    calAppuntamenti->setFirstDayOfWeek(Qt::Monday);
    calAppuntamenti->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calAppuntamenti->setGridVisible(true);
    calAppuntamenti->setFont(QFont(QStringLiteral("Verdana"), 8));
    auto *calLayout = new QVBoxLayout(bkgCalendario);
    calLayout->setContentsMargins(2, 2, 2, 2);
    calLayout->addWidget(calAppuntamenti);

    btnAnnulla = dialogkit::button(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnImportaData = dialogkit::button(this, QStringLiteral("btnImportaData"), QStringLiteral("Importa"));
    btnImportaData->setDefault(true);
    lblMemory = dialogkit::memoryLabel(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 8, 6, 8);
    layout->setSpacing(8);
    layout->addWidget(lblCampo001);
    layout->addWidget(bkgCalendario, 1);
    layout->addLayout(dialogkit::buttonRow({btnAnnulla, btnImportaData}));

    // Return on a day imports it, as "Importa" does.
    // It opens on the days: the arrows choose one at once.
    dialogkit::setupCalendar(calAppuntamenti, QStringLiteral("Importare una data"), [this] {
        btnImportaDataClick();
    })->setFocus();
    connect(btnImportaData, &QPushButton::clicked, this, &TfrmCalendario::btnImportaDataClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmCalendario::btnAnnullaClick);
    // Runs last, once calAppuntamenti exists, so today is already selected before Pick hands over
    // a typed key.
    FormCreate();
}

int TfrmCalendario::Pick(QWidget *owner, const QString &tag, const QString &typed) {
    TfrmCalendario picker(owner);
    picker.setTag(tag);
    // The helper is present only when setupCalendar attached one to the calendar. The typed key is
    // fed in after FormCreate has selected today.
    if (DateTyping *typing = DateTyping::of(picker.calAppuntamenti))
        typing->type(typed);
    return modal::exec(&picker);
}

void TfrmCalendario::FormCreate() {
    // Every use starts at today, whatever the field holds.
    calAppuntamenti->setSelectedDate(sysclock::today());
}

void TfrmCalendario::btnImportaDataClick() {
    // A date still being typed is the one to import, once it is one.
    if (DateTyping *typing = DateTyping::of(calAppuntamenti); typing && !typing->apply())
        return;
    // The tag is compared as it is: not trimmed, case included.
    const auto target = callertags::dates().find(tag());
    // An unknown tag leaves the dialog open with nothing written: neither the callback nor
    // accept() runs.
    if (!target)
        return;
    (*target)(rtl::DateToStr(calAppuntamenti->selectedDate()));
    // Accepted only after the callback has received the date, so the dialog ends accepted just
    // when a date was handed over.
    accept();
}

void TfrmCalendario::btnAnnullaClick() { reject(); }

void TfrmCalendario::setTag(const QString &tag) {
    m_tag = tag;
    // The label mirrors m_tag, so tag() and what lblMemory shows never differ.
    lblMemory->setText(tag);
}
