#pragma once
// The farm controller: sets the farm up when the farm scene starts and serves everything in it:
// the map grid, the player's currencies and workers, notices and small effects, reward flights,
// the camera, the grid overlay, the HUD, the level-up dialog and the tutorial's hand.
// One per farm scene, reached through Manager::instance.
#include <any>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "world/catalog.h"
#include "world/map_grid.h"

namespace olv {

class Manager : public eng::Behaviour {
 public:
  static Manager* instance;

  std::string typeName() const override { return "Manager"; }

  // --- Map grid -------------------------------------------------------------------------------
  MapGrid& grid() { return grid_; }
  int sizeX = 60, sizeZ = 60, cellSize = 100;
  float W_H_RATE = 0.5f;
  Vec2f FindNodeInMaps(Vec2f target) const { return grid_.findNodeInMaps(target); }
  Vec3f posNew(Vec2f pos) const { return grid_.posNew(pos); }
  Vec2f posStart(Vec2f pos) const { return grid_.posStart(pos); }
  void SetArray(Vec2f pos) { grid_.setArray(pos); }
  void RemoveArray(Vec2f pos) { grid_.removeArray(pos); }

  // --- Currencies and counters (each raises EVENT_UITEXT except tangKho) ----------------------
  void TangUsd(int i);
  void TangCoin(int i);
  void tangCongNhan(int i);
  void tangEnergy(int i);
  void tangKho(int i);
  void TangKinhNghiem(int i);

  // --- Reward flights: credited when the icon reaches its HUD counter ------------------------
  void IconFlyExp(int i, Vec2f pos);
  void IconFlyUsd(int i, Vec2f pos);
  void IconFlyCoin(int i, Vec2f pos);
  void IconFlyEnergy(int i, Vec2f pos);

  // --- Notices and effects --------------------------------------------------------------------
  void ThongBaoCanvas(const std::string& text);           // translated text, mid-screen
  void ThongBao(const std::string& text, Vec2f pos);      // translated text, at a map point
  void SinhAnimThuNho(const std::string& icon, Vec2f pos);  // put-in pop
  void SinhAnimNongSan(const std::string& icon, Vec2f pos); // harvest pop
  void buff(eng::Node* target);                           // speed-up sparkle

  // --- Camera ---------------------------------------------------------------------------------
  void MoveCam(Vec2f pos);
  void LockCam();
  void UnlockCam();
  void btnHome();
  static void mmmFind(cat::Loai loai, int mIDSp);

  // --- Grid overlay and HUD controls ----------------------------------------------------------
  void BatLuoi();
  void TatLuoi();
  void tatButton();
  void batButton();
  void mmmUIText(const std::any& payload);

  // --- Experience and level-up ----------------------------------------------------------------
  void hienDialogLenLevel();
  void tangquakhilenlevel();
  void dongDialogLenLv();

  // --- Tutorial -------------------------------------------------------------------------------
  void batdauhuongdan();
  void SinhBanTayCanvas(eng::Node* target);
  void SinhBanTay(Vec2f pos);
  void SinhBanTaykeo(eng::Node* target);
  void mmmClearTutorial();
  void XongHuongDan();
  void btnNext();
  void btnPre();

 protected:
  MapGrid grid_;
};

}  // namespace olv
