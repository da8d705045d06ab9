#include "model/transaction.h"

#include "core/qen_system.h"
#include "state/game_data.h"

namespace olv::model {

int Transaction::depth_ = 0;
bool Transaction::changed_ = false;

Transaction::Transaction() {
  if (depth_++ == 0) changed_ = false;
}

Transaction::~Transaction() {
  if (--depth_ > 0) return;
  if (!changed_) return;
  changed_ = false;
  // Inside the batch, which closes after this body: the document and the action's store keys
  // reach the disk as one write.
  GameData::mmmSave();
  QenSystem::mmmEventCall(QenSystem::EVENT_UITEXT);
}

void Transaction::commit() { changed_ = true; }

}  // namespace olv::model
