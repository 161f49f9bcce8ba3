// The picture down the left side of the security window, drawn rather than shipped as a file.
#pragma once

#include <QPixmap>

namespace sheld {

// A padlock on a dark blue ground under the system's name.
QPixmap Security_side_picture(const QSize& size);

} // namespace sheld
