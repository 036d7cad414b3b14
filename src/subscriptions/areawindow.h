#pragma once
#include "common/routines.h"
#include "platform/windowregistry.h"

#include <QWidget>

// The dialogs of the subscriptions and entries archives read the archive
// window that opened them, or else its start-up instance.
namespace areawindow {

template <class W>
W *of(QWidget *owner) {
    if (auto *w = qobject_cast<W *>(owner))
        return w;
    return windows::get<W>();
}

// The trimmed year file of the window; empty when there is no window.
template <class W>
QString yearFile(QWidget *owner) {
    const W *w = of<W>(owner);
    return w ? rtl::Trim(w->filePath()) : QString();
}

// The archive's year, trimmed.
template <class W>
QString year(QWidget *owner) {
    const W *w = of<W>(owner);
    return w ? rtl::Trim(w->state().year) : QString();
}

}  // namespace areawindow
