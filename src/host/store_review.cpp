/*
 * Keeps the review service and the link opener in use as two process-wide raw pointers, null until
 * set; ownership stays with the caller, who must keep an installed object alive.
 */
#include "host/store_review.h"

#include "base/log.h"

namespace host {

namespace {
StoreReview*& reviewSlot() {
  static StoreReview* r = nullptr;
  return r;
}
LinkOpener*& openerSlot() {
  static LinkOpener* o = nullptr;
  return o;
}
}  // namespace

bool LoggingLinkOpener::open(const std::string& url) {
  base::logLine("Link (headless, not opened): " + url);
  return true;
}

StoreReview* storeReview() { return reviewSlot(); }
void setStoreReview(StoreReview* r) { reviewSlot() = r; }
LinkOpener* linkOpener() { return openerSlot(); }
void setLinkOpener(LinkOpener* o) { openerSlot() = o; }

}  // namespace host
