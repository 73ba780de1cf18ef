/*
 * Tests the GenericValues store through TestStore, whose public members show what was written, and
 * through small stores built on the spot. The tests cover reading a file, setting values from
 * text, getting them as text, registering settings and showing the whole store. Each table case
 * starts from a new store, so the members hold their defaults until the call under test changes
 * them. Messages on standard error are compared in full, which makes their wording and order part
 * of what is tested.
 */
#include "ConfigTestFiles.h"
#include "TestStore.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

// Replaces every "%F" in a message template by the file name.
std::string withFile(std::string strText, const std::string& strFile) {
  for (std::size_t i = strText.find("%F"); i != std::string::npos; i = strText.find("%F"))
    strText.replace(i, 2, strFile);
  return strText;
}

// One file text and the state expected after reading it. A member still at its default shows that
// no line changed it.
struct FileCase {
  const char* description;
  std::string contents;
  const char* separator;
  bool result;
  int port;             // port afterwards (6000 is the default)
  double speed;         // speed afterwards (1.5 is the default)
  const char* a;        // text value afterwards ("x" is the default)
  std::string messages; // standard error, "%F" standing for the file name
};

// With its two leading characters this is 302 long, over the line limit even though it is a
// comment.
const std::string kLongComment = "# " + std::string(300, 'x');
const std::string kLongWord(120, 'y');
// The 9 characters of "port:6001" plus 246 blanks give exactly 255, the longest line that is
// accepted; kLine256 is one over.
const std::string kLine255 = "port:6001" + std::string(246, ' ');
const std::string kLine256 = kLine255 + " ";

// A bad line makes the result false but does not stop the reading, so several cases put a good
// line after the bad one and expect its value to arrive. Refused lines are counted too, which
// keeps the reported line numbers equal to those in the file.
TEST(GenericValuesReadValues, ReadsTheFileFormat) {
  // The separator is replaced once per line: "a:b:c" becomes the name a and the value b:c. A #
  // starts a comment in the first column or after a single blank or tab; after two blanks the line
  // is taken as a setting and fails. A word of 120 characters gives two messages, one for the word
  // and one for the line that holds it.
  const FileCase cases[] = {
      {"colon without blanks", "port:6001\n", ":", true, 6001, 1.5, "x", ""},
      {"colon with blanks on both sides", "port : 6001\n", ":", true, 6001, 1.5, "x", ""},
      {"colon with a blank before", "port :6001\n", ":", true, 6001, 1.5, "x", ""},
      {"colon with a blank after", "port: 6001\n", ":", true, 6001, 1.5, "x", ""},
      {"colon left out", "port 6001\n", ":", true, 6001, 1.5, "x", ""},
      {"only the first colon is replaced", "a:b:c\n", ":", true, 6000, 1.5, "b:c", ""},
      {"another separator", "port=6001\nspeed = 2.5\n", "=", true, 6001, 2.5, "x", ""},
      {"separator of two characters", "port::6001\n", "::", true, 6001, 1.5, "x", ""},
      {"no separator", "port\t6001\n", nullptr, true, 6001, 1.5, "x", ""},
      {"last line without line end", "speed:2.5\nport:6001", ":", true, 6001, 2.5, "x", ""},
      {"windows line ends", "port:6001\r\nspeed:2.5\r\n", ":", true, 6001, 2.5, "x", ""},
      {"words after the value are ignored", "port:6001 7002 x\n", ":", true, 6001, 1.5, "x", ""},
      {"malformed number becomes 0", "port:abc\n", ":", true, 0, 1.5, "x", ""},
      {"comment and empty lines", "# port:1\n\nport:6001\n#\n", ":", true, 6001, 1.5, "x", ""},
      {"one blank before a comment", " # port:1\nport:6001\n", ":", true, 6001, 1.5, "x", ""},
      {"one tab before a comment", "\t# port:1\nport:6001\n", ":", true, 6001, 1.5, "x", ""},
      {"two blanks before a comment: an unknown name", "  # port:1\nport:6001\n", ":", false, 6001,
       1.5, "x", "(GenericValues::readValues) '%F' linenr 1,  error in '  # port:1'\n"},
      {"a comment after a value is a third word", "port:6001 # the port\n", ":", true, 6001, 1.5,
       "x", ""},
      {"blanks only: no words", "port:6001\n   \nspeed:2.5\n", ":", false, 6001, 2.5, "x",
       "(GenericValues::readValues) '%F' linenr 2,  error in '   '\n"},
      {"unknown name", "colour:red\nport:6001\n", ":", false, 6001, 1.5, "x",
       "(GenericValues::readValues) '%F' linenr 1,  error in 'colour:red'\n"},
      {"names are case-sensitive", "Port:6001\n", ":", false, 6000, 1.5, "x",
       "(GenericValues::readValues) '%F' linenr 1,  error in 'Port:6001'\n"},
      {"a name without value", "port\nspeed:2.5\n", ":", false, 6000, 2.5, "x",
       "(GenericValues::readValues) '%F' linenr 1,  error in 'port'\n"},
      {"a line of 255 characters is read", kLine255 + "\n", ":", true, 6001, 1.5, "x", ""},
      {"a line of 256 characters is refused and reading goes on", kLine256 + "\nspeed:2.5\n", ":",
       false, 6000, 2.5, "x",
       "(GenericValues::readValues) '%F' linenr 1,  line longer than 255 characters\n"},
      {"a long comment is refused too, the lines after it are read",
       "port:6001\n" + kLongComment + "\nspeed:2.5\n", ":", false, 6001, 2.5, "x",
       "(GenericValues::readValues) '%F' linenr 2,  line longer than 255 characters\n"},
      {"a word longer than its buffer is refused", "a:" + kLongWord + "\nport:6001\n", ":", false,
       6001, 1.5, "x",
       "(GenericValues::readValues) '%F' linenr 1,  word longer than 111 characters\n"
       "(GenericValues::readValues) '%F' linenr 1,  error in 'a:" +
           kLongWord + "'\n"},
  };
  TempDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const FileCase& c : cases) {
    const std::string strFile = dir.file("values.conf");
    // The same file is used for each case; writeFile truncates it, so nothing of the previous text
    // remains.
    writeFile(strFile, c.contents);
    TestStore store;
    testing::internal::CaptureStderr();
    const bool bResult = store.readValues(strFile.c_str(), c.separator);
    const std::string strMessages = testing::internal::GetCapturedStderr();
    EXPECT_EQ(bResult, c.result) << c.description;
    EXPECT_EQ(store.m_iPort, c.port) << c.description;
    EXPECT_DOUBLE_EQ(store.m_dSpeed, c.speed) << c.description;
    EXPECT_STREQ(store.m_strA, c.a) << c.description;
    // Comparing the whole output also catches an unwanted message in a case that succeeds.
    EXPECT_EQ(strMessages, withFile(c.messages, strFile)) << c.description;
  }
}

