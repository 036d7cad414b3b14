#include "ui.h"

#include "art.h"

#include <QGuiApplication>
#include <QScreen>

namespace ui {

QFont font(const QString &family, int pointSize, bool bold, bool underline) {
    QFont f(family, pointSize);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

QLabel *label(QWidget *parent, const char *name, const QString &text, QRect geometry, const QFont &font,
              const QColor &colour, Qt::Alignment align) {
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setFont(font);
    l->setAlignment(align);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    return l;
}

QLabel *picture(QWidget *parent, const char *name, const QPixmap &pm, QRect geometry) {
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setPixmap(pm);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QLineEdit *edit(QWidget *parent, const char *name, QRect geometry, const QFont &font) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(geometry);
    e->setFont(font);
    return e;
}

QFrame *highlight(QWidget *parent, const char *name, QWidget *edit) {
    auto *f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(edit->geometry().adjusted(-4, -4, 4, 4));
    f->setStyleSheet(QStringLiteral("background-color: %1; border-radius: 4px;").arg(art::palette::loginFocus.name()));
    f->hide();
    f->lower();
    return f;
}

QPushButton *button(QWidget *parent, const char *name, const QString &text, QRect geometry) {
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    return b;
}

void fixedWindow(QWidget *w, const QString &caption, QSize client) {
    w->setWindowTitle(caption);
    w->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    w->setFixedSize(client);
}

void centreOnScreen(QWidget *w) {
    if (const QScreen *s = QGuiApplication::primaryScreen()) {
        const QRect avail = s->availableGeometry();
        w->move(avail.center() - QPoint(w->width() / 2, w->height() / 2));
    }
}

ClickableLabel *iconButton(QWidget *parent, const QString &name, art::Icon icon, const QString &accessibleName) {
    auto *l = new ClickableLabel(parent);
    l->setObjectName(name);
    l->setPixmap(art::icon(icon, 32));
    l->setFixedSize(36, 36);
    l->setAlignment(Qt::AlignCenter);
    l->setCursor(Qt::PointingHandCursor);
    l->setAccessibleName(accessibleName);
    return l;
}

}  // namespace ui
