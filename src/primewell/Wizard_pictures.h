// The wizard's two pictures, drawn rather than shipped as files.
#pragma once

#include <QPixmap>

namespace sheld {

// The picture down the wizard's left side: shelves of books under the system's name.
QPixmap Wizard_side_picture(const QSize& size);

// The picture of the completion page: a tick.
QPixmap Wizard_completion_picture(const QSize& size);

} // namespace sheld
