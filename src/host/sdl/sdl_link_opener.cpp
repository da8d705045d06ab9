/*
 * Hands the URL to SDL_OpenURL, which reports success as 0, and writes either outcome to the log.
 */
#include "host/sdl/sdl_link_opener.h"

#include <SDL.h>

#include "base/log.h"

namespace host::sdl {

bool SdlLinkOpener::open(const std::string& url) {
  const bool ok = SDL_OpenURL(url.c_str()) == 0;
  if (ok)
    base::logLine("Link handed to the desktop: " + url);
  else
    base::logWarning("Link could not be opened: " + url + ": " + SDL_GetError());
  return ok;
}

}  // namespace host::sdl
