/*
 * Passes each notice key to one process-wide handler, or logs the key while that handler is empty.
 */
#include "core/notice.h"

#include "base/log.h"

namespace olv {

namespace {
NoticeHandler& handler() {
  static NoticeHandler h;
  return h;
}
}  // namespace

void showTranslatedNotice(const std::string& key) {
  if (handler())
    handler()(key);
  else
    base::logLine("Notice " + key);
}

void setNoticeHandler(NoticeHandler h) { handler() = std::move(h); }

}  // namespace olv
