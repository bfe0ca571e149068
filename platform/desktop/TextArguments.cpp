/*
 * Reads integers, finite numbers and dates without exceptions; parseDate builds on parseInteger
 * for its three fields and then checks the day against the month's real length.
 */
#include "platform/desktop/TextArguments.h"

#include <charconv>
#include <cmath>
#include <string>

namespace desktop {
namespace {

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // month must be 1 to 12, which parseDate has checked before calling. February has 29 days in
    // 2024 and 2000 but 28 in 1900.
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

} // namespace

std::optional<long long> parseInteger(std::string_view text, long long min, long long max) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12abc" leaves next short of end.
    // A value too large for long long comes back as an error.
    if (text.empty() || error != std::errc() || next != end || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> parseNumber(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, value);
    // from_chars also accepts "inf" and "nan", which isfinite turns away.
    if (text.empty() || error != std::errc() || next != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<engine::LocalDate> parseDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    // A field such as "-5" parses as an integer, but the minimum of 1 refuses it.
    const auto year = parseInteger(text.substr(0, 4), 1, 9999);
    const auto month = parseInteger(text.substr(5, 2), 1, 12);
    const auto day = parseInteger(text.substr(8, 2), 1, 31);
    if (!year || !month || !day)
        return std::nullopt;
    const engine::LocalDate date{static_cast<int>(*year), static_cast<int>(*month), static_cast<int>(*day)};
    if (date.day > daysInMonth(date.year, date.month))
        return std::nullopt;
    return date;
}

} // namespace desktop
