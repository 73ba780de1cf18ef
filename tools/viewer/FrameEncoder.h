#pragma once

#include "tools/viewer/ShowFrame.h"

#include <cstdint>
#include <vector>

// FrameEncoder: packs frames into fixed-size little-endian records that the
// page reads with a DataView, so any frame is found by its index alone, and
// the rare pointing targets into a table of their own.
//
//   frame    (12 bytes): u32 cycle, u16 play mode, u16 team line (0xffff none),
//                        i16 ball x, i16 ball y
//   player   (14 bytes, 22 per frame, l1..l11 then r1..r11):
//                        i16 x, i16 y, i16 body, i16 neck, u16 marks,
//                        u16 stamina, u8 type, u8 view
//   pointing (10 bytes, in frame order): u32 frame, u8 slot, u8 0,
//                        i16 target x, i16 target y
//
// Positions are in centimetres, angles in tenths of a degree (body
// normalised to [-180, 180)), clamped to the 16-bit range. view = 0x80 for
// high quality plus the cone width in units of 45 degrees (1, 2 or 4).
// marks are the state bits the page draws (Mark below), from the log's state.
namespace viewer {

class FrameEncoder {
public:
  static constexpr int kFrameHeaderBytes = 12;
  static constexpr int kPlayerBytes = 14;
  static constexpr int kFrameBytes = kFrameHeaderBytes + ShowFrame::kPlayers * kPlayerBytes;
  static constexpr int kPointingBytes = 10;

  enum Mark : std::uint16_t {
    kOnField = 0x1,
    kKick = 0x2,
    kKickFault = 0x4,
    kGoalie = 0x8,
    kCatch = 0x10,
    kCatchFault = 0x20,
    kBallCollision = 0x40,
    kPlayerCollision = 0x80,
    kPostCollision = 0x100,
    kTackle = 0x200,
    kTackleFault = 0x400,
    kYellowCard = 0x800,
    kRedCard = 0x1000,
    kFoulCharged = 0x2000,
    kPointing = 0x4000,
  };

  // Appends the record of frame number `index` and its pointing targets.
  static void append(const ShowFrame& frame, int index, std::vector<std::uint8_t>& frames,
                     std::vector<std::uint8_t>& pointing);

  static std::uint16_t marks(const ShowPlayer& player);
  static std::int16_t centimetres(double metres);
  static std::int16_t tenthDegrees(double degrees, bool normalise);
};

} // namespace viewer
