#pragma once
#include <QStringList>

// Help texts of the start menu.
namespace helptexts {

// The overview shown by the start menu's help icon under the title
// "Uno sguardo a Trivanta 3.0.": one entry per paragraph, without line
// breaks; the help window puts an empty line between them.
QStringList overview();

}  // namespace helptexts
