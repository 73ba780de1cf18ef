#ifndef WORLD_TEAM_GRAPHIC_ACKS_H
#define WORLD_TEAM_GRAPHIC_ACKS_H

class SenseData;

// Which tiles of the team graphic (32 by 8) the server acknowledged, and how
// many acknowledgements came: the model's copy of what the inbox recorded.
class TeamGraphicAcks {
public:
  // False outside the grid.
  bool getTeamGraphicOk(int iX, int iY) const;
  int getTeamGraphicOkCount() const { return m_iCount; }
  // Takes the inbox's grid over when its count moved (which is rare).
  void takeOver(const SenseData& in);

private:
  static constexpr int WIDTH = 32;
  static constexpr int HEIGHT = 8;

  bool m_bOk[WIDTH][HEIGHT] = {};
  int m_iCount = 0;
};

#endif
