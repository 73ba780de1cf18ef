/*
 * Writes formation files into a temporary directory, lets Formations read them and compares both
 * the stored values and the exact text on stderr. FormationBlock supplies a valid block of twelve
 * lines; the helpers below change a value in it or cut lines out of it to build the faulty inputs.
 * In the file tests a refused block must leave its formation untouched while good blocks around it
 * still count. The last test turns to the range checks on formation numbers and slots.
 */
#include "ConfigTestFiles.h"
#include "FormationBlock.h"
#include "base/Unknown.h"
#include "config/Formations.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// Replaces each %F until none is left, so strFile must not contain %F itself.
std::string withFile(std::string strText, const std::string& strFile) {
  for (std::size_t i = strText.find("%F"); i != std::string::npos; i = strText.find("%F"))
    strText.replace(i, 2, strFile);
  return strText;
}

// Dereferences without a check: getFormationTypeInfo gives null for 7, so i must stay within 0..6.
const FormationTypeInfo& formation(const Formations& f, int i) {
  return *f.getFormationTypeInfo(i);
}

// Formation i as the file left it: home x of slot 0 tells which block won.
double homeX0(const Formations& f, int i) {
  return formation(f, i).getPosHome(0).getX();
}

// Samples a home position, a slot's player type and a player type's attribute. They come from
// different lines of a block, so a block applied only in part is likely to show.
bool isDefault(const Formations& f, int i) {
  const FormationTypeInfo& ft = formation(f, i);
  return ft.getPosHome(10) == VecPosition(0, 0) && ft.getPlayerType(0) == PT_ILLEGAL &&
         ft.getPlayerTypeInfo(PT_GOALKEEPER)->getAttrX() == UnknownDoubleValue;
}

// A valid block that differs from the standard one only in its formation number and the home x of
// slot 0, so that homeX0 can tell blocks apart.
FormationBlock blockFor(int iFormation, double dHomeX0) {
  FormationBlock block;
  block.formation = iFormation;
  block.homeX[0] = dHomeX0;
  return block;
}

// Returns iCount lines from line iFirst, counted from 0, with their newlines. linesOf(text, 1, 11)
// is a block without its number line. Each line must end in '\n', because the next one is taken to
// start right after it.
std::string linesOf(const std::string& strText, int iFirst, int iCount) {
  std::string strResult;
  std::size_t iPos = 0;
  for (int i = 0; i < iFirst + iCount && iPos < strText.size(); ++i) {
    const std::size_t iEnd = strText.find('\n', iPos) + 1;
    if (i >= iFirst) strResult += strText.substr(iPos, iEnd - iPos);
    iPos = iEnd;
  }
  return strResult;
}

struct FileCase {
  const char* description;
  std::string contents;
  bool result;
  std::string messages; // "%F" stands for the file name
  std::function<void(const Formations&)> check;
};

