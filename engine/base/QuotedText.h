#pragma once
// Text from outside (a path, a script word, an option value) made safe to echo in a message:
// put in single quotes, control bytes, stray bytes and quotes escaped, long text cut.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// Longest text quoted in full; longer text keeps its start and ends in "...".
constexpr std::size_t kMaxQuotedBytes = 120;

/// text in single quotes, printable UTF-8 kept as it is, everything else written as \xNN.
std::string quoteSafely(std::string_view text);

} // namespace engine
