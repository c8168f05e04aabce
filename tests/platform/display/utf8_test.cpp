/*
 * Checks that text is made valid UTF-8 and is only cut between characters. A table of byte strings
 * runs through validUtf8, then firstCodePoints and Text are tried with characters of several
 * bytes, where a cut by bytes could split one.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/display/Display.h"
#include "platform/display/Utf8.h"
#include "support/CaseNames.h"

namespace mv {
namespace {

struct Utf8Case {
  const char* name;
  std::string in, out;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of raw bytes.
void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }

class ValidUtf8 : public testing::TestWithParam<Utf8Case> {};

const std::string kR = "\xEF\xBF\xBD";  // U+FFFD

TEST_P(ValidUtf8, ReplacesEveryByteOutsideAWellFormedSequence) { EXPECT_EQ(validUtf8(GetParam().in), GetParam().out); }

// Each bad byte gets its own U+FFFD, so the two bytes of a sequence cut short give two. The
// literal after \x80 is split because a hex escape would swallow the b, and the NUL case passes a
// length because a C string would end there.
INSTANTIATE_TEST_SUITE_P(
    Texts, ValidUtf8,
    testing::Values(Utf8Case{"plain", "Fishball festival", "Fishball festival"},
                    Utf8Case{"two three and four bytes", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8D\xA2",
                             "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8D\xA2"},
                    Utf8Case{"latin 1 byte", "caf\xE9!", "caf" + kR + "!"},
                    Utf8Case{"stray continuation",
                             "a\x80"
                             "b",
                             "a" + kR + "b"},
                    Utf8Case{"cut short at the end", "ok\xE2\x82", "ok" + kR + kR},
                    Utf8Case{"overlong slash", "\xC0\xAF", kR + kR},
                    Utf8Case{"overlong three bytes", "\xE0\x80\xAF", kR + kR + kR},
                    Utf8Case{"surrogate", "\xED\xA0\x80", kR + kR + kR},
                    Utf8Case{"past the last code point", "\xF4\x90\x80\x80", kR + kR + kR + kR},
                    Utf8Case{"never a lead byte", "\xFF\xFE", kR + kR},
                    Utf8Case{"a NUL byte is valid", std::string("a\0b", 3), std::string("a\0b", 3)}),
    test::NameOfCase{});

TEST(Utf8, FirstCodePointsNeverCutsACharacter) {
  EXPECT_EQ(firstCodePoints("h\xC3\xA9llo", 2), "h\xC3\xA9");
  EXPECT_EQ(firstCodePoints("\xF0\x9F\x8D\xA2\xF0\x9F\x8D\xA2", 1), "\xF0\x9F\x8D\xA2");
  EXPECT_EQ(firstCodePoints("short", 100), "short");
}

TEST(Text, HoldsAtMostTheLengthItCanDraw) {
  Stage stage(320, 480);
  std::string huge;
  for (int i = 0; i < 50000; ++i) huge += "\xC3\xA9";  // 50,000 characters in 100,000 bytes
  auto t = newText(stage, {.text = huge});
  // size() counts bytes and each character here takes two, so the limit is kMaxLength characters.
  EXPECT_EQ(t->text.size(), 2 * Text::kMaxLength) << "cut between characters";
  t->setText(huge + huge);
  EXPECT_EQ(t->text.size(), 2 * Text::kMaxLength);
  t->setText("short");
  EXPECT_EQ(t->text, "short");
}

}  // namespace
}  // namespace mv
