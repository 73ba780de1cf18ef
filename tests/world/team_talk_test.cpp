// The team-talk texts: what is said for a ball, a position and a pass
// receiver, what a listener reads back, and the texts it must refuse.
#include "world/TeamTalk.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Table-driven checks of the TeamTalk encoders and decoders, which turn a ball state, a vector or
// an object into a short text and back. Most tests encode a value into a small local buffer,
// compare the text, then decode that same buffer, so a row fixes both directions at once. The
// later tests cover the limits: buffers of every size up to the needed one, and texts that one or
// none of the three decoders may accept. The tests share no state beyond the constant ball table.
struct BallCase {
  VecPosition pos;
  VecPosition vel;
  const char* strText;
  // What decoding gives back, which differs from the input wherever the text's steps are coarser:
  // whole metres for position, tenths for velocity.
  VecPosition posHeard;
  VecPosition velHeard;
};

// Each pair of digits is an offset from the lowest value, cut to a whole step. For (10.7, -5.2):
// 10.7 + 52.5 = 63.2 gives 63, and -5.2 + 34 = 28.8 gives 28; velocity (1.23, -0.47) gives (1.23 +
// 2.7) * 10 = 39.3, so 39, and 22.3, so 22. Heard again, 63 is 63 - 52.5 = 10.5.
const BallCase BallCases[] = {
    {VecPosition(0, 0), VecPosition(0, 0), "b52342727", VecPosition(-0.5, 0), VecPosition(0, 0)},
    {VecPosition(50, 0), VecPosition(0, 0), "b99342727", VecPosition(46.5, 0), VecPosition(0, 0)},
    {VecPosition(0, 0), VecPosition(-0.05, 0.1), "b52342628", VecPosition(-0.5, 0),
     VecPosition(-0.1, 0.1)},
    {VecPosition(-52.5, -34), VecPosition(-2.7, 7.2), "b00000099", VecPosition(-52.5, -34),
     VecPosition(-2.7, 7.2)},
    {VecPosition(10.7, -5.2), VecPosition(1.23, -0.47), "b63283922", VecPosition(10.5, -6),
     VecPosition(1.2, -0.5)},
    // Beyond what the form carries: the nearest code, never a character
    // outside the digits (and no wrap from the top of y to its bottom).
    {VecPosition(-60, -40), VecPosition(-3, -3), "b00000000", VecPosition(-52.5, -34),
     VecPosition(-2.7, -2.7)},
    {VecPosition(80, 70), VecPosition(8, 8), "b99999999", VecPosition(46.5, 65),
     VecPosition(7.2, 7.2)},
};

TEST(TeamTalk, BallStatusIsSaidAndHeardAsSpecified) {
  for (const BallCase& c : BallCases) {
    SCOPED_TRACE(c.strText);
    char strMsg[16];
    ASSERT_TRUE(TeamTalk::encodeBallStatus(strMsg, sizeof(strMsg), c.pos, c.vel));
    EXPECT_STREQ(strMsg, c.strText);
    VecPosition pos;
    VecPosition vel;
    ASSERT_TRUE(TeamTalk::decodeBallStatus(strMsg, &pos, &vel));
    EXPECT_NEAR(pos.getX(), c.posHeard.getX(), 1e-9);
    EXPECT_NEAR(pos.getY(), c.posHeard.getY(), 1e-9);
    EXPECT_NEAR(vel.getX(), c.velHeard.getX(), 1e-9);
    EXPECT_NEAR(vel.getY(), c.velHeard.getY(), 1e-9);
  }
}

