#ifndef RUNTIME_SEND_MOMENT_H
#define RUNTIME_SEND_MOMENT_H

// The moment of a cycle at which its commands go out: the message handling
// arms it on a body sense, a send of the cycle cancels it, and whoever keeps
// it sends when it comes (the send timer's thread, or the loop of a player
// that reads, decides and sends on one thread).
class SendMoment {
public:
  virtual ~SendMoment() = default;
  // From now, iMicroseconds on; replaces the moment armed before.
  virtual void arm(int iMicroseconds) = 0;
  virtual void disarm() = 0;
  // How long after the moment the last send at a moment began
  // (microseconds); only its sender's thread may ask.
  virtual int getLastLateness() const = 0;
};

#endif
