#pragma once
// One player action as one transaction: while it lives the store's writes wait in one batch,
// and the outermost one writes the document once at its end, so a kill at any moment leaves
// either the farm before the action or the farm after it. An action that runs inside another
// (a level-up inside a harvest) joins it and writes nothing of its own.
#include "state/store_keys.h"

namespace olv::model {

class Transaction {
 public:
  Transaction();
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  // The action applied a change: the outermost transaction saves at its end. A refusal never
  // calls it, so nothing is written.
  void commit();
  // Whether an action is running (an outer one this would join).
  static bool running() { return depth_ > 0; }

 private:
  keys::GameStoreBatch batch_;  // nested batches join the outermost
  static int depth_;
  static bool changed_;
};

}  // namespace olv::model
