#pragma once
#include "platform/messages.h"

#include <QString>

class QWidget;

// The messages an archive window's parts give over it, and the one rule
// for the access error of a failed step on its file, which the save and
// the navigation share.
namespace archivemsg {

// A message to the user; a Question is answered yes or no.
struct Message {
    msg::Kind kind;
    QString text;
    bool operator==(const Message &) const = default;
};

// Shows the message over `parent`; true when a question is answered yes.
bool show(const Message &message, QWidget *parent);

// The access error as a window configured to show it as `kind` shows it: a
// warning, a plain message, or else an error.
Message accessError(msg::Kind kind);
void accessError(msg::Kind kind, QWidget *parent);

}  // namespace archivemsg
