#include "soccer/Time.h"

#include <climits>
#include <ostream>

namespace {

// Sum and difference that saturate instead of overflowing, so that a time
// far off (or a bad step count) cannot produce undefined arithmetic.
int saturatedSum(long long a, long long b) {
  const long long l = a + b;
  if (l > INT_MAX) return INT_MAX;
  if (l < INT_MIN) return INT_MIN;
  return static_cast<int>(l);
}

int notBelowZero(int i) {
  return i < 0 ? 0 : i;
}

} // namespace

bool Time::updateTime(int iTime) {
  if (m_iTime == iTime) {
    m_iStopped = saturatedSum(m_iStopped, 1);
  } else {
    m_iTime = iTime;
    m_iStopped = 0;
  }
  return true;
}

bool Time::setTimeStopped(int iTime) {
  m_iStopped = iTime;
  return true;
}

int Time::getTimeDifference(const Time& t) const {
  if (m_iTime != t.m_iTime) return saturatedSum(m_iTime, -static_cast<long long>(t.m_iTime));
  return saturatedSum(m_iStopped, -static_cast<long long>(t.m_iStopped));
}

Time Time::getTimeAddedWith(int iCycles) const {
  if (iCycles > 0) {
    if (m_iStopped > 0) return Time(m_iTime, saturatedSum(m_iStopped, iCycles));
    return Time(saturatedSum(m_iTime, iCycles), m_iStopped);
  }
  if (m_iStopped == 0) return Time(notBelowZero(saturatedSum(m_iTime, iCycles)), 0);
  if (m_iStopped >= -static_cast<long long>(iCycles)) return Time(m_iTime, m_iStopped + iCycles);
  // More steps back than the clock stood still: the stopped steps go first,
  // the cycle takes the rest, so (c, s) - (s + k) is (c - k, 0).
  return Time(notBelowZero(saturatedSum(saturatedSum(m_iTime, m_iStopped), iCycles)), 0);
}

bool Time::addToTime(int iCycles) {
  *this = getTimeAddedWith(iCycles);
  return true;
}

void Time::show(std::ostream& os) const {
  os << "(" << m_iTime << "," << m_iStopped << ")";
}

Time Time::operator-(int i) const {
  return getTimeAddedWith(i == INT_MIN ? INT_MAX : -i);
}

Time Time::operator+(const Time& t) const {
  return Time(saturatedSum(m_iTime, t.m_iTime), t.m_iStopped);
}

Time& Time::operator+=(int i) {
  addToTime(i);
  return *this;
}

Time& Time::operator-=(int i) {
  *this = *this - i;
  return *this;
}

Time& Time::operator+=(const Time& t) {
  updateTime(saturatedSum(m_iTime, t.m_iTime));
  m_iStopped = t.m_iStopped;
  return *this;
}

Time& Time::operator-=(const Time& t) {
  updateTime(saturatedSum(m_iTime, -static_cast<long long>(t.m_iTime)));
  m_iStopped = 0;
  return *this;
}

Time& Time::operator=(int i) {
  m_iTime = i;
  m_iStopped = 0;
  return *this;
}

std::ostream& operator<<(std::ostream& os, const Time& t) {
  t.show(os);
  return os;
}
