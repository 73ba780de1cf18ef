#ifndef BASE_UNKNOWN_H
#define BASE_UNKNOWN_H

// Values that mark a quantity as unknown throughout the player. They lie far
// outside anything the field can produce, so a stray one is easy to spot.
constexpr double UnknownDoubleValue = -1000.0;
constexpr double UnknownAngleValue = -1000.0;
constexpr int UnknownIntValue = -1000;
constexpr int UnknownTime = -20;
constexpr int UnknownMessageNr = -30;

#endif
