// The visual messages the real server sent, processed by the model: nothing
// is refused, and the stored relative positions, put into the field with the
// agent's true state, land on the true positions. The second test pins the
// sign of the directions (and the frame) down.
#include "SeeTraceSupport.h"
#include "WorldFixture.h"
#include "support/WorldModelProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

namespace {

struct ClientFile {
  const char* strFolder;
  const char* strFile;
};

const ClientFile AllClients[] = {
    {"match1", "left1.txt"},  {"match1", "left2.txt"},  {"match1", "left3.txt"},
    {"match1", "right1.txt"}, {"match1", "right2.txt"}, {"match1", "right3.txt"},
    {"versus1", "p1.txt"},    {"versus1", "p3.txt"},    {"versus1", "p6.txt"},
    {"versus1", "p9.txt"},    {"versus1", "p11.txt"}};

// Team names of the recordings: the left team of match1 is "Alpha", every
// right-side client plays for "Bravo".
const char* teamOf(char cSide) {
  return cSide == 'l' ? "Alpha" : "Bravo";
}

std::unique_ptr<WorldFixture> modelFor(const seetrace::ClientTrace& trace) {
  auto f =
      std::make_unique<WorldFixture>(trace.cSide == 'l' ? SIDE_LEFT : SIDE_RIGHT, trace.iNumber, 0);
  f->wm.setOurTeamName(teamOf(trace.cSide));
  return f;
}

TEST(SeeTraces, EveryRecordedVisualMessageIsProcessedWithoutComplaint) {
  SKIP_WITHOUT_RECORDINGS("match1", "versus1");
  const std::string strDir = seetrace::tracesDir();
  for (const ClientFile& client : AllClients) {
    SCOPED_TRACE(std::string(client.strFolder) + "/" + client.strFile);
    const seetrace::ClientTrace trace =
        seetrace::readClient(strDir + "/" + client.strFolder + "/" + client.strFile);
    ASSERT_GT(trace.sees.size(), 100u);
    std::unique_ptr<WorldFixture> f = modelFor(trace);
    int iNrWithBall = 0;
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    for (const seetrace::SeeMessage& see : trace.sees) {
      EXPECT_TRUE(seetrace::deliverSee(f->wm, see.iCycle, see.text));
      if (f->wm.getTimeLastSeen(OBJECT_BALL) == Time(see.iCycle, 0)) ++iNrWithBall;
    }
    const std::string strOut = testing::internal::GetCapturedStdout();
    const std::string strErr = testing::internal::GetCapturedStderr();
    EXPECT_EQ(strErr, "");
    EXPECT_EQ(strOut, "");
    // The messages did reach the records (the ball is in many of them).
    EXPECT_GT(iNrWithBall, 10);
  }
}

// How far an object put into the field from its stored relative position
// may lie from the truth: the server rounds directions to whole degrees and
// quantises distances logarithmically (step 0.01 for flags, 0.1 for
// everything that moves), then to 0.1 m.
double tolerance(ObjectT o, double dDist) {
  const double dLogStep = SoccerTypes::isFlag(o) ? 0.01 : 0.1;
  const double dRadial = dDist * (std::exp(dLogStep / 2.0) - 1.0) + 0.05;
  const double dLateral = dDist * std::sin(0.5 * std::acos(-1.0) / 180.0);
  return dRadial + dLateral + 0.01;
}

struct ErrorStats {
  int iNr = 0;
  int iNrWithin = 0;
  double dSum = 0.0;
  double dMax = 0.0;
  void add(double dError, double dTolerance) {
    ++iNr;
    iNrWithin += dError <= dTolerance ? 1 : 0;
    dSum += dError;
    dMax = std::max(dMax, dError);
  }
  double mean() const { return iNr > 0 ? dSum / iNr : 0.0; }
};

// Truth in the model's frame: a right-side player plays left to right too.
VecPosition truthPos(const seetrace::TruthRow& row, bool bRight) {
  return bRight ? VecPosition(-row.x, -row.y) : VecPosition(row.x, row.y);
}
double truthAngle(double dAngle, bool bRight) {
  return VecPosition::normalizeAngle(bRight ? dAngle + 180.0 : dAngle);
}

// The key of a player in the truth table.
std::string truthKey(ObjectT o, char cOwnSide) {
  const char cOtherSide = cOwnSide == 'l' ? 'r' : 'l';
  return std::string(1, SoccerTypes::isTeammate(o) ? cOwnSide : cOtherSide) +
         std::to_string(SoccerTypes::getIndex(o) + 1);
}

// Entries that must reach a record: a flag, goal, line, ball or numbered
// player seen with a distance, counted by the test's own reading.
int countStorableEntries(const std::string& text) {
  int iNr = 0;
  std::size_t i = 0;
  while ((i = text.find("((", i)) != std::string::npos) {
    const std::size_t iNameEnd = text.find(')', i);
    const std::size_t iEnd = text.find(')', iNameEnd + 1);
    const std::string strName = text.substr(i + 2, iNameEnd - i - 2);
    std::stringstream values(text.substr(iNameEnd + 1, iEnd - iNameEnd - 1));
    int iNrValues = 0;
    std::string strToken;
    while (values >> strToken)
      iNrValues += strToken != "t" ? 1 : 0;
    int iNrWords = 0;
    std::stringstream words(strName);
    while (words >> strToken)
      ++iNrWords;
    const char c = strName[0];
    const bool bRecord =
        c == 'f' || c == 'g' || c == 'l' || c == 'b' || c == 'B' || (c == 'p' && iNrWords >= 3);
    iNr += bRecord && iNrValues >= 2 ? 1 : 0;
    i = iEnd;
  }
  return iNr;
}

TEST(SeeTraces, RelativePositionsKeepTheServersSignAndFrame) {
  SKIP_WITHOUT_RECORDINGS("match1");
  const std::string strDir = seetrace::tracesDir();
  const seetrace::Truth truth = seetrace::readTruth(strDir + "/match1/truth.csv");
  ErrorStats statsAsSent[3]; // flags, ball, players
  ErrorStats statsNegated[3];
  int iNrAngles = 0;
  for (int iClient = 0; iClient < 6; ++iClient) {
    const ClientFile& client = AllClients[iClient];
    SCOPED_TRACE(client.strFile);
    const seetrace::ClientTrace trace =
        seetrace::readClient(strDir + "/" + client.strFolder + "/" + client.strFile);
    const bool bRight = trace.cSide == 'r';
    std::unique_ptr<WorldFixture> f = modelFor(trace);
    WorldModel& wm = f->wm;
    int iNrChecked = 0;
    for (const seetrace::SeeMessage& see : trace.sees) {
      const auto row = truth.find(see.iCycle);
      if (row == truth.end()) continue; // the clock stands before the kick-off
      ASSERT_TRUE(seetrace::deliverSee(wm, see.iCycle, see.text));
      const Time time = WorldModelProbe(wm).getTimeOfSeeMessage(see.text.c_str());
      const seetrace::TruthRow& me =
          row->second.at(std::string(1, trace.cSide) + std::to_string(trace.iNumber));
      const VecPosition posAgent = truthPos(me, bRight);
      const double angNeck = truthAngle(me.body + me.neck, bRight);

      int iNrStamped = 0;
      for (int i = OBJECT_BALL; i <= OBJECT_OPPONENT_11; ++i) {
        const ObjectT o = static_cast<ObjectT>(i);
        if (wm.getObjectPtrFromType(o) == nullptr || wm.getTimeLastSeen(o) != time) continue;
        // Players numbered by the mapping of unnumbered players are the
        // estimation's guess, not what the message said.
        if (SoccerTypes::isKnownPlayer(o) && !wm.isKnownPlayer(o)) continue;
        ++iNrStamped;
        if (SoccerTypes::isLine(o)) continue; // kept by its perpendicular, not a point
        VecPosition posTrue;
        int iKind = 0;
        if (SoccerTypes::isFlag(o)) {
          posTrue = wm.getGlobalPosition(o);
        } else if (o == OBJECT_BALL) {
          posTrue = truthPos(row->second.at("ball"), bRight);
          iKind = 1;
        } else {
          const seetrace::TruthRow& other = row->second.at(truthKey(o, trace.cSide));
          posTrue = truthPos(other, bRight);
          iKind = 2;
          const PlayerObject* player = static_cast<const PlayerObject*>(wm.getObjectPtrFromType(o));
          if (player->getTimeRelativeAngles() == time) {
            ++iNrAngles;
            const double angBody = angNeck + player->getRelativeBodyAngle();
            const double angHead = angNeck + player->getRelativeNeckAngle();
            EXPECT_LE(
                std::fabs(VecPosition::normalizeAngle(angBody - truthAngle(other.body, bRight))),
                0.51);
            EXPECT_LE(std::fabs(VecPosition::normalizeAngle(
                          angHead - truthAngle(other.body + other.neck, bRight))),
                      0.51);
          }
        }
        const double dDist = wm.getRelativeDistance(o);
        const double dDir = wm.getRelativeAngle(o);
        const double dTolerance = tolerance(o, dDist);
        const double dError =
            (posAgent + VecPosition(dDist, angNeck + dDir, POLAR)).getDistanceTo(posTrue);
        const double dErrorNegated =
            (posAgent + VecPosition(dDist, angNeck - dDir, POLAR)).getDistanceTo(posTrue);
        statsAsSent[iKind].add(dError, dTolerance);
        statsNegated[iKind].add(dErrorNegated, dTolerance);
        EXPECT_LE(dError, dTolerance) << see.text << " object " << i;
        ++iNrChecked;
      }
      EXPECT_GE(iNrStamped, countStorableEntries(see.text)) << see.text;
    }
    EXPECT_GT(iNrChecked, 1000);
  }

  const char* strKinds[3] = {"flags", "ball", "players"};
  for (int k = 0; k < 3; ++k) {
    ASSERT_GT(statsAsSent[k].iNr, 100) << strKinds[k];
    EXPECT_EQ(statsAsSent[k].iNrWithin, statsAsSent[k].iNr) << strKinds[k];
    // The other sign would put most objects far off: the check can tell.
    EXPECT_LT(statsNegated[k].iNrWithin, statsNegated[k].iNr / 10) << strKinds[k];
    std::printf("[ frame    ] %-7s n=%5d  as sent: mean %.3f max %.3f  negated: mean %.3f max "
                "%.3f (within tolerance %d)\n",
                strKinds[k], statsAsSent[k].iNr, statsAsSent[k].mean(), statsAsSent[k].dMax,
                statsNegated[k].mean(), statsNegated[k].dMax, statsNegated[k].iNrWithin);
  }
  EXPECT_GT(iNrAngles, 100);
}

} // namespace
