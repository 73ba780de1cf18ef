#ifndef CONFIG_NULL_TEXT_H
#define CONFIG_NULL_TEXT_H

// A text that may be missing, ready for a message: streams and formatters
// must never be handed a null pointer, so a missing text prints "(null)".
inline const char* textOrNull(const char* str) {
  return str != nullptr ? str : "(null)";
}

#endif