// What a listener heard, said again, gives the same text: the cut towards
// zero must not lose a step to a representation error such as 25.999...
TEST(TeamTalk, AHeardBallStatusIsSaidAgainUnchanged) {
  // The two loops cover every x code with every x velocity code.
  for (int iX = 0; iX < 100; ++iX)
    for (int iV = 0; iV < 100; ++iV) {
      char strText[10];
      // The y code runs down from 68 to 0 and starts again at 68 when iX reaches 69, so it stays
      // within the field's width; the y velocity code runs against the x one.
      std::snprintf(strText, sizeof(strText), "b%02d%02d%02d%02d", iX, 68 - iX % 69, iV, 99 - iV);
      VecPosition pos;
      VecPosition vel;
      ASSERT_TRUE(TeamTalk::decodeBallStatus(strText, &pos, &vel)) << strText;
      char strAgain[10];
      ASSERT_TRUE(TeamTalk::encodeBallStatus(strAgain, sizeof(strAgain), pos, vel));
      ASSERT_STREQ(strAgain, strText);
    }
}

TEST(TeamTalk, PositionsAreSaidInBase16AndClampedToTheField) {
  // Two letters make one number, with a as 0 and p as 15. For (10, -5), 62.5 is cut to 62 = 3 * 16
  // + 14, "do", and 29 = 1 * 16 + 13 is "bn". The far corner is 105 and 68, "gj" and "ee".
  const struct {
    VecPosition pos;
    const char* strText;
    VecPosition posHeard;
  } cases[] = {
      {VecPosition(10, -5), "vdobn", VecPosition(9.5, -5)},
      {VecPosition(0, 0), "vdecc", VecPosition(-0.5, 0)},
      {VecPosition(52.5, 34), "vgjee", VecPosition(52.5, 34)},
      {VecPosition(70, 50), "vgjee", VecPosition(52.5, 34)},
      {VecPosition(-52.5, -34), "vaaaa", VecPosition(-52.5, -34)},
      {VecPosition(-70, -50), "vaaaa", VecPosition(-52.5, -34)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.strText);
    char strMsg[8];
    ASSERT_TRUE(TeamTalk::encodeVector(strMsg, sizeof(strMsg), c.pos));
    EXPECT_STREQ(strMsg, c.strText);
    VecPosition pos;
    ASSERT_TRUE(TeamTalk::decodeVector(strMsg, &pos));
    EXPECT_NEAR(pos.getX(), c.posHeard.getX(), 1e-9);
    EXPECT_NEAR(pos.getY(), c.posHeard.getY(), 1e-9);
  }
}

TEST(TeamTalk, ObjectsAreAnnouncedByTheirValue) {
  // The letters carry the enum's numeric value, so reordering ObjectT changes these texts: "ed" is
  // 4 * 16 + 3 = 67.
  const struct {
    ObjectT obj;
    const char* strText;
  } cases[] = {{OBJECT_TEAMMATE_7, "oed"},
               {OBJECT_BALL, "oaa"},
               {OBJECT_TEAMMATE_11, "oeh"},
               {OBJECT_TRAINER, "ofk"}};
  for (const auto& c : cases) {
    char strMsg[4];
    ASSERT_TRUE(TeamTalk::encodeObject(strMsg, sizeof(strMsg), c.obj));
    EXPECT_STREQ(strMsg, c.strText);
    ObjectT obj = OBJECT_ILLEGAL;
    ASSERT_TRUE(TeamTalk::decodeObject(strMsg, &obj));
    EXPECT_EQ(obj, c.obj);
  }
  // Filled beforehand, so the empty string below proves that a refused object clears the buffer.
  char strMsg[4] = "xyz";
  EXPECT_FALSE(TeamTalk::encodeObject(strMsg, sizeof(strMsg), OBJECT_ILLEGAL));
  EXPECT_STREQ(strMsg, "");
  EXPECT_FALSE(TeamTalk::encodeObject(strMsg, sizeof(strMsg), static_cast<ObjectT>(-1)));
}

