#pragma once
// Dialogs invoke an operation on a map object by its name ("xaynhanh", "nangCap", "nangcap").
// Buildings answer through BaseBuild::invoke; other map objects that take such calls (the land
// parcels, the fence gate) implement this interface. An object without the operation ignores it.
#include <string>

namespace olv {

class NamedOperations {
 public:
  virtual ~NamedOperations() = default;
  // False when this object has no such operation.
  virtual bool invoke(const std::string& op) = 0;
};

// Sends op to every object of the farm scene that takes named operations; the number that
// answered.
int invokeOnEvery(const std::string& op);

}  // namespace olv