TEST(FormationFile, ReadsBlocksOfTwelveDataLines) {
  const FormationBlock block;
  // 302 characters, well over the limit of 255. As a data line it takes up one of the twelve
  // places of its block; the long comment in the last case takes up none.
  const std::string strLongLine = "1 " + std::string(300, '2');
  const FileCase cases[] = {
      {"one block fills its formation only", block.text(), true, "",
       [](const Formations& f) {
         const FormationTypeInfo& ft = formation(f, 2);
         EXPECT_EQ(ft.getFormationType(), FT_PLAY);
         // The x values stand on the second line of the block and the y values on the third, so a
         // position is put together from two lines.
         EXPECT_EQ(ft.getPosHome(8), VecPosition(5, -15));
         EXPECT_EQ(ft.getPosHome(0), VecPosition(-50, 0));
         EXPECT_EQ(ft.getPlayerType(0), PT_GOALKEEPER);
         EXPECT_EQ(ft.getPlayerType(9), PT_ATTACKER_1);
         const PlayerTypeInfo* fb = ft.getPlayerTypeInfo(PT_DEFENDER_2);
         EXPECT_DOUBLE_EQ(fb->getAttrX(), 0.5);
         EXPECT_DOUBLE_EQ(fb->getAttrY(), 0.3);
         EXPECT_DOUBLE_EQ(fb->getHomePosRadius(), 10);
         EXPECT_DOUBLE_EQ(fb->getPreferedDistToOpp(), 6);
         EXPECT_DOUBLE_EQ(fb->getDistInFrontOfOpp(), 3);
         EXPECT_FALSE(fb->getBehindBall()); // the file says 2
         EXPECT_TRUE(ft.getPlayerTypeInfo(PT_DEFENDER_1)->getBehindBall());
         EXPECT_DOUBLE_EQ(fb->getMinX(), -44);
         EXPECT_DOUBLE_EQ(fb->getMaxX(), 10);
         // Asked without a formation, the store answers for the current one.
         EXPECT_EQ(f.getPlayerType(0), PT_GOALKEEPER); // FT_PLAY is current
         for (int i : {0, 1, 3, 4, 5, 6})
           EXPECT_TRUE(isDefault(f, i)) << i;
       }},
      {"comments, blank lines and other separators",
       "# kick-off\n\n   \t\n" + linesOf(block.text(), 0, 1) + "# x\n" +
           "-50,-30,-30;-30\t-30 x-10 -10 -10 5 5 5\n" + linesOf(block.text(), 2, 10),
       true, "",
       [](const Formations& f) {
         EXPECT_EQ(formation(f, 2).getPosHome(3), VecPosition(-30, 7));
         // The sixth x is written as "x-10": the letter only separates, the minus belongs to the
         // number.
         EXPECT_EQ(formation(f, 2).getPosHome(5), VecPosition(-10, -12));
       }},
      {"blanks before # make a data line", "  # 3\n" + linesOf(block.text(), 1, 11), true, "",
       [](const Formations& f) {
         // Only a # in the first column starts a comment. Here the line is read as data, and its 3
         // is the formation number in place of the block's own 2.
         EXPECT_DOUBLE_EQ(homeX0(f, 3), -50);
         EXPECT_TRUE(isDefault(f, 2));
       }},
      {"a missing value reads as 0, extra values are ignored",
       linesOf(block.text(), 0, 1) + "1 2 3 4 5 6 7 8 9 10\n" + "1 2 3 4 5 6 7 8 9 10 11 12 13\n" +
           linesOf(block.text(), 3, 9),
       true, "",
       [](const Formations& f) {
         // Ten x values leave the eleventh at 0. Of the thirteen y values the eleventh is used and
         // the last two are dropped, so the next line is not shifted.
         EXPECT_EQ(formation(f, 2).getPosHome(10), VecPosition(0, 11));
         EXPECT_EQ(formation(f, 2).getPosHome(9), VecPosition(10, 10));
       }},
      {"a later block for the same formation wins",
       blockFor(2, -40).text() + blockFor(1, -45).text() + blockFor(2, -41).text(), true, "",
       [](const Formations& f) {
         EXPECT_DOUBLE_EQ(homeX0(f, 2), -41);
         EXPECT_DOUBLE_EQ(homeX0(f, 1), -45);
       }},
      {"an unfinished last block applies the lines it has",
       block.text() + "2\n-20 -20 -20 -20 -20 -20 -20 -20 -20 -20 -20\n", true, "",
       [](const Formations& f) {
         // The second block ends after its x line: slot 8 moves from x 5 to -20 and keeps y -15
         // from the first block.
         EXPECT_EQ(formation(f, 2).getPosHome(8), VecPosition(-20, -15));
         EXPECT_EQ(formation(f, 2).getPlayerType(0), PT_GOALKEEPER);
       }},
      {"a formation number out of range refuses its block only",
       blockFor(7, -40).text() + blockFor(-1, -40).text() + blockFor(2, -41).text(), false,
       "(Formations::readFormations) '%F' linenr 1,  formation number 7 not in 0..6; block "
       "refused\n"
       "(Formations::readFormations) '%F' linenr 13,  formation number -1 not in 0..6; block "
       "refused\n",
       [](const Formations& f) {
         EXPECT_DOUBLE_EQ(homeX0(f, 2), -41);
         for (int i : {0, 1, 3, 4, 5, 6})
           EXPECT_TRUE(isDefault(f, i)) << i;
       }},
      {"a player type out of range refuses the whole block",
       blockFor(1, -45).text() + linesOf(blockFor(2, -40).text(), 0, 3) +
           "1 3 2 2 3 5 4 5 7 8 7\n" + linesOf(block.text(), 4, 8),
       false,
       "(Formations::readFormations) '%F' linenr 16,  player type 8 of player 10 not in 0..7; "
       "block refused\n",
       [](const Formations& f) {
         EXPECT_TRUE(isDefault(f, 2)); // not even the home x of the bad block
         EXPECT_DOUBLE_EQ(homeX0(f, 1), -45);
       }},
      {"a data line that is too long refuses its block, reading goes on",
       linesOf(blockFor(2, -40).text(), 0, 4) + strLongLine + "\n" + linesOf(block.text(), 5, 7) +
           blockFor(1, -45).text(),
       false,
       "(Formations::readFormations) '%F' linenr 5,  line longer than 255 characters; block "
       "refused\n",
       [](const Formations& f) {
         // The long line and the seven after it complete the twelve lines of the refused block, so
         // the block for formation 1 is met at its number line.
         EXPECT_TRUE(isDefault(f, 2));
         EXPECT_DOUBLE_EQ(homeX0(f, 1), -45);
       }},
      {"a comment that is too long is reported and does not count",
       "#" + std::string(300, '-') + "\n" + blockFor(2, -40).text(), false,
       "(Formations::readFormations) '%F' linenr 1,  line longer than 255 characters\n",
       [](const Formations& f) { EXPECT_DOUBLE_EQ(homeX0(f, 2), -40); }},
  };
  TempDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string strFile = dir.file("formations.conf");
  for (const FileCase& c : cases) {
    writeFile(strFile, c.contents);
    // Capturing starts before the constructor, because a null file name makes it print a line of
    // its own. That line heads the expected text of all cases.
    testing::internal::CaptureStderr();
    Formations f(nullptr, FT_PLAY, 0);
    const bool bResult = f.readFormations(strFile.c_str());
    const std::string strMessages = testing::internal::GetCapturedStderr();
    EXPECT_EQ(bResult, c.result) << c.description;
    EXPECT_EQ(strMessages,
              "(Formations::Formations) No Filename given\n" + withFile(c.messages, strFile))
        << c.description;
    // Runs even when the result or the messages differ, since EXPECT does not end the test.
    c.check(f);
  }
}

