/*
 * Writes one player's own state into the caller's buffer as a single nested message. The buffer is
 * cleared first and the world is only read, so the text shows the values at the moment of the
 * call.
 */
#include "pitch/SenseBody.h"

#include "pitch/AngleMath.h"
#include "pitch/PitchConstants.h"

#include <algorithm>

namespace pitch {

namespace {

using C = PitchConstants;

// The leading space is part of the output, so calls can follow one another without separators:
// "kick" and 3 give " (kick 3)".
void counter(MessageBuffer& out, const char* name, int value) {
  out.append(" (");
  out.append(name);
  out.appendChar(' ');
  out.appendInt(value);
  out.appendChar(')');
}

} // namespace

void SenseBody::write(const World& world, int slot, int time, MessageBuffer& out) {
  const PlayerState& p = world.players[slot];
  out.clear();
  out.append("(sense_body ");
  out.appendInt(time);
  out.append(" (view_mode ");
  out.append(p.viewQuality == ViewQuality::High ? "high " : "low ");
  out.append(p.viewWidth == ViewWidth::Narrow ? "narrow"
             : p.viewWidth == ViewWidth::Wide ? "wide"
                                              : "normal");
  out.append(") (stamina ");
  out.appendDouble(p.energy.stamina);
  out.appendChar(' ');
  out.appendDouble(p.energy.effort);
  out.append(") (speed ");
  out.appendDouble(AngleMath::quantize(p.vel.length(), 0.01));
  out.appendChar(' ');
  // The angle is relative to the head: velocity direction 90 with body 30 and neck 20 prints 40.
  // It is normalised because the difference can leave the usual range.
  out.appendInt(AngleMath::truncToInt(AngleMath::normDeg(p.vel.dirDeg() - p.body - p.neck)));
  out.append(") (head_angle ");
  out.appendInt(AngleMath::truncToInt(p.neck));
  out.appendChar(')');
  counter(out, "kick", p.count.kick);
  counter(out, "dash", p.count.dash);
  counter(out, "turn", p.count.turn);
  counter(out, "say", p.count.say);
  counter(out, "turn_neck", p.count.turnNeck);
  counter(out, "catch", p.count.catchCount);
  counter(out, "move", p.count.move);
  counter(out, "change_view", p.count.changeView);
  out.append(" (arm (movable ");
  // The age goes on growing after the ban has run out, so the remainder is held at zero.
  out.appendInt(std::max(0, C::kPointToBan - p.armAge));
  out.append(") (expires ");
  out.appendInt(p.pointing ? std::max(0, C::kPointToDuration - p.armAge) : 0);
  out.append(") (target ");
  if (p.pointing) {
    const Vec2 rel = p.pointTarget - p.pos;
    out.appendDouble(AngleMath::rint(10.0 * rel.length()) / 10.0);
    out.appendChar(' ');
    const double dir = AngleMath::normDeg(rel.dirDeg() - p.body - p.neck);
    // Rounding to tenths comes before truncation, so 29.97 prints 30 while 29.94 prints 29.
    out.appendInt(AngleMath::truncToInt(AngleMath::rint(10.0 * dir) / 10.0));
  } else {
    out.append("0 0");
  }
  out.append(") (count ");
  out.appendInt(p.count.arm);
  out.append(")) (focus (target ");
  // A negative slot means no focus, and must be ruled out before it is used as an index.
  if (p.focusSlot >= 0) {
    const PlayerState& f = world.players[p.focusSlot];
    out.append(f.side > 0 ? "l " : "r ");
    out.appendInt(f.unum);
  } else {
    out.append("none");
  }
  out.append(") (count ");
  out.appendInt(p.count.focus);
  out.append(")) (tackle (expires ");
  out.appendInt(p.tackleFreeze);
  out.append(") (count ");
  out.appendInt(p.count.tackle);
  out.append(")))");
}

} // namespace pitch
