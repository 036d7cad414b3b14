/*
 * Shows an archive message according to its kind, and builds the access error, whose kind is
 * narrowed to warning, plain or error.
 */
#include "archivemessages.h"

#include "common/texts.h"

namespace archivemsg {

bool show(const Message &message, QWidget *parent) {
    switch (message.kind) {
    case msg::Kind::Warning: msg::warning(message.text, parent); break;
    case msg::Kind::Information: msg::information(message.text, parent); break;
    case msg::Kind::Error: msg::error(message.text, parent); break;
    // Only a question returns an answer; every other kind reaches the final false.
    case msg::Kind::Question: return msg::question(message.text, parent);
    case msg::Kind::Plain: msg::message(message.text, parent); break;
    }
    return false;
}

Message accessError(msg::Kind kind) {
    // Example: Information or Question becomes Error, while Warning and Plain stay as they are.
    const bool own = kind == msg::Kind::Warning || kind == msg::Kind::Plain;
    return {own ? kind : msg::Kind::Error, texts::accessError()};
}

void accessError(msg::Kind kind, QWidget *parent) { show(accessError(kind), parent); }

}  // namespace archivemsg
