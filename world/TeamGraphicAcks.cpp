/*
 * Mirrors the tile flags of a SenseData, copying the whole grid only when its count differs from
 * the one last taken.
 */
#include "world/TeamGraphicAcks.h"

#include "world/SenseData.h"

bool TeamGraphicAcks::getTeamGraphicOk(int iX, int iY) const {
  return iX >= 0 && iX < WIDTH && iY >= 0 && iY < HEIGHT && m_bOk[iX][iY];
}

void TeamGraphicAcks::takeOver(const SenseData& in) {
  if (in.getTeamGraphicOkCount() == m_iCount) return;
  for (int x = 0; x < WIDTH; ++x)
    for (int y = 0; y < HEIGHT; ++y)
      m_bOk[x][y] = in.getTeamGraphicOk(x, y);
  m_iCount = in.getTeamGraphicOkCount();
}
