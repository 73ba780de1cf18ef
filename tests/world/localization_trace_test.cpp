// Self-localisation on the recorded match: every visual message of the six
// clients of match1 is localised as the player would (the message reader
// fills the inbox, the model takes it over, parses the visual message and
// localises, after carrying the agent forward at each body sense), and the
// estimates are compared with the simulator's truth.
#include "SeeTraceSupport.h"
#include "runtime/SenseHandler.h"
#include "support/PlayerRig.h"
#include "support/TracePath.h"
#include "support/WorldModelProbe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Errors of one client's (or one side's) estimates: over all visual
// messages, and over those that showed at least one flag with its distance
// (a low-quality view shows directions only).
struct ErrorSet {
  std::vector<double> pos;
  std::vector<double> neck;
  int iNrFailed = 0; // the filter fell back to pairs of flags, or saw none

  void add(const ErrorSet& e) {
    pos.insert(pos.end(), e.pos.begin(), e.pos.end());
    neck.insert(neck.end(), e.neck.begin(), e.neck.end());
    iNrFailed += e.iNrFailed;
  }
};

struct Errors {
  ErrorSet all;
  ErrorSet withFlags;

  void add(const Errors& e) {
    all.add(e.all);
    withFlags.add(e.withFlags);
  }
};

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const std::size_t i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

// One client replayed: the model, its message reader and the bookkeeping
// that the update cycle does for the agent at a body sense.
class ClientReplay : public PlayerRig {
public:
  ClientReplay() : reader(nullptr, &wm, &ss, &ps, nullptr) {
    reader.setErrorEcho(serverErrors);
    wm.setRandomSeed(20240611);
  }

  Errors run(const std::string& path, const seetrace::Truth& truth) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
      const std::size_t a = line.find(' ');
      if (a == std::string::npos) continue;
      if (line.compare(a + 1, 5, "send ") == 0)
        recordSent(line.c_str() + a + 6);
      else if (line.compare(a + 1, 5, "recv ") == 0)
        receive(line.c_str() + a + 6, truth);
    }
    return errors;
  }

