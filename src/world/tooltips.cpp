/*
 * Matches a button against a fixed table by its node name, and where a row asks for it, its
 * parent's name, to find a translation key. The text lookup tries the language flags first, then
 * passes the key found to ui::tr. The key list is drawn from the same table, so a new row reaches
 * both.
 */
#include "world/tooltips.h"

#include <utility>

#include "ui/widgets.h"

namespace olv {

namespace {

// By the button's name, and where one name serves two kinds of button, its parent's.
struct Tip {
  const char* name;
  const char* parent;  // nullptr: any
  const char* key;
};
// The first matching row wins, so a row with a parent must stand above a row of the same name
// without one: btnKho under "buttons" gives "Warehouse", under any other parent "Upgrade".
const Tip kTips[] = {
    {"btnShop", "buttons", "Shop"},
    {"btnMisssion", "buttons", "Missions"},
    {"btnKho", "buttons", "Warehouse"},
    {"btnKho", nullptr, "Upgrade"},  // the warehouse dialog's own: its upgrade
    {"btnHome", nullptr, "tiphome"},
    {"btnTruck", nullptr, "tiptruck"},
    {"btnSetting", nullptr, "Settings"},
    {"btnDaily", nullptr, "Daily reward"},
    {"btnOnline", nullptr, "Online gift"},
    {"btnShopMoney", nullptr, "tipmoney"},
    {"btnShopCoin", nullptr, "tipcoins"},
    {"btnXemVideo", nullptr, "Watch video"},
    {"btnShortcuts", nullptr, "keystitle"},
    {"btnClose", nullptr, "Close"},
    {"btnCloseInfo", nullptr, "Close"},
    {"btnInfo", nullptr, "Info"},
    {"btnUpgrade", nullptr, "Upgrade"},
    {"btnNangCap", nullptr, "Upgrade"},
    {"btnNext", nullptr, "tipnext"},
    {"btnPrev", nullptr, "tipprev"},
    {"btnRotate", nullptr, "tipmirror"},
    {"btnDelete", "DialogDiChuyen", "Delete"},
    {"btnYes", "DialogDiChuyen", "tipplace"},
    {"btnNo", "DialogDiChuyen", "Cancel"},
    {"btnSickle", nullptr, "Harvest"},
    {"btnBasket", nullptr, "Pick fruit"},
};

// The language flags: each language by its own name.
const std::pair<const char*, const char*> kFlags[] = {
    {"lang_en", "English"}, {"lang_vn", "Tiếng Việt"}, {"lang_id", "Bahasa Indonesia"},
    {"lang_in", "हिन्दी"},   {"lang_es", "Español"},    {"lang_it", "Italiano"},
    {"lang_tr", "Türkçe"},  {"lang_ru", "Русский"},    {"lang_fr", "Français"},
    {"lang_de", "Deutsch"}, {"lang_jp", "日本語"},     {"lang_cn", "中文"},
};

}  // namespace

std::string tooltipKey(const eng::Node& button) {
  const std::string& name = button.name();
  const eng::Node* parent = button.parent();
  for (const Tip& t : kTips) {
    if (name != t.name) continue;
    // A button without a parent can match only rows whose parent is nullptr.
    if (t.parent && (!parent || parent->name() != t.parent)) continue;
    return t.key;
  }
  return {};
}

std::string tooltipText(const eng::Node& button) {
  // Flag texts are returned as they stand, never through ui::tr, and tooltipKeys() does not list
  // them.
  for (const auto& [name, text] : kFlags)
    if (button.name() == name) return text;
  const std::string key = tooltipKey(button);
  return key.empty() ? std::string() : ui::tr(key);
}

// Built on the first call and kept for the whole run, so the returned reference stays valid.
const std::vector<std::string>& tooltipKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> out;
    for (const Tip& t : kTips) {
      bool seen = false;
      // Compares the text, not the pointers: "Close" stands in two rows but is listed once, at its
      // first place.
      for (const std::string& k : out) seen = seen || k == t.key;
      if (!seen) out.push_back(t.key);
    }
    return out;
  }();
  return keys;
}

}  // namespace olv
