/*
 * Loads and saves the put-away buildings as one text value. A clean text is returned without any
 * write, while a damaged one makes read() write to the store as well.
 */
#include "state/storage_box.h"

#include <string>

#include "host/services.h"
#include "state/player_document.h"
#include "state/store_keys.h"

namespace olv::storagebox {

std::vector<StoredBuilding> read() {
  if (!host::services().store) return {};
  host::KeyValueStore& s = host::store();
  if (!s.hasKey(keys::kStorageBox)) return {};
  const std::string text = s.getString(keys::kStorageBox);
  StorageBoxList box;
  std::string error;
  std::vector<std::string> problems;
  const bool read = readStorageBox(text, box, error, &problems);
  if (read && problems.empty()) return box.arrStored;
  // A partly read text arrives here too, with read true but problems listed. The copy must come
  // before the overwrite.
  host::StoreBatch batch(s);
  keys::keepUnreadable(s, keys::kStorageBox,
                       read ? "of which " + problems.front() : "which is " + error);
  s.setString(keys::kStorageBox, storageBoxText(box));
  s.flush();
  return box.arrStored;
}

void write(const std::vector<StoredBuilding>& box) {
  if (!host::services().store) return;
  host::store().setString(keys::kStorageBox, storageBoxText(StorageBoxList{box}));
}

}  // namespace olv::storagebox
