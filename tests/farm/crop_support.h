#pragma once
// A returning player's farm with a finished crop plot, for the crop and warehouse tests.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "buildings/base_build.h"
#include "core/localization.h"
#include "farm/odat.h"
#include "support/game_fixture.h"

namespace olvtest {

class CropGame : public GameFixture {
 protected:
  // Boots, skips the tutorial and sets the counters of a player who has played before.
  void bootReturning(int usd = 5000, int coin = 100, int level = 5) {
    boot();
    tap("btnSkip");
    wait(1.5);
    player().mmmItemSet(olv::Items::Usd, usd);
    player().mmmItemSet(olv::Items::Coin, coin);
    player().mmmItemSet(olv::Items::Congnhan, 10);
    player().mmmItemSet(olv::Items::Level, level);
  }
  // Buys a plot with money, carries it by (dx, dy) onto free grass, confirms and completes it.
  olv::Odat* buildPlot(const std::string& name, float dx, float dy) {
    run("tap btnShop\ntap odat\ntap btnBuyUsd\nwait 1");
    run("press " + name + "\ndrag " + std::to_string(dx) + " " + std::to_string(dy) +
        "\nrelease\nwait 0.3");
    run("tap DialogDiChuyen/btnYes\nwait 11\ntap " + name + "\nwait 2.5");
    return plot(name);
  }
  // Plants wheat (60 s) on the plot and opens its growing-crop dialog.
  void plantWheatAndOpenTheDialog(const std::string& name) {
    tap(name);
    tap("DialogTrongNongSan/Detail/btnTrong");
    wait(1.5);
    tap(name);
    wait(1.1);
  }
  // Builds plot `name` holding wheat ripe since the first second, so ripe after a restart too.
  olv::Odat* ripeWheatPlot(const std::string& name, float dx, float dy) {
    olv::Odat* p = buildPlot(name, dx, dy);
    if (!p) return nullptr;
    p->mBuildingID->idCay = 0;
    p->mBuildingID->timeTrongXong = 60;
    p->mBuildingID->timeTrong = 1;
    return p;
  }
  olv::Odat* plot(const std::string& name) {
    return dynamic_cast<olv::Odat*>(olv::findBuilding(name));
  }
  // The text of the notice on screen ("" when none).
  std::string notice() {
    eng::Node* n = find("thongBao");
    return n ? text("thongBao") : std::string();
  }
  static std::string tr(const std::string& key) { return olv::QenLanguage::mmmTranslation(key); }
  // The texture of the plot's first crop sprite ("" when none shows).
  std::string cropTexture(olv::Odat* p) {
    auto sprites = p->cropSprites();
    if (sprites.empty() || !sprites.front()->activeSelf()) return "";
    return sprites.front()->sprite()->texture();
  }
};

}  // namespace olvtest
