#pragma once
// Decoration: placed, built and demolished like every building; a tap on a complete one shows
// its name in the detail bar, whose info button shows the decoration.
#include "buildings/base_build.h"

namespace olv {

class VatTrangTri : public BaseBuild {
 public:
  VatTrangTri() : BaseBuild(BuildKind::VatTrangTri) {}
  std::string typeName() const override { return "VatTrangTri"; }

 protected:
  void onTapBuilt() override;
};

}  // namespace olv
