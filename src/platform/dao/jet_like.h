#pragma once

#include <QString>

#include <optional>

// Jet's LIKE: * any run of characters, ? one character, # one digit, [abc] [a-z] [!a-z] one character of (or
// not of) a class; [*] [?] [#] stand for themselves. Letters match without regard to case, accented and
// non-Latin letters included.
namespace dao::jet {

// Whether value matches pattern; nothing when the pattern is malformed (a class left open).
std::optional<bool> LikeMatches(const QString& value, const QString& pattern);

}  // namespace dao::jet
