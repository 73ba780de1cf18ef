#ifndef WORLD_KICK_MODEL_H
#define WORLD_KICK_MODEL_H

class ServerSettings;

// The server's kick and the ball's decay turned around: how much of a
// kick's power reaches the ball, and the speeds a ball needs to cover a
// distance in a number of cycles or to arrive with a given speed. The
// server parameters' values (the default player type's once the model has
// taken over a player type); no noise. Holds only the settings it reads.
class KickModel {
public:
  explicit KickModel(const ServerSettings* ss) : m_serverSettings(ss) {}

  // The share of the kick power that moves a ball lying `angBallRelBody`
  // degrees off the body and `dBallDist` metres from its centre.
  double getActualKickPowerRate(double angBallRelBody, double dBallDist) const;
  double getKickSpeedToTravel(double dDistance, double dEndSpeed) const;
  double getFirstSpeedFromEndSpeed(double dEndSpeed, double dCycles) const;
  double getFirstSpeedFromDist(double dDist, double dCycles) const;
  double getEndSpeedFromFirstSpeed(double dFirstSpeed, double dCycles) const;

private:
  const ServerSettings* m_serverSettings;
};

#endif
