#pragma once

// FreeKickReferee: the free kick fault. The player who takes a set play may
// play the ball again as long as he has not dashed since; once he has, he
// must wait until somebody else has touched it.
namespace pitch {

class FreeKickReferee {
public:
  void taken(int slot) {
    m_taker = slot;
    m_dashed = false;
  }
  void dashed(int slot) {
    if (slot == m_taker) m_dashed = true;
  }
  // `slot` is about to play the ball: true if that is the taker's fault.
  bool fault(int slot) const { return slot == m_taker && m_dashed; }
  // `slot` played the ball: anybody but the taker frees him.
  void played(int slot) {
    if (slot != m_taker) m_taker = -1;
  }
  void clear() { m_taker = -1; }
  int taker() const { return m_taker; }

private:
  int m_taker = -1;
  bool m_dashed = false;
};

} // namespace pitch
