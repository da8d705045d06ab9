#pragma once
// What the farm controller hands a restored building: its placed-building record, shared with
// the player document (changes to it are saved with the document). A building behaviour that
// implements this receives the record right after its object is created, before it starts.
#include <memory>

#include "state/building_records.h"

namespace olv {

class BuildingRecordHolder {
 public:
  virtual ~BuildingRecordHolder() = default;
  virtual void mmmSetBuildingID(std::shared_ptr<BuildingID> record) = 0;
};

}  // namespace olv