// Three ways to have no input: a path that does not exist, a folder, which is reported as
// unreadable rather than unopened, and a null name, which is printed as (null).
TEST(GenericValuesReadValues, AMissingFileIsReported) {
  TempDir dir;
  const std::string strFile = dir.file("absent.conf");
  TestStore store;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(store.readValues(strFile.c_str(), ":"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "(GenericValues::readValues) Could not open file '" + strFile + "'\n");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(store.readValues(dir.path().c_str(), ":"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "(GenericValues::readValues) Could not read file '" + dir.path().string() + "'\n");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(store.readValues(nullptr, ":"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "(GenericValues::readValues) Could not open file '(null)'\n");
}

TEST(GenericValuesReadValues, ATextTooLongForItsMemberIsRefused) {
  TempDir dir;
  const std::string strFile = dir.file("values.conf");
  // The member has 8 bytes, so 7 characters and the terminator just fit, and the second line is
  // one character too long.
  writeFile(strFile, "name:abcdefg\nname:abcdefgh\n");
  TestStore store;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(store.readValues(strFile.c_str(), ":"));
  // The value reports the length first, then the reader adds the file and the line.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "(GenericValueT::setValue) value of 'name' is 8 characters long, room for 7\n"
            "(GenericValues::readValues) '" +
                strFile + "' linenr 2,  error in 'name:abcdefgh'\n");
  // The long text is refused as a whole, not cut, so the value of the first line stays.
  EXPECT_STREQ(store.m_strName, "abcdefg");
}

struct BoolCase {
  const char* text;
  bool expected;
};

// Words count in any mix of case and must match entirely, so "yess" is false. Numbers are true
// when above zero: "2" and "10" are, "00" and "-1" are not. Text that is no boolean sets false,
// and setValue still returns true.
TEST(GenericValuesSetValue, ConvertsBooleans) {
  const BoolCase cases[] = {
      {"Yes", true}, {"yes", true},    {"ON", true},   {"true", true}, {"TRUE", true},
      {"1", true},   {"2", true},      {"10", true},   {"0", false},   {"00", false},
      {"no", false}, {"false", false}, {"off", false}, {"-1", false},  {"maybe", false},
      {"", false},   {"yess", false},  {"0x1", false},
  };
  for (const BoolCase& c : cases) {
    TestStore store;
    // Starting from the opposite value shows that setValue really wrote the member.
    store.m_bVerbose = !c.expected;
    EXPECT_TRUE(store.setValue("verbose", c.text)) << c.text;
    EXPECT_EQ(store.m_bVerbose, c.expected) << c.text;
  }
}

struct NumberCase {
  const char* text;
  double speed;
  int port;
};

// The same text goes to a double and an integer setting. "1e3" is 1000 for the double, but the
// integer stops at the e and gives 1. Integers beyond the range end at INT_MAX or INT_MIN.
TEST(GenericValuesSetValue, ConvertsNumbersLikeTheCLibrary) {
  const NumberCase cases[] = {
      {"2.5", 2.5, 2},
      {"-7", -7.0, -7},
      {"1e3", 1000.0, 1},
      {"abc", 0.0, 0},
      {"2.5xyz", 2.5, 2},
      {"  42", 42.0, 42},
      {"99999999999", 99999999999.0, INT_MAX},
      {"-99999999999", -99999999999.0, INT_MIN},
  };
  for (const NumberCase& c : cases) {
    TestStore store;
    EXPECT_TRUE(store.setValue("speed", c.text)) << c.text;
    EXPECT_TRUE(store.setValue("port", c.text)) << c.text;
    EXPECT_DOUBLE_EQ(store.m_dSpeed, c.speed) << c.text;
    EXPECT_EQ(store.m_iPort, c.port) << c.text;
  }
}

TEST(GenericValuesSetValue, RefusesUnknownNamesAndMissingTexts) {
  TestStore store;
  EXPECT_FALSE(store.setValue("colour", "red"));
  EXPECT_FALSE(store.setValue(nullptr, "1"));
  EXPECT_FALSE(store.setValue("port", nullptr));
  // The call with a null text named a real setting, so this checks that the refusal left it alone.
  EXPECT_EQ(store.m_iPort, 6000);
  EXPECT_EQ(store.getValuePtr("colour"), nullptr);
  ASSERT_NE(store.getValuePtr("port"), nullptr);
  EXPECT_STREQ(store.getValuePtr("port")->getName(), "port");
  EXPECT_EQ(store.getValuePtr("port")->getKind(), GENERIC_VALUE_INTEGER);
}

// A setting, an optional new value and the text expected back; with a null value the default is
// written.
struct TextCase {
  const char* name;
  const char* set;  // value to set first, or null
  const char* text; // what getValue gives
};

TEST(GenericValuesGetValue, WritesEachKindAsText) {
  // Doubles are written briefly but without loss: 14.02 stays 14.02, while 0.30000000000000004
  // needs all its digits. Booleans come out as 0 or 1 here, whereas show() writes words. An
  // unknown name gives an empty text.
  const TextCase cases[] = {
      {"speed", nullptr, "1.5"},
      {"speed", "14.02", "14.02"},
      {"speed", "0.30000000000000004", "0.30000000000000004"},
      {"speed", "-100000", "-100000"},
      {"speed", "4000.0", "4000"},
      {"speed", "1e-7", "1e-07"},
      {"port", nullptr, "6000"},
      {"port", "-100", "-100"},
      {"verbose", nullptr, "0"},
      {"verbose", "yes", "1"},
      {"a", "b:c", "b:c"},
      {"colour", nullptr, ""},
  };
  for (const TextCase& c : cases) {
    TestStore store;
    if (c.set != nullptr) {
      ASSERT_TRUE(store.setValue(c.name, c.set)) << c.set;
    }
    // Filled beforehand so that the empty text for an unknown name cannot come from a buffer that
    // was empty already.
    char strBuf[64] = "garbage";
    EXPECT_STREQ(store.getValue(c.name, strBuf, sizeof(strBuf)), c.text) << c.name;
  }
}

TEST(GenericValuesGetValue, SavedDoublesReadBackUnchanged) {
  // Includes values with no short decimal form, such as 1.0 / 3.0, and both ends of the range:
  // 5e-324 is the smallest positive double, the last entry the largest finite one.
  const double values[] = {14.02, 0.1 + 0.2, 1.0 / 3.0, 2.0 / 3.0, 3.141592653589793,
                           1e300, 5e-324,    -0.002,    0.085,     1.7976931348623157e308};
  for (double d : values) {
    TestStore store;
    store.m_dSpeed = d;
    // The constant must leave room for the longest of these texts and its terminator.
    char strBuf[GenericValueT::MAX_NUMBER_TEXT];
    store.getValue("speed", strBuf, sizeof(strBuf));
    // Exact comparison is intended: saving and reading back must not change a single bit of these
    // values.
    EXPECT_EQ(std::strtod(strBuf, nullptr), d) << strBuf;
  }
}

TEST(GenericValuesGetValue, NeverWritesPastTheBuffer) {
  TestStore store;
  // The array is larger than the sizes passed below, so a write past the stated size would land on
  // a 'z' and be seen.
  char strBuf[8];
  std::memset(strBuf, 'z', sizeof(strBuf));
  testing::internal::CaptureStderr();
  EXPECT_STREQ(store.getValue("speed", strBuf, 3), ""); // "1.5" needs 4 bytes
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "(GenericValueT::getValue) value of 'speed' needs 4 bytes, the buffer has 3\n");
  // Index 3 is the first byte behind the stated size of 3.
  EXPECT_EQ(strBuf[3], 'z');
  // Three characters and the terminator fill the 4 bytes exactly.
  EXPECT_STREQ(store.getValue("speed", strBuf, 4), "1.5");
  EXPECT_EQ(store.getValue("speed", nullptr, 4), nullptr);
}

// The refused duplicate must not use up a place: with room for two, "y" still fits after the
// second "x" was turned down, and only "z" finds the store full.
TEST(GenericValuesAddSetting, RefusesDuplicatesAndAFullStore) {
  double d1 = 0.0, d2 = 0.0, d3 = 0.0;
  GenericValues store("Small", 2);
  EXPECT_TRUE(store.addSetting("x", &d1, GENERIC_VALUE_DOUBLE));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(store.addSetting("x", &d2, GENERIC_VALUE_DOUBLE));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Setting 'x' already installed.\n");
  EXPECT_TRUE(store.addSetting("y", &d2, GENERIC_VALUE_DOUBLE));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(store.addSetting("z", &d3, GENERIC_VALUE_DOUBLE));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "GenericValues::addSetting buffer for Small is full (cannot add 'z')\n");
  EXPECT_EQ(store.getValuesTotal(), 2);
  EXPECT_EQ(store.getValuePtr("z"), nullptr);
  EXPECT_FALSE(store.setValue("z", "1"));
}

