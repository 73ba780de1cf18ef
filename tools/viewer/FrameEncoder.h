#pragma once

#include "tools/viewer/ShowFrame.h"

#include <cstdint>
#include <vector>

// FrameEncoder: packs frames into fixed-size little-endian records that the
// page reads with a DataView, so any frame is found by its index alone.
//
//   frame  (12 bytes): u32 cycle, u16 play mode, u16 team line (0xffff none),
//                      i16 ball x, i16 ball y
//   player (20 bytes, 22 per frame, l1..l11 then r1..r11):
//                      i16 x, i16 y, i16 body, i16 neck, u32 state,
//                      u16 stamina, u8 type, u8 view, i16 point x, i16 point y
//
// Positions are in centimetres, angles in tenths of a degree (body
// normalised to [-180, 180)), clamped to the 16-bit range. view = 0x80 for
// high quality plus the cone width in units of 45 degrees (1, 2 or 4).
// Point x is -32768 when the player is not pointing.
namespace viewer {

class FrameEncoder {
public:
  static constexpr int kFrameHeaderBytes = 12;
  static constexpr int kPlayerBytes = 20;
  static constexpr int kFrameBytes = kFrameHeaderBytes + ShowFrame::kPlayers * kPlayerBytes;
  static constexpr int kNotPointing = -32768;

  // Appends the record of one frame.
  static void append(const ShowFrame& frame, std::vector<std::uint8_t>& out);

  static std::int16_t centimetres(double metres);
  static std::int16_t tenthDegrees(double degrees, bool normalise);
};

} // namespace viewer
