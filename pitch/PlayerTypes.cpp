/*
 * Keeps the table of player types, filled either with recorded values or with types drawn from the
 * pitch's random source. The constructor loads the recorded ones, so the table is usable at once,
 * and draw() replaces them. Either way type 0 is the default player and each type's id equals its
 * index.
 */
#include "pitch/PlayerTypes.h"

#include "pitch/PitchRandom.h"

namespace pitch {

namespace {

// The types announced by the reference run (match1), printed values.
const PlayerType kRecorded[PlayerTypes::kCount] = {
    {0, 1.05, 45, 0.4, 5, 0.006, 0.3, 0.7, 0.1, 50, 1, 0.6, 0.027, 1},
    {1, 1.05, 48.1127, 0.478895, 6.97239, 0.00548122, 0.3, 0.765756, 0.165756, 73.5779, 0.905688,
     0.505688, 0.027, 1.14244},
    {2, 1.05, 47.3386, 0.39745, 4.93624, 0.00561023, 0.3, 0.632601, 0.0326011, 78.5272, 0.885891,
     0.485891, 0.027, 1.0717},
    {3, 1.05, 45.7028, 0.370229, 4.25572, 0.00588287, 0.3, 0.646061, 0.0460615, 56.1652, 0.975339,
     0.575339, 0.027, 1.19273},
    {4, 1.05, 47.1218, 0.448367, 6.20918, 0.00564637, 0.3, 0.730939, 0.130939, 82.2014, 0.871194,
     0.471194, 0.027, 1.21871},
    {5, 1.05, 45.3689, 0.431791, 5.79477, 0.00593851, 0.3, 0.64406, 0.0440599, 50.5844, 0.997662,
     0.597662, 0.027, 1.02711},
    {6, 1.05, 48.0395, 0.425864, 5.6466, 0.00549341, 0.3, 0.66396, 0.0639603, 54.6809, 0.981276,
     0.581276, 0.027, 1.13093},
    {7, 1.05, 42.9946, 0.3007, 2.51751, 0.00633423, 0.3, 0.601686, 0.00168559, 80.0154, 0.879938,
     0.479938, 0.027, 1.14688},
    {8, 1.05, 48.7016, 0.495141, 7.37852, 0.00538306, 0.3, 0.605731, 0.00573106, 86.7871, 0.852852,
     0.452852, 0.027, 1.02553},
    {9, 1.05, 42.3985, 0.31141, 2.78525, 0.00643359, 0.3, 0.767133, 0.167133, 61.4047, 0.954381,
     0.554381, 0.027, 1.14044},
    {10, 1.05, 40.7486, 0.301519, 2.53796, 0.00670857, 0.3, 0.785126, 0.185126, 51.3122, 0.994751,
     0.594751, 0.027, 1.16012},
    {11, 1.05, 49.385, 0.417343, 5.43358, 0.00526916, 0.3, 0.60781, 0.0078102, 80.045, 0.87982,
     0.47982, 0.027, 1.24538},
    {12, 1.05, 44.8054, 0.352597, 3.81494, 0.00603243, 0.3, 0.608235, 0.00823489, 93.6657, 0.825337,
     0.425337, 0.027, 1.20241},
    {13, 1.05, 49.5124, 0.43519, 5.87976, 0.00524794, 0.3, 0.663297, 0.063297, 90.5888, 0.837645,
     0.437645, 0.027, 1.2251},
    {14, 1.05, 44.831, 0.40044, 5.01101, 0.00602817, 0.3, 0.769452, 0.169452, 70.2668, 0.918933,
     0.518933, 0.027, 1.2866},
    {15, 1.05, 41.8439, 0.446925, 6.17312, 0.00652601, 0.3, 0.754171, 0.154171, 98.4207, 0.806317,
     0.406317, 0.027, 1.26183},
    {16, 1.05, 41.171, 0.325409, 3.13522, 0.00663817, 0.3, 0.725541, 0.125541, 58.2692, 0.966923,
     0.566923, 0.027, 1.19636},
    {17, 1.05, 46.667, 0.444423, 6.11058, 0.00572217, 0.3, 0.740377, 0.140377, 75.1419, 0.899432,
     0.499432, 0.027, 1.15561},
};

constexpr int kMaxTrials = 1000;
constexpr double kEps = 1e-10;

// One draw of the server's type generator; false when the type's top speed
// falls outside the accepted band.
bool drawOne(PitchRandom& random, PlayerType& t) {
  const PlayerType def = kRecorded[0];
  t.playerSpeedMax = def.playerSpeedMax;
  t.staminaIncMax = def.staminaIncMax;
  // Less speed loss costs turning: 0.1 gives a decay of 0.5 and an inertia moment of 7.5.
  const double d2 = random.uniform(-0.1, 0.1);
  t.playerDecay = def.playerDecay + d2;
  t.inertiaMoment = def.inertiaMoment + 25.0 * d2;
  t.playerSize = def.playerSize;
  // Stronger dashes cost recovery: 0.0008 gives a rate of 0.0068 and a stamina increase of 40.2
  // instead of 45.
  const double d4 = random.uniform(-0.0012, 0.0008);
  t.dashPowerRate = def.dashPowerRate + d4;
  t.staminaIncMax = def.staminaIncMax - 6000.0 * d4;
  // A longer reach costs accuracy: 0.1 gives a margin of 0.8 and a kick randomness of 0.2.
  const double d5 = random.uniform(-0.1, 0.1);
  t.kickableMargin = def.kickableMargin + d5;
  t.kickRand = def.kickRand + d5;
  // Reserve stamina costs effort: 50 gives 100 extra stamina and an effort range of 0.4 to 0.8.
  const double d6 = random.uniform(0.0, 50.0);
  t.extraStamina = def.extraStamina + d6;
  t.effortMax = def.effortMax - 0.004 * d6;
  t.effortMin = def.effortMin - 0.004 * d6;
  t.kickPowerRate = def.kickPowerRate;
  t.catchableAreaLStretch = random.uniform(1.0, 1.3);
  // The speed at which the gain of a full-power dash balances the decay. The default type reaches
  // 100 * 0.006 * 1 / 0.6 = 1.0 and passes; a rate of 0.0068 with decay 0.5 and full effort would
  // reach 1.36 and be rejected.
  const double realMax = 100.0 * t.dashPowerRate * t.effortMax / (1.0 - t.playerDecay);
  return realMax > 0.75 - kEps && realMax < t.playerSpeedMax + kEps;
}

} // namespace

PlayerTypes::PlayerTypes() {
  useRecorded();
}

void PlayerTypes::useRecorded() {
  for (int i = 0; i < kCount; ++i)
    m_types[i] = kRecorded[i];
}

void PlayerTypes::draw(PitchRandom& random) {
  m_types[0] = kRecorded[0];
  for (int i = 1; i < kCount; ++i) {
    PlayerType t;
    bool accepted = false;
    // A rejected trial is drawn anew in full. After kMaxTrials failures the default values are
    // used.
    for (int trial = 0; trial < kMaxTrials && !accepted; ++trial)
      accepted = drawOne(random, t);
    if (!accepted) t = kRecorded[0];
    // Set last, because drawOne leaves the id at 0 and the fallback copies the default's id.
    t.id = i;
    m_types[i] = t;
  }
}

const PlayerType& PlayerTypes::at(int id) const {
  // An id outside the table yields the default type, so callers get a valid reference for any
  // number.
  if (id < 0 || id >= kCount) return m_types[0];
  return m_types[id];
}

} // namespace pitch