TEST(GenericValuesAddSetting, MissingTextsPrintAsNull) {
  double d = 0.0;
  // With a capacity of 0 even the first setting finds the store full.
  GenericValues store(nullptr, 0);
  EXPECT_EQ(store.getClassName(), nullptr);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(store.addSetting("x", &d, GENERIC_VALUE_DOUBLE));
  // The store is full here as well, but the message is about the name, so the arguments are
  // checked before the room.
  EXPECT_FALSE(store.addSetting(nullptr, &d, GENERIC_VALUE_DOUBLE));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "GenericValues::addSetting buffer for (null) is full (cannot add 'x')\n"
            "(GenericValues::addSetting) setting '(null)' needs a name and a value\n");
}

TEST(GenericValuesAddSetting, ATextSettingNeedsItsBufferSize) {
  char strText[4] = "";
  GenericValues store("Texts", 4);
  testing::internal::CaptureStderr();
  // Without the size the store could not tell how much text fits, so the setting is refused.
  EXPECT_FALSE(store.addSetting("t", strText, GENERIC_VALUE_STRING));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "(GenericValues::addSetting) text setting 't' needs the size of its buffer\n");
  // The same name is accepted now, which shows that the refused attempt registered nothing.
  EXPECT_TRUE(store.addSetting("t", strText, GENERIC_VALUE_STRING, sizeof(strText)));
  EXPECT_TRUE(store.setValue("t", "abc"));
  EXPECT_STREQ(strText, "abc");
  EXPECT_STREQ(store.getClassName(), "Texts");
}

struct ShowCase {
  const char* separator;
  const char* shown;
};

// The expected order is that of the addSetting calls in TestStore's constructor, so reordering
// them there changes these texts.
TEST(GenericValuesShow, WritesOneLinePerValueInRegistrationOrder) {
  // The separator is written as given, blanks included; a null one becomes a single blank.
  const ShowCase cases[] = {
      {":", "speed:1.5\nport:6000\nverbose:false\na:x\nname:none\n"},
      {" : ", "speed : 1.5\nport : 6000\nverbose : false\na : x\nname : none\n"},
      {nullptr, "speed 1.5\nport 6000\nverbose false\na x\nname none\n"},
  };
  for (const ShowCase& c : cases) {
    TestStore store;
    std::ostringstream os;
    store.show(os, c.separator);
    EXPECT_EQ(os.str(), c.shown);
  }
  // The table shows only the default false, so a further store checks the word for true.
  TestStore store;
  store.m_bVerbose = true;
  std::ostringstream os;
  store.show(os, ":");
  EXPECT_NE(os.str().find("verbose:true\n"), std::string::npos);
}

} // namespace