// A buffer one byte short gets an empty text; nothing is written past it.
TEST(TeamTalk, NeverWritesPastTheBuffer) {
  const struct {
    int iKind;
    // Size including the terminating zero: nine characters for the ball, five for a vector, three
    // for an object.
    std::size_t iNeeded;
  } kinds[] = {{0, 10}, {1, 6}, {2, 4}};
  for (const auto& k : kinds) {
    for (std::size_t iSize = 0; iSize <= k.iNeeded; ++iSize) {
      SCOPED_TRACE(testing::Message() << "kind " << k.iKind << " size " << iSize);
      // Larger than the longest text, so a write past iSize lands on a '#' here and is noticed.
      char strBuf[16];
      std::memset(strBuf, '#', sizeof(strBuf));
      bool bWritten = false;
      if (k.iKind == 0)
        bWritten =
            TeamTalk::encodeBallStatus(strBuf, iSize, VecPosition(1, 2), VecPosition(0.5, 0.5));
      else if (k.iKind == 1)
        bWritten = TeamTalk::encodeVector(strBuf, iSize, VecPosition(1, 2));
      else
        bWritten = TeamTalk::encodeObject(strBuf, iSize, OBJECT_TEAMMATE_3);
      EXPECT_EQ(bWritten, iSize == k.iNeeded);
      for (std::size_t i = iSize; i < sizeof(strBuf); ++i)
        EXPECT_EQ(strBuf[i], '#') << i;
      // With size 0 there is no room even for the terminator, so the first byte must stay '#', as
      // the loop above checks.
      if (iSize > 0 && !bWritten) {
        EXPECT_EQ(strBuf[0], '\0');
      }
      if (bWritten) {
        EXPECT_EQ(std::strlen(strBuf), k.iNeeded - 1);
      }
    }
  }
  EXPECT_FALSE(TeamTalk::encodeBallStatus(nullptr, 10, VecPosition(), VecPosition()));
}

TEST(TeamTalk, RefusesTextsWithoutTheLengthOrCharactersOfTheirForm) {
  // At most one flag is true in a row, since the first letter selects the form. A quote or bracket
  // after a complete text is accepted, but a further digit or letter is not.
  const struct {
    const char* strText;
    bool bBall;
    bool bVector;
    bool bObject;
  } cases[] = {
      {"b52342727", true, false, false},
      {"b52342727\"", true, false, false}, // as cut out of the heard message
      {"b52342727\")", true, false, false},
      {"b5234272", false, false, false},   // short
      {"b523427271", false, false, false}, // long
      {"b5234272a", false, false, false},
      {"bgh9a4048g", false, false, false}, // recorded from a scripted client
      {"B52342727", false, false, false},
      {"b", false, false, false},
      {"", false, false, false},
      {"vdobn", false, true, false},
      {"vdob", false, false, false},
      {"vdobq", false, false, false},
      {"vdobnn", false, false, false},
      {"vhaaa", false, false, false}, // 112 is beyond the field
      {"vaaep", false, false, false}, // 79 likewise
      {"oed", false, false, true},
      {"oe", false, false, false},
      {"ofm", false, false, false}, // 92 is no object
      {"oeda", false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.strText);
    // Start values that differ from what the accepted texts decode to, so the checks below show
    // that a refusing decoder leaves its outputs untouched.
    VecPosition pos(7, 7);
    VecPosition vel(7, 7);
    ObjectT obj = OBJECT_COACH;
    EXPECT_EQ(TeamTalk::decodeBallStatus(c.strText, &pos, &vel), c.bBall);
    EXPECT_EQ(TeamTalk::decodeVector(c.strText, &pos), c.bVector);
    EXPECT_EQ(TeamTalk::decodeObject(c.strText, &obj), c.bObject);
    // Both the ball and the vector decoder write pos, so it is unchanged only if both refuse.
    if (!c.bBall && !c.bVector) {
      EXPECT_EQ(pos, VecPosition(7, 7));
    }
    if (!c.bBall) {
      EXPECT_EQ(vel, VecPosition(7, 7));
    }
    if (!c.bObject) {
      EXPECT_EQ(obj, OBJECT_COACH);
    }
  }
  EXPECT_FALSE(TeamTalk::decodeBallStatus(nullptr, nullptr, nullptr));
}

} // namespace
