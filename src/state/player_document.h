#pragma once
// The saved player document: compact JSON with the members in their declared order.
#include <string>
#include <vector>

#include "state/player_info.h"

namespace olv {

std::string playerDocumentText(const PlayerInfo& player);

// Reads a document into `player` (freshly constructed: absent members keep its values; unknown
// members are ignored). Text that is not a JSON object fails with `error` and leaves `player`
// as it was. A member of the wrong type keeps its default and is listed in `problems` (the rest
// of the farm still loads).
bool readPlayerDocument(const std::string& text, PlayerInfo& player, std::string& error,
                        std::vector<std::string>* problems = nullptr);

// Reads a text as the store holds it into `player`, setting `unwrapped` to the document text it
// holds: a document as every save writes it (an object) is read as it stands; only a text that
// does not parse so (wrapped in a string by older builds, or mangled) goes through the unwrapping.
bool readStoredDocument(const std::string& text, std::string& unwrapped, PlayerInfo& player,
                        std::string& error, std::vector<std::string>* problems);

// The storage box's text, written and read as the document's records are: a stored building
// that cannot be read is left out and listed in `problems`; text that is not a JSON object fails.
std::string storageBoxText(const StorageBoxList& box);
bool readStorageBox(const std::string& text, StorageBoxList& box, std::string& error,
                    std::vector<std::string>* problems = nullptr);

// Cloud-save bookkeeping: no cloud service exists, the record is only loaded and saved.
struct IDUserSaveServer {
  bool isSysSuccess = false;
  bool isGameConfig = false;
  std::string mKeyUsing;
  std::vector<std::string> arrListIDServer;

  bool isListIDServerContains(const std::string& key) const;
  // Whether the list holds the live player's device id.
  bool isDeviceIDDoneConnectServer() const;
  bool operator==(const IDUserSaveServer&) const = default;
};

std::string idUserSaveServerText(const IDUserSaveServer& record);
bool readIDUserSaveServer(const std::string& text, IDUserSaveServer& record, std::string& error);

}  // namespace olv
