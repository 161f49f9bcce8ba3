// What the user reads about an error that a handler caught.
#pragma once

#include <QString>
#include <exception>

namespace ui {

// A runtime or engine error's description, the runtime's "Out of memory" for a failed allocation (never the C++
// library's own name for it), and the message of any other standard exception.
QString ErrorDescription(const std::exception& error);

// For an exception that is no error the program knows of: all it can say.
QString UnknownErrorDescription();

}  // namespace ui
