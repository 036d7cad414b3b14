#pragma once
#include <QStringList>

namespace iscritti {

// The help page of the members archive, one entry per paragraph.
QStringList helpText();

}  // namespace iscritti
