#pragma once

// PlayerType: the parameters of one heterogeneous player type as the
// physics uses them (type 0 is the default player).
namespace pitch {

struct PlayerType {
  int id = 0;
  double playerSpeedMax = 1.05;
  double staminaIncMax = 45.0;
  double playerDecay = 0.4;
  double inertiaMoment = 5.0;
  double dashPowerRate = 0.006;
  double playerSize = 0.3;
  double kickableMargin = 0.7;
  double kickRand = 0.1;
  double extraStamina = 50.0;
  double effortMax = 1.0;
  double effortMin = 0.6;
  double kickPowerRate = 0.027;
  double catchableAreaLStretch = 1.0;
};

} // namespace pitch
