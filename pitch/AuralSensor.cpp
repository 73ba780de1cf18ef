/*
 * Holds spoken messages in a fixed queue from the moment they are said until they are sent. say()
 * settles who is in range at once, as a bit mask, while deliver() applies ears, capacity and
 * direction as they stand at delivery. For each enabled player it filters the queue by that mask,
 * and it empties the queue only after the last player. One buffer serves all sends, so each text
 * goes to the outbox before the next is written.
 */
#include "pitch/AuralSensor.h"

#include "pitch/AngleMath.h"
#include "pitch/Outbox.h"
#include "pitch/PitchConstants.h"
#include "pitch/PitchRandom.h"

#include <cstring>

namespace pitch {

namespace {
using C = PitchConstants;
} // namespace

void AuralSensor::say(const World& world, int speaker, const char* text, int len) {
  // A message that finds the queue full or has a length out of range is dropped silently. The
  // limit must stay below the 16 bytes of Said::text, since the terminator needs one of them.
  if (m_count >= kMaxQueued || len < 0 || len > C::kSayMsgSize) return;
  Said& s = m_queue[m_count++];
  s.speaker = speaker;
  s.len = len;
  std::memcpy(s.text, text, static_cast<std::size_t>(len));
  s.text[len] = '\0';
  s.listeners = 0;
  const Vec2 from = world.players[speaker].pos;
  for (int i = 0; i < World::kPlayers; ++i) {
    const PlayerState& p = world.players[i];
    if (!p.enabled) continue;
    // Slot 3 sets the value 8, so kPlayers must not exceed the number of bits in an unsigned.
    if (i == speaker || (p.pos - from).length() <= C::kAudioCutDist) s.listeners |= 1u << i;
  }
}

void AuralSensor::deliver(World& world, int time, PitchRandom& random, Outbox& out) {
  if (m_count == 0) return;
  for (int i = 0; i < World::kPlayers; ++i) {
    if (world.players[i].enabled) deliverTo(world, i, time, random, out);
  }
  m_count = 0;
}

void AuralSensor::deliverTo(World& world, int listener, int time, PitchRandom& random,
                            Outbox& out) {
  PlayerState& me = world.players[listener];
  int order[kMaxQueued];
  int n = 0;
  for (int k = 0; k < m_count; ++k) {
    const Said& s = m_queue[k];
    if ((s.listeners & (1u << listener)) == 0) continue;
    // A player's own message skips the shuffle, the ear settings and the capacity.
    if (s.speaker == listener) {
      writeHear(world, listener, s, time, m_buffer);
      out.send(listener, m_buffer.c_str(), m_buffer.size());
      continue;
    }
    order[n++] = k;
  }
  // Random order of the others' messages, the attended speaker's first.
  for (int k = n - 1; k > 0; --k) {
    const int j = random.index(k + 1);
    const int t = order[k];
    order[k] = order[j];
    order[j] = t;
  }
  // This has to follow the shuffle, which would undo it. Shifting the others by one keeps their
  // random order: 4 2 7 with 7 attended becomes 7 4 2.
  if (me.focusSlot >= 0) {
    for (int k = 0; k < n; ++k) {
      if (m_queue[order[k]].speaker != me.focusSlot) continue;
      const int t = order[k];
      for (int j = k; j > 0; --j)
        order[j] = order[j - 1];
      order[0] = t;
      break;
    }
  }
  for (int k = 0; k < n; ++k) {
    const Said& s = m_queue[order[k]];
    const bool mate = world.players[s.speaker].side == me.side;
    if (mate ? !me.earOur : !me.earOpp) continue;
    // A reference, so that the message is charged to the player's state: a capacity of 1.5 lets
    // one through, and the remaining 0.5 refuses the next.
    double& cap = mate ? me.hearCapOur : me.hearCapOpp;
    if (cap < 1.0) continue;
    cap -= 1.0;
    writeHear(world, listener, s, time, m_buffer);
    out.send(listener, m_buffer.c_str(), m_buffer.size());
  }
}

void AuralSensor::writeHear(const World& world, int listener, const Said& s, int time,
                            MessageBuffer& out) {
  const PlayerState& me = world.players[listener];
  const PlayerState& speaker = world.players[s.speaker];
  out.clear();
  out.append("(hear ");
  out.appendInt(time);
  if (s.speaker == listener) {
    out.append(" self");
  } else {
    // The difference can leave the half circle: 170 less -170 is 340, which normDeg() turns into
    // -20.
    const double dir = AngleMath::normDeg((speaker.pos - me.pos).dirDeg() - me.body);
    out.appendChar(' ');
    out.appendInt(AngleMath::truncToInt(dir));
    if (speaker.side == me.side) {
      out.append(" our ");
      out.appendInt(speaker.unum);
    } else {
      out.append(" opp");
    }
  }
  out.append(" \"");
  out.append(s.text, static_cast<std::size_t>(s.len));
  out.append("\")");
}

} // namespace pitch
