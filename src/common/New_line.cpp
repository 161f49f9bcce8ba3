#include "New_line.h"

namespace sheld {

QString strNew_line;

} // namespace sheld
