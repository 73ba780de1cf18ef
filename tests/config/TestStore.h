#ifndef TESTS_CONFIG_TEST_STORE_H
#define TESTS_CONFIG_TEST_STORE_H

#include "config/GenericValues.h"

// A small store with one value of each kind; the members are public so the
// tests can see what the store wrote into them.
class TestStore : public GenericValues {
public:
  explicit TestStore(int iCapacity = 8, const char* strClassName = "TestStore")
      : GenericValues(strClassName, iCapacity) {
    addSetting("speed", &m_dSpeed, GENERIC_VALUE_DOUBLE);
    addSetting("port", &m_iPort, GENERIC_VALUE_INTEGER);
    addSetting("verbose", &m_bVerbose, GENERIC_VALUE_BOOLEAN);
    addSetting("a", m_strA, GENERIC_VALUE_STRING, sizeof(m_strA));
    addSetting("name", m_strName, GENERIC_VALUE_STRING, sizeof(m_strName));
  }

  double m_dSpeed = 1.5;
  int m_iPort = 6000;
  bool m_bVerbose = false;
  char m_strA[16] = "x";
  char m_strName[8] = "none"; // room for 7 characters
};

#endif
