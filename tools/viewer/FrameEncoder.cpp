/*
 * Turns match frames into byte records by rounding and clamping each value and writing it low byte
 * first. append drives the helpers and adds to the end of two buffers, one for frames and one for
 * pointing targets. The order of its writes is the record layout, so a change there must go
 * together with the size constants and the page that reads the bytes. Frames have to be appended
 * in index order from 0, because the index is stored only in the pointing table.
 */
#include "tools/viewer/FrameEncoder.h"

#include <cmath>

namespace viewer {

namespace {

// Clamping comes before the cast, since converting a double outside the 16-bit range is undefined.
// For positions the upper limit is 327.67 metres.
std::int16_t clamp16(double value) {
  const double r = std::round(value);
  if (r > 32767.0) return 32767;
  if (r < -32768.0) return -32768;
  return static_cast<std::int16_t>(r);
}

void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xff));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// The conversion to unsigned keeps the two's complement bits: -2 becomes 0xfffe and is written as
// fe ff.
void putSigned16(std::vector<std::uint8_t>& out, std::int16_t v) {
  put16(out, static_cast<std::uint16_t>(v));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, static_cast<std::uint16_t>(v & 0xffff));
  put16(out, static_cast<std::uint16_t>(v >> 16));
}

// The limits sort any width into three classes: up to 60 gives 1, from 135 gives 4, and the rest
// 2. A high quality view of 180 becomes 0x84.
std::uint8_t viewCode(const ShowPlayer& p) {
  std::uint8_t width = 2;
  if (p.viewWidth <= 60)
    width = 1;
  else if (p.viewWidth >= 135)
    width = 4;
  return static_cast<std::uint8_t>((p.highQuality ? 0x80 : 0) | width);
}

// Negative values become 0. `maximum` must itself fit into 16 bits.
std::uint16_t clampUnsigned16(double value, int maximum) {
  const double r = std::round(value);
  if (r <= 0.0) return 0;
  if (r >= maximum) return static_cast<std::uint16_t>(maximum);
  return static_cast<std::uint16_t>(r);
}

// The log's state bits and the marks they give.
struct StateMark {
  std::uint32_t state;
  std::uint16_t mark;
};
// State bits reach up to 0x80000 and would not fit the record's 16 bits, so they are moved to
// lower places: 0x1000 becomes 0x200 for a tackle. State bits without a row here are dropped.
const StateMark kStateMarks[] = {{0x1, FrameEncoder::kOnField},
                                 {0x2, FrameEncoder::kKick},
                                 {0x4, FrameEncoder::kKickFault},
                                 {0x8, FrameEncoder::kGoalie},
                                 {0x10, FrameEncoder::kCatch},
                                 {0x20, FrameEncoder::kCatchFault},
                                 {0x400, FrameEncoder::kBallCollision},
                                 {0x800, FrameEncoder::kPlayerCollision},
                                 {0x10000, FrameEncoder::kPostCollision},
                                 {0x1000, FrameEncoder::kTackle},
                                 {0x2000, FrameEncoder::kTackleFault},
                                 {0x40000, FrameEncoder::kYellowCard},
                                 {0x80000, FrameEncoder::kRedCard},
                                 {0x20000, FrameEncoder::kFoulCharged}};

} // namespace

std::uint16_t FrameEncoder::marks(const ShowPlayer& player) {
  std::uint16_t m = player.pointing ? kPointing : 0;
  for (const StateMark& s : kStateMarks)
    if ((player.state & s.state) != 0) m = static_cast<std::uint16_t>(m | s.mark);
  return m;
}

std::int16_t FrameEncoder::centimetres(double metres) {
  return clamp16(metres * 100.0);
}

std::int16_t FrameEncoder::tenthDegrees(double degrees, bool normalise) {
  double d = degrees;
  if (normalise) {
    // fmod keeps the sign of its first operand, so a negative remainder needs a full turn added.
    // 190 becomes -170 and is stored as -1700; -190 goes through -10 and 350 to 170; 180 itself
    // becomes -180.
    d = std::fmod(d + 180.0, 360.0);
    if (d < 0.0) d += 360.0;
    d -= 180.0;
  }
  return clamp16(d * 10.0);
}

void FrameEncoder::append(const ShowFrame& frame, int index, std::vector<std::uint8_t>& frames,
                          std::vector<std::uint8_t>& pointing) {
  put32(frames, static_cast<std::uint32_t>(frame.cycle));
  // The cap of 0xfffe matters for the team line below, where 0xffff is reserved for "none".
  put16(frames, clampUnsigned16(frame.mode, 0xfffe));
  put16(frames, frame.teamLine < 0 ? 0xffff : clampUnsigned16(frame.teamLine, 0xfffe));
  putSigned16(frames, centimetres(frame.ball.x));
  putSigned16(frames, centimetres(frame.ball.y));
  for (int slot = 0; slot < ShowFrame::kPlayers; ++slot) {
    const ShowPlayer& p = frame.players[slot];
    putSigned16(frames, centimetres(p.x));
    putSigned16(frames, centimetres(p.y));
    putSigned16(frames, tenthDegrees(p.body, true));
    putSigned16(frames, tenthDegrees(p.neck, true));
    put16(frames, marks(p));
    put16(frames, clampUnsigned16(p.stamina, 0xffff));
    frames.push_back(static_cast<std::uint8_t>(p.type < 0 ? 0 : (p.type > 255 ? 255 : p.type)));
    frames.push_back(viewCode(p));
    // The skip stands after the last write to `frames`, so every player takes up the same number
    // of bytes, pointing or not.
    if (!p.pointing) continue;
    put32(pointing, static_cast<std::uint32_t>(index));
    pointing.push_back(static_cast<std::uint8_t>(slot));
    pointing.push_back(0);
    putSigned16(pointing, centimetres(p.pointX));
    putSigned16(pointing, centimetres(p.pointY));
  }
}

} // namespace viewer
