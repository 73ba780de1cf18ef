/*
 * Compares two soccer commands for gtest assertions; a mismatch reports both in full, the first
 * argument as the actual command and the second as the expected one.
 */
#ifndef TESTS_SKILLS_SKILL_COMMANDS_H
#define TESTS_SKILLS_SKILL_COMMANDS_H

#include "soccer/SoccerCommand.h"

#include <gtest/gtest.h>

#include <cmath>

// Whether two commands are the same command: kind and every argument, the
// numbers up to rounding (1e-9).
inline testing::AssertionResult sameCommand(const SoccerCommand& a, const SoccerCommand& b) {
  // The tolerance is absolute, and a NaN on either side compares as different.
  const auto near = [](double x, double y) { return std::fabs(x - y) <= 1e-9; };
  // Angles are compared as plain numbers without wrapping, so 180 and -180 count as different.
  if (a.m_commandType == b.m_commandType && near(a.m_dPower, b.m_dPower) &&
      near(a.m_dAngle, b.m_dAngle) && near(a.m_dX, b.m_dX) && near(a.m_dY, b.m_dY))
    return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "kind " << a.m_commandType << " power " << a.m_dPower << " angle " << a.m_dAngle
         << " x " << a.m_dX << " y " << a.m_dY << ", expected kind " << b.m_commandType << " power "
         << b.m_dPower << " angle " << b.m_dAngle << " x " << b.m_dX << " y " << b.m_dY;
}

#endif
