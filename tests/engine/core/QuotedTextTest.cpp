// Text from outside echoed in a message: whatever it holds, the message stays one readable
// line that cannot drive the terminal.

#include <gtest/gtest.h>

#include <string>

#include "engine/base/QuotedText.h"

namespace {

// Valid UTF-8 alone is not enough to be kept: c2 9b is a well-formed sequence, yet both its bytes
// come out as \x escapes, while a letter such as c3 a9 passes unchanged.
TEST(QuoteSafely, KeepsPrintableTextAndEscapesTheRest) {
    struct Case {
        const char* what;
        std::string text;
        std::string expected;
    };
    // The NUL case gives its length of 3, because a string built from the bare literal would stop
    // at the zero byte and hold only "a".
    const Case cases[] = {
        {"plain", "sound/bg.mp3", "'sound/bg.mp3'"},
        {"empty", "", "''"},
        {"UTF-8 letters", "h\xc3\xa9ros/\xe5\x9c\xb0\xe5\x9b\xbe", "'h\xc3\xa9ros/\xe5\x9c\xb0\xe5\x9b\xbe'"},
        {"terminal escape", "a\x1b[2Jb", "'a\\x1b[2Jb'"},
        {"newline and tab", "a\nb\tc", "'a\\x0ab\\x09c'"},
        {"NUL byte", std::string("a\0b", 3), "'a\\x00b'"},
        {"delete", "a\x7f", "'a\\x7f'"},
        {"C1 control as UTF-8", "a\xc2\x9b", "'a\\xc2\\x9b'"},
        {"stray byte", "a\xff", "'a\\xff'"},
        {"cut sequence", "a\xe5\x9c", "'a\\xe5\\x9c'"},
        {"overlong slash", "\xc0\xaf", "'\\xc0\\xaf'"},
        {"quote and backslash", "it's a\\b", "'it\\'s a\\\\b'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::quoteSafely(c.text), c.expected) << c.what;
}

TEST(QuoteSafely, CutsLongText) {
    const std::string longText(10 * engine::kMaxQuotedBytes, 'x');
    const std::string shown = engine::quoteSafely(longText);
    EXPECT_EQ(shown, "'" + std::string(engine::kMaxQuotedBytes, 'x') + "'...");
    // Text of exactly kMaxQuotedBytes is not cut, so the limit is inclusive and no dots follow the
    // closing quote.
    const std::string exact(engine::kMaxQuotedBytes, 'y');
    EXPECT_EQ(engine::quoteSafely(exact), "'" + exact + "'");
}

} // namespace
