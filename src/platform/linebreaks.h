#pragma once
#include <QString>

namespace linebreaks {

// The program writes line breaks as pairs of line feed and carriage return,
// in either order; memos and typed texts may hold a lone one. Each LF CR,
// CR LF, lone LF or lone CR becomes one "\n", read from left to right, so
// a text shows exactly the lines it was written with.
QString unified(const QString &text);

}  // namespace linebreaks
