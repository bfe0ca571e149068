#pragma once
// Before the validator judges the real designs it proves, on a table of small broken maps, that
// it still rejects each fault it exists to catch (and passes a plain map), so that a change to
// the hero's rules or the search cannot quietly wave every design through.
#include <string>
#include <vector>

namespace maps {

// Returns one line per case whose verdict was wrong; empty when the validator is sound.
std::vector<std::string> selfCheckValidator();

} // namespace maps
