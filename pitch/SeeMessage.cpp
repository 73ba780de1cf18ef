/*
 * Turns a list of seen objects into one see message. chooseDetails() first draws by chance how
 * much of each object is recognised and stores it in the entry; write() then only reads that
 * choice, so it must have been made before. An entry is a name followed by numbers, and both parts
 * shrink as the detail does.
 */
#include "pitch/SeeMessage.h"

#include "pitch/Landmarks.h"
#include "pitch/PitchRandom.h"

namespace pitch {

namespace {

const char* const kLineNames[4] = {"(l l)", "(l r)", "(l t)", "(l b)"};

} // namespace

void SeeMessage::chooseDetails(SeenList& list, PitchRandom& random) {
  for (int i = 0; i < list.count; ++i) {
    SeenEntry& e = list.entries[i];
    e.detail = SeenDetail::Full;
    // Close objects and lines use up no random draw, so changing this test shifts the draws of the
    // entries after them.
    if (e.close || e.kind == SeenKind::Line) continue;
    if (e.kind == SeenKind::Player) {
      if (random.decide(e.pTooFar)) {
        e.detail = SeenDetail::Anonymous;
      } else if (random.decide(e.pFar)) {
        e.detail = SeenDetail::TeamOnly;
      }
    } else if (random.decide(e.pFar)) {
      e.detail = SeenDetail::NoChange;
    }
  }
}

void SeeMessage::write(const World& world, const SeenList& list, ViewQuality quality, int time,
                       MessageBuffer& out) {
  out.clear();
  out.append("(see ");
  out.appendInt(time);
  for (int i = 0; i < list.count; ++i) {
    out.appendChar(' ');
    writeEntry(world, list.entries[i], quality, out);
  }
  out.appendChar(')');
}

void SeeMessage::writeName(const World& world, const SeenEntry& e, MessageBuffer& out) {
  switch (e.kind) {
  case SeenKind::Landmark:
    if (e.close) {
      out.append(Landmarks::at(e.index).goal ? "(G)" : "(F)");
    } else {
      out.append(Landmarks::at(e.index).name);
    }
    return;
  case SeenKind::Ball:
    out.append(e.close ? "(B)" : "(b)");
    return;
  case SeenKind::Line:
    // The mask keeps the index within the four names.
    out.append(kLineNames[e.index & 3]);
    return;
  case SeenKind::Player:
    break;
  }
  if (e.close) {
    out.append("(P)");
    return;
  }
  const PlayerState& p = world.players[e.index];
  if (e.detail == SeenDetail::Anonymous) {
    out.append("(p)");
    return;
  }
  out.append("(p \"");
  out.append(world.nameOf(p.side));
  out.appendChar('"');
  // A team-only player is written as (p "TEAM"), without number and goalie mark.
  if (e.detail != SeenDetail::TeamOnly) {
    out.appendChar(' ');
    out.appendInt(p.unum);
    if (p.goalie) out.append(" goalie");
  }
  out.appendChar(')');
}

void SeeMessage::writeEntry(const World& world, const SeenEntry& e, ViewQuality quality,
                            MessageBuffer& out) {
  out.appendChar('(');
  writeName(world, e, out);
  out.appendChar(' ');
  // Low quality carries the direction alone, for example ((b) 12), whatever detail was drawn.
  if (quality == ViewQuality::Low) {
    out.appendInt(e.dir);
    out.appendChar(')');
    return;
  }
  out.appendDouble(e.dist);
  out.appendChar(' ');
  out.appendInt(e.dir);
  // A close player is excluded here and so gets no body, head, pointing or tackling part.
  const bool player = e.kind == SeenKind::Player && !e.close;
  // The changes need full detail; a landmark or ball marked NoChange ends after distance and
  // direction.
  const bool withChange = !e.close && e.kind != SeenKind::Line && e.detail == SeenDetail::Full;
  if (withChange) {
    out.appendChar(' ');
    out.appendDouble(e.distChg);
    out.appendChar(' ');
    out.appendDouble(e.dirChg);
    if (player) {
      out.appendChar(' ');
      out.appendInt(e.body);
      out.appendChar(' ');
      out.appendInt(e.head);
    }
  }
  // Pointing and tackling are still shown for a player known only by team, although the changes
  // and angles above are left out.
  if (player && e.detail != SeenDetail::Anonymous) {
    if (e.pointing) {
      out.appendChar(' ');
      out.appendInt(e.pointDir);
    }
    if (e.tackling) out.append(" t");
  }
  out.appendChar(')');
}

} // namespace pitch
