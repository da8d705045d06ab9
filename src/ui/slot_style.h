#pragma once
// The selected and unselected looks of item slots in the crop and warehouse panels: a framed
// panel for the selected one, a plain recessed slot for the others (each with its own 9-slice
// borders, so the frame keeps its width whatever the slot's size).
#include <string>

#include "engine/components.h"

namespace olv::ui {

inline constexpr const char* kSlotSelected = "ui/panel";
inline constexpr const char* kSlotUnselected = "ui/slot";

inline void setSlotTexture(eng::Sprite& bg, const std::string& texture) {
  bg.setTexture(texture);
  const float b = texture == kSlotSelected ? 40.0f : 24.0f;
  bg.setSlice({b, b, b, b});
}

inline void setSlotBackground(eng::Sprite& bg, bool selected) {
  setSlotTexture(bg, selected ? kSlotSelected : kSlotUnselected);
}

}  // namespace olv::ui
