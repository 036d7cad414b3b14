#pragma once
#include "platform/art.h"
#include "platform/eventhooks.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

// Small builders for the shell's hand-placed windows: every component gets
// its name as objectName so tests and screenshots find it.
namespace ui {

// The program's name, and the prefix of every window caption.
inline const QString programName = QStringLiteral("Trivanta 3.0");
inline const QString captionPrefix = QLatin1Char(' ') + programName;
// captionPrefix + " - " + title: " Trivanta 3.0 - Archivio Iscritti".
inline QString caption(const QString &title) { return captionPrefix + QStringLiteral(" - ") + title; }

QFont font(const QString &family, int pointSize, bool bold = false, bool underline = false);
QLabel *label(QWidget *parent, const char *name, const QString &text, QRect geometry, const QFont &font,
              const QColor &colour = Qt::black, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
QLabel *picture(QWidget *parent, const char *name, const QPixmap &pm, QRect geometry);
// A 32-pixel picture that works as a button (help, exit), named for
// screen readers.
ClickableLabel *iconButton(QWidget *parent, const QString &name, art::Icon icon, const QString &accessibleName);
QLineEdit *edit(QWidget *parent, const char *name, QRect geometry, const QFont &font);
// A yellow focus highlight drawn behind an edit, hidden at start.
QFrame *highlight(QWidget *parent, const char *name, QWidget *edit);
QPushButton *button(QWidget *parent, const char *name, const QString &text, QRect geometry);
// Fixed-size window with a title but no title-bar buttons.
void fixedWindow(QWidget *w, const QString &caption, QSize client);
void centreOnScreen(QWidget *w);

}  // namespace ui
