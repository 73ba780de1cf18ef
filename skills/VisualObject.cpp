/*
 * Stores one player's measurements and rank weights unchecked; no setter updates another value, so
 * a changed distance or x leaves the weights stale until VisualSystem::resort runs.
 */
#include "skills/VisualObject.h"

void VisualObject::setValues(double dConfidence, double dDistanceToBall, double dDistanceToAgent,
                             double dAngle, double dX, double dY) {
  m_dConfidence = dConfidence;
  m_dDistanceToBall = dDistanceToBall;
  m_dDistanceToAgent = dDistanceToAgent;
  m_dAngle = dAngle;
  m_dX = dX;
  m_dY = dY;
  // A rank needs all eleven records of a team, so the weights wait at 0 for resort.
  m_dBallPriority = 0.0;
  m_dAgentPriority = 0.0;
  m_dBehindPriority = 0.0;
}

bool VisualObject::setDistanceToBall(double d) {
  m_dDistanceToBall = d;
  return true;
}

bool VisualObject::setDistanceToAgent(double d) {
  m_dDistanceToAgent = d;
  return true;
}

// Not normalised here, though getUrgency compares it directly with the neck limits.
bool VisualObject::setAngle(double ang) {
  m_dAngle = ang;
  return true;
}

bool VisualObject::setBallPriority(double d) {
  m_dBallPriority = d;
  return true;
}

bool VisualObject::setAgentPriority(double d) {
  m_dAgentPriority = d;
  return true;
}

bool VisualObject::setBehindPriority(double d) {
  m_dBehindPriority = d;
  return true;
}

// initObjects passes 0 for the agent itself, which getUrgency then rejects as below 0.1.
bool VisualObject::setConfidence(double d) {
  m_dConfidence = d;
  return true;
}

bool VisualObject::setX(double x) {
  m_dX = x;
  return true;
}

bool VisualObject::setY(double y) {
  m_dY = y;
  return true;
}
