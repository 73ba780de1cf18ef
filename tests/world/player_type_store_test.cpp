/*
 * Checks the store of heterogeneous player types: settings are kept by type index, and a separate
 * table says which teammate has which type. Indices out of range are ignored on writing and
 * answered with a fallback on reading.
 */
#include "config/ServerSettings.h"
#include "world/PlayerTypeStore.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayerTypeStore, KnowsOnlyWhatWasStoredWithinItsIndices) {
  PlayerTypeStore store;
  HeteroPlayerSettings type;
  type.setPlayerDecay(0.45);
  store.store(3, type);
  store.store(PlayerTypeStore::MAX_TYPES, type); // beyond the store: ignored
  store.store(-1, type);
  EXPECT_TRUE(store.isHeteroPlayerTypeKnown(3));
  EXPECT_FALSE(store.isHeteroPlayerTypeKnown(4));
  EXPECT_FALSE(store.isHeteroPlayerTypeKnown(-1));
  EXPECT_FALSE(store.isHeteroPlayerTypeKnown(PlayerTypeStore::MAX_TYPES));
  EXPECT_EQ(store.getInfoHeteroPlayer(3).getPlayerDecay(), 0.45);
  // An unknown index yields default settings, so only isHeteroPlayerTypeKnown tells a stored type
  // from a missing one.
  EXPECT_EQ(store.getInfoHeteroPlayer(99).getPlayerDecay(),
            HeteroPlayerSettings().getPlayerDecay());
}

TEST(PlayerTypeStore, CopiesAKnownTypeIntoTheServerParameters) {
  PlayerTypeStore store;
  HeteroPlayerSettings type;
  type.setPlayerDecay(0.45);
  store.store(5, type);
  ServerSettings ss;
  const double dDecayBefore = ss.getPlayerDecay();
  // An unknown type is reported by false and leaves the player decay as it was.
  EXPECT_FALSE(store.copyInto(6, ss));
  EXPECT_EQ(ss.getPlayerDecay(), dDecayBefore);
  EXPECT_TRUE(store.copyInto(5, ss));
  EXPECT_EQ(ss.getPlayerDecay(), 0.45);
}

TEST(PlayerTypeStore, KnowsWhoseTypeIsWhichAndHowFastEachRuns) {
  PlayerTypeStore store;
  EXPECT_EQ(store.getTypeOf(4), -1);
  store.setTypeOf(4, 7);
  store.setTypeOf(12, 7); // no such teammate
  store.setTypeOf(5, PlayerTypeStore::MAX_TYPES);
  EXPECT_EQ(store.getTypeOf(4), 7);
  EXPECT_EQ(store.getTypeOf(12), -1);
  EXPECT_EQ(store.getTypeOf(5), -1);

  // The push of a full dash over what the decay leaves, up to the top speed.
  HeteroPlayerSettings slow;
  slow.setPlayerSpeedMax(1.05);
  slow.setDashPowerRate(0.0054);
  slow.setEffortMax(0.88);
  slow.setPlayerDecay(0.37);
  store.store(2, slow);
  // The copy keeps the decay and the speed limit; only the push grows.
  HeteroPlayerSettings capped = slow;
  capped.setDashPowerRate(0.0068);
  capped.setEffortMax(1.0);
  store.store(9, capped);
  // 100 * 0.0054 = 0.54, and 1 - 0.37 = 0.63, which gives about 0.754, below the limit.
  EXPECT_NEAR(store.getTopSpeed(2), 0.54 * 0.88 / 0.63, 1e-9);
  // 0.68 * 1.0 / 0.63 is about 1.079, so the limit of 1.05 applies.
  EXPECT_DOUBLE_EQ(store.getTopSpeed(9), 1.05);
  EXPECT_EQ(store.getTopSpeed(3), 0.0); // unknown
}

} // namespace
