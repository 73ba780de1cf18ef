# Writes a C++ source that defines viewer::PageText from the page's template
# and script. Run in script mode: cmake -DHTML=... -DSCRIPT=... -DOUT=... -P
foreach(part HTML SCRIPT)
  file(READ "${${part}}" content_${part})
  string(FIND "${content_${part}}" ")PAGE\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${${part}} contains the raw string end )PAGE\"")
  endif()
endforeach()
file(WRITE "${OUT}.tmp"
"// Generated from page/viewer.html and page/viewer.js; edit those.
#include \"tools/viewer/PageText.h\"

namespace viewer {

const char* PageText::html() {
  return R\"PAGE(${content_HTML})PAGE\";
}

const char* PageText::script() {
  return R\"PAGE(${content_SCRIPT})PAGE\";
}

} // namespace viewer
")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