private:
  void recordSent(const char* strText) {
    if (std::strncmp(strText, "(init ", 6) == 0) {
      char strTeam[64] = "";
      if (std::sscanf(strText, "(init %63s", strTeam) == 1) wm.setOurTeamName(strTeam);
      return;
    }
    // Only the commands that move the agent's position or body matter here.
    SoccerCommand commands[CommandRecord::MAX_SENT];
    int iNr = 0;
    for (const char* p = std::strchr(strText, '('); p != nullptr && iNr < CommandRecord::MAX_SENT;
         p = std::strchr(p + 1, '(')) {
      double d1 = 0;
      double d2 = 0;
      if (std::strncmp(p, "(turn_neck", 10) == 0) continue;
      if (std::sscanf(p, "(turn %lf", &d1) == 1)
        commands[iNr++] = SoccerCommand(CMD_TURN, d1);
      else if (std::sscanf(p, "(move %lf %lf", &d1, &d2) == 2)
        commands[iNr++] = SoccerCommand(CMD_MOVE, d1, d2);
    }
    if (iNr > 0) wm.getInbox().access()->processQueuedCommands(commands, iNr);
  }

  void receive(const char* strText, const seetrace::Truth& truth) {
    bool bPerformed[CommandRecord::NR_COMMANDS] = {};
    reader.analyzeMessage(strText);
    {
      SenseInbox::Access acc = wm.getInbox().access();
      for (int c = 0; c < CommandRecord::NR_COMMANDS; ++c)
        bPerformed[c] = acc->getCommands().isPerformed(static_cast<CommandT>(c));
    }
    const bool bNewSense = wm.applySensoryInput();
    if (std::strncmp(strText, "(sense_body ", 12) == 0 && bNewSense) {
      afterSense(bPerformed);
    } else if (std::strncmp(strText, "(see ", 5) == 0 &&
               std::strcmp(wm.getLastSeeMessage(), strText) == 0) {
      afterSee(std::atoi(strText + 5), truth);
    }
  }

  // The agent one cycle on: confirmed turns (sent in one of the two cycles
  // before) and moves, then the motion the body sense measured. The neck
  // follows the body at the head angle the body sense reports, which also
  // holds when the server stopped a neck turn at its limit.
  void afterSense(const bool* bPerformed) {
    const Time now = wm.getCurrentTime();
    VecPosition pos = wm.getAgentGlobalPosition();
    VecPosition vel = wm.getAgentGlobalVelocity();
    double angBody = wm.getAgentGlobalBodyAngle();
    double angNeck = wm.getAgentGlobalNeckAngle();
    Stamina sta = wm.getAgentStamina();
    const CommandT kinds[] = {CMD_TURN, CMD_MOVE};
    for (CommandT c : kinds) {
      const SoccerCommand& com = WorldModelProbe(wm).getQueuedCommand(c);
      const int iAge = now - com.m_time;
      if (!bPerformed[c] || com.m_time.getTime() < 0 || iAge < 1 || iAge > 2 ||
          com.m_time == timeApplied[c])
        continue;
      timeApplied[c] = com.m_time;
      if (c == CMD_MOVE) {
        pos = VecPosition(com.m_dX, com.m_dY);
        WorldModelProbe(wm).localization().initParticlesAgent(pos);
      } else if (angNeck != UnknownAngleValue) {
        wm.predictStateAfterCommand(com, &pos, &vel, &angBody, &angNeck, &sta);
      }
    }
    if (angNeck != UnknownAngleValue)
      angNeck = VecPosition::normalizeAngle(angBody - wm.getAgentBodyAngleRelToNeck());
    pos = wm.getAgentGlobalPosition();
    vel = wm.getAgentGlobalVelocity();
    if (angNeck != UnknownAngleValue) {
      vel = static_cast<const AgentObject*>(wm.getObjectPtrFromType(wm.getAgentObjectType()))
                ->getSpeedRelToNeck();
      vel.rotate(angNeck);
      vel /= ss.getPlayerDecay();
      wm.getMotionModel().predictStateAfterDash(0.0, &pos, &vel, nullptr, 0.0);
    }
    WorldModelProbe(wm).localization().updateParticlesAgent(vel, true);
    AgentObject* agent =
        static_cast<AgentObject*>(wm.getObjectPtrFromType(wm.getAgentObjectType()));
    agent->setGlobalPosition(pos, now);
    agent->setGlobalVelocity(vel, now);
    if (angNeck != UnknownAngleValue) agent->setGlobalNeckAngle(angNeck);
  }

  void afterSee(int iCycle, const seetrace::Truth& truth) {
    wm.processLastSeeMessage();
    VecPosition pos;
    VecPosition vel;
    double angNeck = UnknownAngleValue;
    const bool bOk = WorldModelProbe(wm).calculateStateAgent(&pos, &vel, &angNeck);
    // Kept as the update of the agent after a visual message keeps it.
    AgentObject* agent =
        static_cast<AgentObject*>(wm.getObjectPtrFromType(wm.getAgentObjectType()));
    const Time now = wm.getTimeLastSeeMessage();
    agent->setTimeLastSeen(now);
    agent->setGlobalPosition(pos, now);
    agent->setGlobalVelocity(vel, now);
    if (angNeck != UnknownAngleValue) agent->setGlobalNeckAngle(angNeck);

    const auto cycle = truth.find(iCycle);
    if (cycle == truth.end()) return; // the truth starts at cycle 1
    const bool bRight = wm.getSide() == SIDE_RIGHT;
    const std::string strName = (bRight ? "r" : "l") + std::to_string(wm.getPlayerNumber());
    const auto row = cycle->second.find(strName);
    if (row == cycle->second.end()) return;
    // A right-side client plays from left to right in its own model.
    const double dSign = bRight ? -1.0 : 1.0;
    const VecPosition posTrue(dSign * row->second.x, dSign * row->second.y);
    const double angTrue =
        VecPosition::normalizeAngle(row->second.body + row->second.neck + (bRight ? 180.0 : 0.0));
    const double dPosError = pos.getDistanceTo(posTrue);
    const double dNeckError = angNeck == UnknownAngleValue
                                  ? 180.0
                                  : std::fabs(VecPosition::normalizeAngle(angNeck - angTrue));
    ErrorSet* sets[] = {&errors.all, hasFlagInView() ? &errors.withFlags : nullptr};
    for (ErrorSet* e : sets) {
      if (e == nullptr) continue;
      e->pos.push_back(dPosError);
      e->neck.push_back(dNeckError);
      if (!bOk) ++e->iNrFailed;
    }
  }

  bool hasFlagInView() const {
    int iIndex = -1;
    const bool bFlag = wm.iterateObjectStart(iIndex, OBJECT_SET_FLAGS, 1.0) != OBJECT_ILLEGAL;
    wm.iterateObjectDone(iIndex);
    return bFlag;
  }

  SenseHandler reader;
  std::ostringstream serverErrors; // the clients' refused commands, not checked here
  Time timeApplied[CommandRecord::NR_COMMANDS];
  Errors errors;
};