TEST(FormationFile, TheConstructorReportsAMissingOrBadFile) {
  TempDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string strMissing = dir.file("missing.conf");
  testing::internal::CaptureStderr();
  Formations missing(strMissing.c_str(), FT_INITIAL, 4);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "(Formations::readFormations) Could not open file '" + strMissing +
                "'\n(Formations::Formations) Error reading file\n");
  // The object stays usable after a failed read: it has default formations and keeps the formation
  // and slot it was given.
  EXPECT_TRUE(isDefault(missing, 1));
  EXPECT_EQ(missing.getFormation(), FT_INITIAL);
  EXPECT_EQ(missing.getPlayerInFormation(), 4);

  const std::string strBad = dir.file("bad.conf");
  writeFile(strBad, blockFor(9, -40).text() + blockFor(2, -41).text());
  testing::internal::CaptureStderr();
  Formations bad(strBad.c_str(), FT_PLAY, 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "(Formations::readFormations) '" + strBad +
                "' linenr 1,  formation number 9 not in 0..6; block refused\n"
                "(Formations::Formations) Error reading file\n");
  // The constructor reports an error, yet the good block after the refused one is kept.
  EXPECT_DOUBLE_EQ(homeX0(bad, 2), -41);

  testing::internal::CaptureStderr();
  // A directory gets past the opening and fails only at reading, hence the different message.
  Formations folder(dir.path().c_str(), FT_PLAY, 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "(Formations::readFormations) Could not read file '" + dir.path().string() +
                "'\n(Formations::Formations) Error reading file\n");

  testing::internal::CaptureStderr();
  Formations none(nullptr, FT_PLAY, 0);
  EXPECT_FALSE(none.readFormations(nullptr));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "(Formations::Formations) No Filename given\n"
            "(Formations::readFormations) Could not open file '(null)'\n");
}

TEST(Formations, ChecksFormationNumbersAndSlots) {
  TempDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string strFile = dir.file("formations.conf");
  writeFile(strFile, FormationBlock().text());

  testing::internal::CaptureStderr();
  // Both numbers are one past the end. They are reported and replaced by FT_PLAY and slot 0, and
  // the file is still read.
  Formations f(strFile.c_str(), static_cast<FormationT>(7), 11);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "(Formations::setFormation) formation 7 not in 0..6\n"
            "(Formations::setPlayerInFormation) slot 11 not in 0..10\n");
  EXPECT_EQ(f.getFormation(), FT_PLAY);
  EXPECT_EQ(f.getPlayerInFormation(), 0);
  EXPECT_EQ(f.getPlayerType(), PT_GOALKEEPER);

  EXPECT_TRUE(f.setPlayerInFormation(9));
  // -1 stands for the player's own slot, 9 here, while 1 asks for slot 1 whatever the own slot is.
  EXPECT_EQ(f.getPlayerType(-1), PT_ATTACKER_1);
  EXPECT_EQ(f.getPlayerType(1), PT_DEFENDER_2);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(f.setPlayerInFormation(-1));
  EXPECT_FALSE(f.setFormation(static_cast<FormationT>(-1)));
  EXPECT_EQ(f.getPlayerType(11), PT_ILLEGAL);
  // -2 is the first number below the special -1 and is refused like 11.
  EXPECT_EQ(f.getPlayerType(-2), PT_ILLEGAL);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "(Formations::setPlayerInFormation) slot -1 not in 0..10\n"
            "(Formations::setFormation) formation -1 not in 0..6\n"
            "(Formations::getPlayerType) slot 11 not in 0..10\n"
            "(Formations::getPlayerType) slot -2 not in 0..10\n");
  // The refused -1 left the slot set before it in place.
  EXPECT_EQ(f.getPlayerInFormation(), 9);

  EXPECT_TRUE(f.setFormation(FT_INITIAL));
  EXPECT_EQ(f.getFormation(), FT_INITIAL);
  EXPECT_EQ(f.getPlayerType(), PT_ILLEGAL); // formation 1 was not in the file
  EXPECT_EQ(f.getFormationTypeInfo(7), nullptr);
}

} // namespace
