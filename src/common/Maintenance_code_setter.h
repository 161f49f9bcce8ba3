// `Primewell --set-maintenance-code`: asks for the new maintenance access code twice, without echo when the
// input is a terminal, and stores its hash. Returns the program's exit status.
#pragma once

#include <cstdio>

namespace sheld {

int Set_maintenance_code_from_input(std::FILE* input, std::FILE* messages);

} // namespace sheld
