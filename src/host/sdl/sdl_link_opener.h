#pragma once
// Opens a link with the desktop's default handler (SDL_OpenURL).
#include "host/store_review.h"

namespace host::sdl {

class SdlLinkOpener final : public LinkOpener {
 public:
  // Logs what was asked and the answer; SDL may say yes with nothing able to open the link.
  bool open(const std::string& url) override;
};

}  // namespace host::sdl
