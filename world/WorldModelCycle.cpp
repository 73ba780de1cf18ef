// The update cycle: once per wake-up of the main thread, the model is
// brought up to the newest information.
#include "world/WorldModel.h"

bool WorldModel::updateAll() {
  // Step 1: take over what the server said since the last update.
  applySensoryInput();

  // Step 2: which messages are new.
  const bool bSeeDue = m_timeLastSeeMessage > m_timeLastSeeUpdate;
  const bool bSenseDue = m_timeLastSenseMessage > m_timeLastSenseUpdate;
  if (bSenseDue) m_timeLastSenseUpdate = m_timeLastSenseMessage;
  if (bSeeDue) m_timeLastSeeUpdate = m_timeLastSeeMessage;

  // Step 3: tell the message thread what it reads of the model.
  publishForMessageThread();
  return bSeeDue || bSenseDue;
}
