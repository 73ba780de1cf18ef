#pragma once

// An Outbox that keeps every message per player slot, for tests that drive
// the simulation without a network.

#include "pitch/Outbox.h"
#include "pitch/World.h"

#include <string>
#include <vector>

namespace pitchtest {

class CaptureOutbox : public pitch::Outbox {
public:
  void send(int slot, const char* text, std::size_t len) override {
    if (slot >= 0 && slot < pitch::World::kPlayers) sent[slot].emplace_back(text, len);
  }
  bool has(int slot, const std::string& text) const {
    for (const std::string& s : sent[slot]) {
      if (s == text) return true;
    }
    return false;
  }
  int count(int slot, const std::string& prefix) const {
    int n = 0;
    for (const std::string& s : sent[slot]) {
      if (s.rfind(prefix, 0) == 0) ++n;
    }
    return n;
  }
  void clear() {
    for (auto& v : sent)
      v.clear();
  }

  std::vector<std::string> sent[pitch::World::kPlayers];
};

} // namespace pitchtest
