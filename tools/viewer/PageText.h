#pragma once

// PageText: the page's template and script, built into the program from
// page/viewer.html and page/viewer.js (see EmbedPage.cmake), so the viewer
// needs no files beside itself. The template holds the placeholders
// {{TITLE}}, {{META}}, {{FRAMES}} and {{SCRIPT}}, each once.
namespace viewer {

class PageText {
public:
  static const char* html();
  static const char* script();
};

} // namespace viewer
