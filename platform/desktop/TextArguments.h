#pragma once
// Strict readers for the numbers and dates typed on the command line and in scripts:
// the whole text must be the value, so "12abc" or "2026-13-01" are refused, not half-read.

#include <optional>
#include <string_view>

#include "engine/host/Clock.h"

namespace desktop {

/// A whole decimal integer in [min, max], or nothing.
std::optional<long long> parseInteger(std::string_view text, long long min, long long max);
/// A finite decimal number, or nothing.
std::optional<double> parseNumber(std::string_view text);
/// A real calendar date written YYYY-MM-DD, or nothing.
std::optional<engine::LocalDate> parseDate(std::string_view text);

} // namespace desktop
