#ifndef SOCCER_TIME_H
#define SOCCER_TIME_H

#include <iosfwd>

// A server time stamp: the cycle plus the number of steps the clock has stood
// still in that cycle (the server stops its clock in some play modes while
// messages keep coming). Plain value type; an int n in the operators stands
// for the time (n, 0). Differences are counted in stopped steps when the
// cycles are equal and in cycles otherwise.
class Time {
public:
  Time(int iTime = -1, int iStopped = 0) : m_iTime(iTime), m_iStopped(iStopped) {}

  // A second message with the same cycle means that the clock stands still.
  bool updateTime(int iTime);
  bool setTimeStopped(int iTime);
  int getTime() const { return m_iTime; }
  int getTimeStopped() const { return m_iStopped; }
  bool isStopped() const { return m_iStopped != 0; }

  int getTimeDifference(const Time& t) const;
  // Steps forward go into the stopped count while the clock stands still,
  // steps back come out of it first; the cycle never goes below 0.
  Time getTimeAddedWith(int iCycles) const;
  bool addToTime(int iCycles);

  void show(std::ostream& os) const;

  Time operator+(int i) const { return getTimeAddedWith(i); }
  Time operator-(int i) const;
  Time operator+(const Time& t) const;
  int operator-(const Time& t) const { return getTimeDifference(t); }
  Time& operator+=(int i);
  Time& operator-=(int i);
  Time& operator+=(const Time& t);
  Time& operator-=(const Time& t);
  Time& operator=(int i);

  bool operator==(const Time& t) const { return getTimeDifference(t) == 0; }
  bool operator!=(const Time& t) const { return getTimeDifference(t) != 0; }
  bool operator<(const Time& t) const { return getTimeDifference(t) < 0; }
  bool operator<=(const Time& t) const { return getTimeDifference(t) <= 0; }
  bool operator>(const Time& t) const { return getTimeDifference(t) > 0; }
  bool operator>=(const Time& t) const { return getTimeDifference(t) >= 0; }
  bool operator==(int i) const { return *this == Time(i, 0); }
  bool operator!=(int i) const { return *this != Time(i, 0); }
  bool operator<(int i) const { return *this < Time(i, 0); }
  bool operator<=(int i) const { return *this <= Time(i, 0); }
  bool operator>(int i) const { return *this > Time(i, 0); }
  bool operator>=(int i) const { return *this >= Time(i, 0); }

private:
  int m_iTime;
  int m_iStopped;
};

// "(cycle,stopped)", for example (53,0).
std::ostream& operator<<(std::ostream& os, const Time& t);

#endif
