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
  EXPECT_FALSE(store.copyInto(6, ss));
  EXPECT_EQ(ss.getPlayerDecay(), dDecayBefore);
  EXPECT_TRUE(store.copyInto(5, ss));
  EXPECT_EQ(ss.getPlayerDecay(), 0.45);
}

} // namespace
