#pragma once

// AngleMath: the server's scalar helpers: angle normalisation, round to
// nearest keeping the sign of zero, quantisation and clamping. Every sensor
// and actuator formula goes through these so the pitch rounds exactly as the
// reference does.
namespace pitch {

class AngleMath {
public:
  static constexpr double kPi = 3.14159265358979323846;
  static constexpr double kEps = 1e-10;

  static double degToRad(double deg) { return deg * kPi / 180.0; }
  static double radToDeg(double rad) { return rad * 180.0 / kPi; }
  // Brings an angle in degrees into [-180, 180].
  static double normDeg(double deg);
  // Round half to even, keeping the sign of zero (C rint).
  static double rint(double v);
  // q * rint(v / q); v unchanged for q < 1e-10.
  static double quantize(double v, double q);
  static double clamp(double v, double lo, double hi);
  // Integer conversion of a rounded value without the -0 of doubles.
  static int rintToInt(double v);
  static int truncToInt(double v);
};

} // namespace pitch
