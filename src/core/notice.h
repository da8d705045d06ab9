#pragma once
// Short translated notices on the screen ("Notenoughmoney", ...). Rules call
// showTranslatedNotice(key); the farm controller installs the real display once it exists.
#include <functional>
#include <string>

namespace olv {

using NoticeHandler = std::function<void(const std::string& key)>;

void showTranslatedNotice(const std::string& key);
// Installs the display; an empty handler restores the default (which only logs the key).
void setNoticeHandler(NoticeHandler handler);

}  // namespace olv
