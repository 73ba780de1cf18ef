#ifndef SKILLS_VISUAL_OBJECT_H
#define SKILLS_VISUAL_OBJECT_H

// One watched player as the neck control rates it: its distances to the
// ball and to the agent (both where they will be after this cycle's
// command), its direction relative to the agent's body then, the weights of
// its ranks by those distances and by how far back it stands (1 for the
// first of eleven down to 1/11), the world model's confidence in it (0 to 1)
// and its global position. Plain value; the setters always succeed.
class VisualObject {
public:
  // Sets the measured values and clears the three rank weights.
  void setValues(double dConfidence, double dDistanceToBall, double dDistanceToAgent, double dAngle,
                 double dX, double dY);

  double getDistanceToBall() const { return m_dDistanceToBall; }
  bool setDistanceToBall(double d);
  double getDistanceToAgent() const { return m_dDistanceToAgent; }
  bool setDistanceToAgent(double d);
  double getAngle() const { return m_dAngle; }
  bool setAngle(double ang);
  double getBallPriority() const { return m_dBallPriority; }
  bool setBallPriority(double d);
  double getAgentPriority() const { return m_dAgentPriority; }
  bool setAgentPriority(double d);
  double getBehindPriority() const { return m_dBehindPriority; }
  bool setBehindPriority(double d);
  double getConfidence() const { return m_dConfidence; }
  bool setConfidence(double d);
  double getX() const { return m_dX; }
  bool setX(double x);
  double getY() const { return m_dY; }
  bool setY(double y);

private:
  double m_dDistanceToBall = 0.0;
  double m_dDistanceToAgent = 0.0;
  double m_dAngle = 0.0;
  double m_dBallPriority = 0.0;
  double m_dAgentPriority = 0.0;
  double m_dBehindPriority = 0.0;
  double m_dConfidence = 0.0;
  double m_dX = 0.0;
  double m_dY = 0.0;
};

#endif
