#ifndef CONFIG_SETTINGS_TABLE_H
#define CONFIG_SETTINGS_TABLE_H

#include "config/GenericValueT.h"

// The pieces a settings store generates from its table. Each row of a table
// is X(KIND, TYPE, MEMBER, NAME, KEY, DEFAULT): the member holding the
// value, the getNAME/setNAME pair, the parameter key under which it is
// registered, and its default. KIND says what is written by hand:
//   PLAIN       nothing: member, getter, setter and registration come from the row;
//   OWN_SETTER  the setter (it keeps derived values up to date);
//   OWN_GETTER  the getter (it answers a combination of values);
//   DERIVED     no setter at all: the value is always computed;
//   TEXT        the setter; TYPE is the size of the text buffer, the getter
//               returns the text.
// The table's order is the registration order, which is the order of show
// and saveValues.

// The registered kind of a value, from the member's type.
constexpr GenericValueKind settingKindOf(double) {
  return GENERIC_VALUE_DOUBLE;
}
constexpr GenericValueKind settingKindOf(int) {
  return GENERIC_VALUE_INTEGER;
}
constexpr GenericValueKind settingKindOf(bool) {
  return GENERIC_VALUE_BOOLEAN;
}

#define SETTINGS_COUNT(KIND, TYPE, MEMBER, NAME, KEY, DEFAULT) +1

#define SETTINGS_MEMBER(KIND, TYPE, MEMBER, NAME, KEY, DEFAULT)                                    \
  SETTINGS_MEMBER_##KIND(TYPE, MEMBER, DEFAULT)
#define SETTINGS_MEMBER_PLAIN(TYPE, MEMBER, DEFAULT) TYPE MEMBER = DEFAULT;
#define SETTINGS_MEMBER_OWN_SETTER SETTINGS_MEMBER_PLAIN
#define SETTINGS_MEMBER_OWN_GETTER SETTINGS_MEMBER_PLAIN
#define SETTINGS_MEMBER_DERIVED SETTINGS_MEMBER_PLAIN
#define SETTINGS_MEMBER_TEXT(SIZE, MEMBER, DEFAULT) char MEMBER[SIZE] = DEFAULT;

#define SETTINGS_ACCESSORS(KIND, TYPE, MEMBER, NAME, KEY, DEFAULT)                                 \
  SETTINGS_ACCESSORS_##KIND(TYPE, MEMBER, NAME)
#define SETTINGS_ACCESSORS_PLAIN(TYPE, MEMBER, NAME)                                               \
  TYPE get##NAME() const {                                                                         \
    return MEMBER;                                                                                 \
  }                                                                                                \
  bool set##NAME(TYPE value) {                                                                     \
    MEMBER = value;                                                                                \
    return true;                                                                                   \
  }
#define SETTINGS_ACCESSORS_OWN_SETTER(TYPE, MEMBER, NAME)                                          \
  TYPE get##NAME() const {                                                                         \
    return MEMBER;                                                                                 \
  }                                                                                                \
  bool set##NAME(TYPE value);
#define SETTINGS_ACCESSORS_OWN_GETTER(TYPE, MEMBER, NAME)                                          \
  TYPE get##NAME() const;                                                                          \
  bool set##NAME(TYPE value) {                                                                     \
    MEMBER = value;                                                                                \
    return true;                                                                                   \
  }
#define SETTINGS_ACCESSORS_DERIVED(TYPE, MEMBER, NAME)                                             \
  TYPE get##NAME() const {                                                                         \
    return MEMBER;                                                                                 \
  }
#define SETTINGS_ACCESSORS_TEXT(SIZE, MEMBER, NAME)                                                \
  const char* get##NAME() const {                                                                  \
    return MEMBER;                                                                                 \
  }                                                                                                \
  bool set##NAME(const char* str);

#define SETTINGS_REGISTER(KIND, TYPE, MEMBER, NAME, KEY, DEFAULT)                                  \
  SETTINGS_REGISTER_##KIND(MEMBER, KEY)
#define SETTINGS_REGISTER_PLAIN(MEMBER, KEY) addSetting(KEY, &MEMBER, settingKindOf(MEMBER));
#define SETTINGS_REGISTER_OWN_SETTER SETTINGS_REGISTER_PLAIN
#define SETTINGS_REGISTER_OWN_GETTER SETTINGS_REGISTER_PLAIN
#define SETTINGS_REGISTER_DERIVED SETTINGS_REGISTER_PLAIN
#define SETTINGS_REGISTER_TEXT(MEMBER, KEY)                                                        \
  addSetting(KEY, MEMBER, GENERIC_VALUE_STRING, sizeof(MEMBER));

#endif
