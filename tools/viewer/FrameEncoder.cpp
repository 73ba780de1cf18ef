#include "tools/viewer/FrameEncoder.h"

#include <cmath>

namespace viewer {

namespace {

std::int16_t clamp16(double value) {
  const double r = std::round(value);
  if (r > 32767.0) return 32767;
  if (r < -32767.0) return -32767; // -32768 marks "not pointing"
  return static_cast<std::int16_t>(r);
}

void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xff));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void putSigned16(std::vector<std::uint8_t>& out, std::int16_t v) {
  put16(out, static_cast<std::uint16_t>(v));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, static_cast<std::uint16_t>(v & 0xffff));
  put16(out, static_cast<std::uint16_t>(v >> 16));
}

std::uint8_t viewCode(const ShowPlayer& p) {
  std::uint8_t width = 2;
  if (p.viewWidth <= 60)
    width = 1;
  else if (p.viewWidth >= 135)
    width = 4;
  return static_cast<std::uint8_t>((p.highQuality ? 0x80 : 0) | width);
}

std::uint16_t clampUnsigned16(double value, int maximum) {
  const double r = std::round(value);
  if (r <= 0.0) return 0;
  if (r >= maximum) return static_cast<std::uint16_t>(maximum);
  return static_cast<std::uint16_t>(r);
}

} // namespace

std::int16_t FrameEncoder::centimetres(double metres) {
  return clamp16(metres * 100.0);
}

std::int16_t FrameEncoder::tenthDegrees(double degrees, bool normalise) {
  double d = degrees;
  if (normalise) {
    d = std::fmod(d + 180.0, 360.0);
    if (d < 0.0) d += 360.0;
    d -= 180.0;
  }
  return clamp16(d * 10.0);
}

void FrameEncoder::append(const ShowFrame& frame, std::vector<std::uint8_t>& out) {
  put32(out, static_cast<std::uint32_t>(frame.cycle));
  put16(out, clampUnsigned16(frame.mode, 0xfffe));
  put16(out, frame.teamLine < 0 ? 0xffff : clampUnsigned16(frame.teamLine, 0xfffe));
  putSigned16(out, centimetres(frame.ball.x));
  putSigned16(out, centimetres(frame.ball.y));
  for (const ShowPlayer& p : frame.players) {
    putSigned16(out, centimetres(p.x));
    putSigned16(out, centimetres(p.y));
    putSigned16(out, tenthDegrees(p.body, true));
    putSigned16(out, tenthDegrees(p.neck, true));
    put32(out, p.state);
    put16(out, clampUnsigned16(p.stamina, 0xffff));
    out.push_back(static_cast<std::uint8_t>(p.type < 0 ? 0 : (p.type > 255 ? 255 : p.type)));
    out.push_back(viewCode(p));
    putSigned16(out, p.pointing ? centimetres(p.pointX) : static_cast<std::int16_t>(kNotPointing));
    putSigned16(out, p.pointing ? centimetres(p.pointY) : static_cast<std::int16_t>(0));
  }
}

} // namespace viewer
