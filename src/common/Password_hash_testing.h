// Test-only: tests hash passwords many times, so they may switch to libsodium's minimum cost.
// Programs never include this header.
#pragma once

namespace sheld::testing {

void Use_cheap_password_hashing(bool cheap);

} // namespace sheld::testing
