#include "soccer/SoccerTypes.h"
#include "support/TracePath.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Every object name and every referee word in the recorded server traffic
// must be recognised, and recognised as what the text says it is.

namespace {

namespace fs = std::filesystem;

// The client recordings: match1/*.txt and versus1/p*.txt, in a fixed order.
std::vector<fs::path> traceFiles(const fs::path& dir) {
  std::vector<fs::path> files;
  const struct {
    const char* sub;
    const char* prefix;
  } groups[] = {{"match1", ""}, {"versus1", "p"}};
  for (const auto& g : groups) {
    const fs::path sub = dir / g.sub;
    if (!fs::is_directory(sub)) continue;
    for (const fs::directory_entry& e : fs::directory_iterator(sub)) {
      const std::string name = e.path().filename().string();
      if (e.path().extension() == ".txt" && name.rfind(g.prefix, 0) == 0) files.push_back(e.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The text of a line "MILLISECONDS recv TEXT" (or send), or nullptr.
const char* lineText(const std::string& line, const char* strDirection) {
  const std::size_t i = line.find(' ');
  if (i == std::string::npos || line.compare(i + 1, std::strlen(strDirection), strDirection) != 0)
    return nullptr;
  return line.c_str() + i + 1 + std::strlen(strDirection) + 1;
}

// The team name of the client's "(init NAME ...)", or "".
std::string ownTeamName(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    const char* text = lineText(line, "send");
    if (text != nullptr && std::strncmp(text, "(init ", 6) == 0) {
      const char* p = text + 6;
      return std::string(p, std::strcspn(p, " )"));
    }
  }
  return "";
}

// What a player name says, read plainly from its text: the team in quotes,
// the number (0 for none) and the goalie mark.
struct PlayerName {
  std::string team;
  int nr = 0;
  bool goalie = false;
};

bool readPlayerName(const std::string& name, PlayerName* out) {
  const std::size_t q1 = name.find('"');
  if (q1 == std::string::npos) return false;
  const std::size_t q2 = name.find('"', q1 + 1);
  out->team = name.substr(q1 + 1, q2 - q1 - 1);
  out->nr = std::atoi(name.c_str() + q2 + 1);
  out->goalie = name.find("goalie") != std::string::npos;
  return true;
}

class Traces : public ::testing::Test {
protected:
  void SetUp() override {
    SKIP_WITHOUT_RECORDINGS("match1", "versus1");
    m_files = traceFiles(tracesDir());
  }
  std::vector<fs::path> m_files;
};

// Checks one object name of a see message; returns false on a mismatch.
bool checkName(const std::string& name, ObjectT o, bool isGoalie, const std::string& strMyTeam,
               std::string* why) {
  if (o == OBJECT_ILLEGAL) {
    *why = "illegal";
    return false;
  }
  PlayerName player;
  if ((name[1] == 'p' || name[1] == 'P') && readPlayerName(name, &player)) {
    const bool bOwn = player.team == strMyTeam;
    const bool bTeamOk = bOwn ? SoccerTypes::isTeammate(o) : SoccerTypes::isOpponent(o);
    const int iNr = SoccerTypes::isKnownPlayer(o) ? SoccerTypes::getIndex(o) + 1 : 0;
    if (!bTeamOk || iNr != player.nr || isGoalie != player.goalie) {
      *why = "wrong player " + std::to_string(o);
      return false;
    }
    return true;
  }
  // Every other name reads back as the same text; the upper-case forms and
  // the anonymous player have their own objects.
  char str[64];
  SoccerTypes::getObjectStr(str, sizeof(str), o, strMyTeam.c_str());
  const bool bSame = name == str || (name == "(B)" && o == OBJECT_BALL) ||
                     (name == "(F)" && o == OBJECT_UNKNOWN) ||
                     (name == "(G)" && o == OBJECT_GOAL_UNKNOWN) ||
                     (name == "(P)" && o == OBJECT_PLAYER_UNKNOWN);
  if (!bSame) *why = std::string("read as ") + str;
  return bSame;
}

TEST_F(Traces, EveryObjectNameOfTheSeeMessagesIsRecognised) {
  long lNames = 0;
  int iFailures = 0;
  for (const fs::path& file : m_files) {
    const std::string strMyTeam = ownTeamName(file);
    ASSERT_FALSE(strMyTeam.empty()) << file;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
      const char* text = lineText(line, "recv");
      if (text == nullptr || std::strncmp(text, "(see ", 5) != 0) continue;
      // Each entry opens with "((": the name starts at its second bracket.
      for (const char* p = std::strstr(text, "(("); p != nullptr; p = std::strstr(p, "((")) {
        const char* strName = p + 1;
        const char* cursor = strName;
        bool isGoalie = false;
        const ObjectT o = SoccerTypes::getObjectFromStr(&cursor, &isGoalie, strMyTeam.c_str());
        const std::string name(strName, std::strcspn(strName, ")") + 1);
        std::string why;
        ++lNames;
        if (*cursor != ')' || cursor != strName + name.size() - 1)
          why = "cursor not on the closing bracket";
        if ((!why.empty() || !checkName(name, o, isGoalie, strMyTeam, &why)) && ++iFailures <= 20)
          ADD_FAILURE() << file.filename() << ": " << name << " (" << why << ") in " << text;
        p = cursor;
      }
    }
  }
  EXPECT_EQ(iFailures, 0);
  EXPECT_GT(lNames, 0) << "no see messages found";
}

TEST_F(Traces, EveryRefereeWordOfTheHearMessagesIsRecognised) {
  long lWords = 0;
  int iFailures = 0;
  for (const fs::path& file : m_files) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
      const char* text = lineText(line, "recv");
      if (text == nullptr || std::strncmp(text, "(hear ", 6) != 0) continue;
      // "(hear TIME referee WORD)"
      const char* p = text + 6;
      p += std::strcspn(p, " ");
      if (std::strncmp(p, " referee ", 9) != 0) continue;
      const char* strWord = p + 9;
      const std::string word(strWord, std::strcspn(strWord, ")"));
      testing::internal::CaptureStdout();
      const RefereeMessageT rm = SoccerTypes::getRefereeMessageFromStr(strWord);
      const std::string out = testing::internal::GetCapturedStdout();
      ++lWords;
      // The message's own text is the word, or its start (goal_l_3).
      const char* strText = SoccerTypes::getRefereeMessageStr(rm);
      const bool bOk =
          rm != REFC_ILLEGAL && out.empty() && word.compare(0, std::strlen(strText), strText) == 0;
      if (!bOk && ++iFailures <= 20)
        ADD_FAILURE() << file.filename() << ": " << word << " read as " << rm << " " << out;
    }
  }
  EXPECT_EQ(iFailures, 0);
  EXPECT_GT(lWords, 0) << "no referee messages found";
}

} // namespace
