/*
 * Runs the Parse functions over short texts and checks two things: the value returned and where
 * the cursor stands afterwards. The functions take the address of a const char* and move it, so
 * successive calls can work through one message. Tables drive the number tests; the cursor and
 * word tests go step by step. Empty, null and overlong input is covered as well.
 */
#include "base/Parse.h"
#include "base/Unknown.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

struct IntCase {
  const char* input;
  int expected;
  const char* rest; // what the cursor points at afterwards
};

TEST(ParseFirstInt, ReadsTheFirstNumberAndLeavesTheCursorAfterIt) {
  // Text without a digit gives 0 and uses up the whole input, as "abc" and "-" show. A number too
  // large for an int is clamped to INT_MAX or INT_MIN, and the cursor still passes all of its
  // digits.
  const IntCase cases[] = {
      {"(see 12 x", 12, " x"},
      {"abc", 0, ""},
      {"x-7y", -7, "y"},
      {"  42)", 42, ")"},
      {"-", 0, ""},
      {"007", 7, ""},
      {"(sense_body 0 (view_mode high normal)", 0, " (view_mode high normal)"},
      {"99999999999999999999 z", INT_MAX, " z"},
      {"-99999999999999999999 z", INT_MIN, " z"},
      {"-2147483648", INT_MIN, ""},
      {"2147483647", INT_MAX, ""},
  };
  for (const IntCase& c : cases) {
    const char* p = c.input;
    EXPECT_EQ(Parse::parseFirstInt(&p), c.expected) << c.input;
    EXPECT_STREQ(p, c.rest) << c.input;
  }
}

struct DoubleCase {
  const char* input;
  double expected;
  const char* rest;
};

TEST(ParseFirstDouble, ReadsTheServersNumberForms) {
  const DoubleCase cases[] = {
      {"12.50)", 12.5, ")"},
      {"3.2e+01 x", 32.0, " x"},
      {"1.5e-2)", 0.015, ")"},
      {"nan)", UnknownDoubleValue, ")"},
      {"(x NaN 3", UnknownDoubleValue, " 3"},
      {"nan", 0.0, ""}, // nothing after the word: it is stepped over as text
      {" -3.25 1", -3.25, " 1"},
      {".5", 0.5, ""},
      {"1.2.3", 1.23, ""}, // a second point changes nothing
      {"7E3", 7.0, "E3"},  // only a lower-case e with a sign is an exponent
      {"4e5", 4.0, "e5"},
      {"(dash 100)", 100.0, ")"},
  };
  for (const DoubleCase& c : cases) {
    const char* p = c.input;
    EXPECT_NEAR(Parse::parseFirstDouble(&p), c.expected, 1e-12) << c.input;
    EXPECT_STREQ(p, c.rest) << c.input;
  }
}

TEST(ParseFirstDouble, MinusZeroIsPlainZero) {
  for (const char* text : {"-0.0", "-0", "-.0"}) {
    const char* p = text;
    const double d = Parse::parseFirstDouble(&p);
    EXPECT_EQ(d, 0.0) << text;
    // -0.0 == 0.0 is true, so the comparison above can't tell them apart; only the sign bit can.
    EXPECT_FALSE(std::signbit(d)) << text;
  }
}

TEST(ParseCursor, GotoFunctionsStopWhereTheyShould) {
  const char* p = "   \t(see";
  // The character returned is the one the cursor now stands on; it is not consumed.
  EXPECT_EQ(Parse::gotoFirstNonSpace(&p), '(');
  EXPECT_STREQ(p, "(see");

  p = "flag)rest";
  EXPECT_EQ(Parse::gotoFirstSpaceOrClosingBracket(&p), ')');
  EXPECT_STREQ(p, ")rest");

  p = "flag";
  EXPECT_EQ(Parse::gotoFirstSpaceOrClosingBracket(&p), '\0');

  p = "abc)def";
  // The result is the number of characters stepped over, here "abc". Without a match it is -1 and
  // the cursor is left at the end.
  EXPECT_EQ(Parse::gotoFirstOccurenceOf(')', &p), 3);
  EXPECT_STREQ(p, ")def");

  p = "abcdef";
  EXPECT_EQ(Parse::gotoFirstOccurenceOf(')', &p), -1);
  EXPECT_STREQ(p, "");
}

TEST(ParseCursor, SkipCharactersStopsAtTheEnd) {
  const char* p = "(init l 3)";
  EXPECT_EQ(Parse::skipCharacters(6, &p), 6);
  EXPECT_STREQ(p, "l 3)");
  // Only "l 3)" is left, so 4 of the 10 characters asked for are skipped.
  EXPECT_EQ(Parse::skipCharacters(10, &p), 4);
  EXPECT_STREQ(p, "");
  EXPECT_EQ(Parse::skipCharacters(1, nullptr), 0);
}

// Both forms count as empty text: a cursor that is null, and no cursor at all.
TEST(ParseCursor, NullCursorsAreTheEndOfTheText) {
  const char* p = nullptr;
  EXPECT_EQ(Parse::gotoFirstNonSpace(&p), '\0');
  EXPECT_EQ(Parse::gotoFirstNonSpace(nullptr), '\0');
  EXPECT_EQ(Parse::gotoFirstSpaceOrClosingBracket(nullptr), '\0');
  EXPECT_EQ(Parse::gotoFirstOccurenceOf('x', &p), -1);
  EXPECT_EQ(Parse::parseFirstInt(&p), 0);
  EXPECT_EQ(Parse::parseFirstDouble(nullptr), 0.0);
}

TEST(ParseFirstNonSpaceString, CopiesOneWordAndNeverWritesPastTheBuffer) {
  char buf[8];
  const char* p = "goalie) (x";
  EXPECT_EQ(Parse::parseFirstNonSpaceString(&p, buf, sizeof(buf)), ')');
  EXPECT_STREQ(buf, "goalie");
  EXPECT_STREQ(p, ") (x");

  // A word longer than the buffer is cut, the guard byte beyond stays intact
  // and the cursor still steps over the whole word.
  char guarded[6] = {'x', 'x', 'x', 'x', 'x', '#'};
  p = "overlongword rest";
  // A size of 5 leaves room for four characters and the terminator, which lands in guarded[4];
  // guarded[5] is the guard.
  EXPECT_EQ(Parse::parseFirstNonSpaceString(&p, guarded, 5), ' ');
  EXPECT_STREQ(guarded, "over");
  EXPECT_EQ(guarded[5], '#');
  EXPECT_STREQ(p, " rest");

  p = "";
  // The old content would show if an empty word left the buffer untouched.
  buf[0] = 'z';
  EXPECT_EQ(Parse::parseFirstNonSpaceString(&p, buf, sizeof(buf)), '\0');
  EXPECT_STREQ(buf, "");
}

// The <cctype> functions are defined only for EOF and unsigned char values, so such a byte must
// not reach them as a negative number.
TEST(ParseFirstNonSpaceString, ClassifiesHighBytesWithoutUndefinedBehaviour) {
  // Bytes above 0x7f are negative as plain char; they are ordinary characters.
  const std::string text = std::string("\xe9\xff") + " x";
  const char* p = text.c_str();
  char buf[8];
  EXPECT_EQ(Parse::parseFirstNonSpaceString(&p, buf, sizeof(buf)), ' ');
  EXPECT_EQ(std::string(buf), "\xe9\xff");
}

} // namespace
