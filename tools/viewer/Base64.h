#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Base64: the standard alphabet with '=' padding, which the browser's atob()
// reads; the page carries its binary frames in this form.
namespace viewer {

class Base64 {
public:
  static void encode(const std::uint8_t* data, std::size_t size, std::string& out);
};

} // namespace viewer
