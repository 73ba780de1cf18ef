#pragma once

#include <string>

// JsonText: a JSON string literal that can stand inside an HTML <script>
// element: quotes, backslashes, control characters and '<', '>', '&' are
// escaped (so no "</script>" can close the element early), and bytes beyond
// ASCII become '?' (log texts carry no encoding; the page must never be
// broken by one).
namespace viewer {

class JsonText {
public:
  static void quote(const std::string& text, std::string& out);
  static std::string quote(const std::string& text);
};

} // namespace viewer