struct Figures {
  double dMedianPos;
  double dP95Pos;
  double dMedianNeck;
};

Figures figuresOf(const ErrorSet& e) {
  return {percentile(e.pos, 0.5), percentile(e.pos, 0.95), percentile(e.neck, 0.5)};
}

void print(const char* strName, const char* strSet, const ErrorSet& e) {
  const Figures fig = figuresOf(e);
  std::printf("%-7s %-10s sees %4zu  failed %3d  position median %.3f p95 %.3f  neck median %.2f\n",
              strName, strSet, e.pos.size(), e.iNrFailed, fig.dMedianPos, fig.dP95Pos,
              fig.dMedianNeck);
}

void expectWithin(const ErrorSet& e, const Figures& limit) {
  const Figures fig = figuresOf(e);
  EXPECT_LT(fig.dMedianPos, limit.dMedianPos);
  EXPECT_LT(fig.dP95Pos, limit.dP95Pos);
  EXPECT_LT(fig.dMedianNeck, limit.dMedianNeck);
}

TEST(LocalizationTrace, Match1AgainstTruth) {
  SKIP_WITHOUT_RECORDINGS("match1");
  const std::string dir = tracesDir() + "/match1";
  const seetrace::Truth truth = seetrace::readTruth(dir + "/truth.csv");

  Errors sides[2];
  const char* clients[] = {"left1", "left2", "left3", "right1", "right2", "right3"};
  for (int i = 0; i < 6; ++i) {
    auto replay = std::make_unique<ClientReplay>();
    const Errors e = replay->run(dir + "/" + clients[i] + ".txt", truth);
    print(clients[i], "all", e.all);
    print(clients[i], "with flags", e.withFlags);
    EXPECT_GT(e.all.pos.size(), 400u) << clients[i];
    sides[i / 3].add(e);
  }

  // Limits with a margin over the figures measured (position median and 95th
  // percentile in metres, neck median in degrees):
  //   left  all 0.045 0.181 0.08   with flags 0.030 0.143 0.08
  //   right all 0.042 0.211 0.08   with flags 0.029 0.248 0.08
  // Low-quality views are localised from the directions of the landmarks.
  // (While they were only carried forward, the figures over all messages
  // were 0.050 0.375 0.21 and 0.079 2.025 1.29.)
  const char* sideNames[] = {"left", "right"};
  const Figures limitsAll[] = {{0.08, 0.4, 0.2}, {0.08, 0.45, 0.2}};
  const Figures limitsWithFlags[] = {{0.05, 0.3, 0.2}, {0.06, 0.5, 0.2}};
  for (int s = 0; s < 2; ++s) {
    print(sideNames[s], "all", sides[s].all);
    print(sideNames[s], "with flags", sides[s].withFlags);
    SCOPED_TRACE(sideNames[s]);
    expectWithin(sides[s].all, limitsAll[s]);
    expectWithin(sides[s].withFlags, limitsWithFlags[s]);
  }
}

} // namespace
