#pragma once
#include <QByteArray>

namespace pictures {

// A JPEG file whose header claims 7000 x 5000 pixels: over the picture
// reader's memory limit, so it never loads (made from a small picture, so
// the test stays cheap).
QByteArray oversizedJpeg();

}  // namespace pictures
