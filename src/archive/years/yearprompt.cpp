/*
 * Reads a year box through yearentry::check; a rejected text warns over the owner and returns the
 * focus before nullopt.
 */
#include "yearprompt.h"

#include "archive/years/yearentry.h"
#include "platform/messages.h"

#include <QLineEdit>

namespace yearprompt {

std::optional<QString> ask(QLineEdit *box, QWidget *owner) {
    const std::optional<QString> year = yearentry::check(box->text());
    if (!year) {
        msg::warning(yearentry::warning(), owner);
        box->setFocus();
    }
    return year;
}

}  // namespace yearprompt
