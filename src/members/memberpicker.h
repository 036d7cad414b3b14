#pragma once
#include "archive/window/pickers.h"
#include "archive/store/record.h"

#include <QString>

// The member picker's side in the members area: its registry is
// pickers::member() (archive/window/pickers.h), which every area registers with;
// the helpers here build what the courses window receives.
namespace memberpicker {

using Target = pickers::Target;

// The member picker's tags and their targets (pickers::member()).
callertags::Registry<Target> &targets();

// A course participant: name, fiscal code, card number and contact.
QString participantLine(const rec::Record &member);
// The participants memo after picking a member: the line alone into an
// empty memo, otherwise after a line feed and carriage return.
QString appendParticipant(const QString &memo, const rec::Record &member);

}  // namespace memberpicker
