#ifndef FUZZ_REUSABLE_H
#define FUZZ_REUSABLE_H

#include <cstring>
#include <memory>

// An object that is costly to build (the settings stores register over a
// hundred values by name) but must look freshly built to every input, or a
// crash would depend on the inputs before it. It is built once and handed
// out again while its bytes are still those it had when built; an input
// that changed any of them gets a new one. Only for types whose whole state
// lives inside the object (its vtable pointer and heap parts that never change after construction,
// such as a registry of names, are fine).
namespace fuzz {

template <typename T>
class Reusable {
public:
  // `make` builds a new object: std::unique_ptr<T> make().
  template <typename Make>
  T& get(Make make) {
    if (m_object == nullptr || std::memcmp(static_cast<const void*>(m_object.get()), m_built, sizeof(T)) != 0) {
      m_object = make();
      std::memcpy(m_built, static_cast<const void*>(m_object.get()), sizeof(T));
    }
    return *m_object;
  }

private:
  std::unique_ptr<T> m_object;
  unsigned char m_built[sizeof(T)] = {};
};

} // namespace fuzz

#endif
