#pragma once
// The authored content tables: crops, orchards, constructions with their products and recipes,
// animals, decorations, the farm controller's tables (factory goods, orders, level unlocks),
// missions, daily rewards, shop rows and the asset catalog. Loaded once at start from
// assets/content/*.json and read-only afterwards; saved progress refers to rows by index.
//
// Field names follow the records the rules read, so code elsewhere can use them as they stand.
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace base {
class Random;
}

namespace olv {
namespace cat {

// Ingredient categories of a recipe line (`NguyenLieu.loai`).
enum class LoaiNL { nongsan = 0, qua = 1, spvatnuoi = 2, spnhamay = 3, tien = 4 };
// Goods categories of orders and searches (`Manager.Item.loai`).
enum class Loai { nongsan = 0, cayanqua = 1, spvatnuoi = 2, spnhamay = 3 };
// Build-shop row catalogs (`ItemBuild.loai`), equal to the building kind they create.
enum class LoaiBuild { Congtrinh = 0, Chuong = 1, CayLauNam = 2 };

// Factory-good ids that rules use directly.
inline constexpr int kFeedBase = 12;  // feed of animal k is good k + 12
inline constexpr int kOrchardFertiliser = 18;
inline constexpr int kFertiliserIcon = 19;
inline constexpr int kCropFertiliser = 22;
inline constexpr int kManure = 25;
inline constexpr int kOrchardLeaves = 26;
inline constexpr int kFixedGoodsCount = 27;  // ids 0..26 must exist

struct NongSan {
  std::string name, product;
  int time = 0, capmo = 0, giamua = 0, giaban = 0, exp = 0, sanluong = 0;
  std::string gd1, gd2, gd3, iconsanpham, iconShop, iconShopLock;
  std::string HieuungThuHoach;  // template
};

struct DataNongSan {
  std::vector<NongSan> data;
  // First crop whose product key equals `product`, ignoring case; -1 if none.
  int mmmIDNongSan(const std::string& product) const;
};

struct CayLauNam {
  std::string name, product;
  int time = 0, timexay = 0, capmo = 0, congnhan = 0, giamua = 0;
  int giamuavuonusd = 0, giamuavuoncoin = 0, giaban = 0, exp = 0, sanluong = 0;
  int slSpSilo = 0, slLaKho = 0;
  std::string gd1, gd2, gd3, iconsanpham, iconSilo, iconshop;
  std::string HieuungThuHoach, vuon;  // templates
};

struct DataCayLauNam {
  std::vector<CayLauNam> data;
  // First orchard whose product key contains `product`, ignoring case; -1 if none.
  int mmmIDCayLauNam(const std::string& product) const;
};

struct NguyenLieu {
  LoaiNL loai = LoaiNL::nongsan;
  int id = 0;
  int sl = 0;
};

struct VatPham {
  std::string namevp;
  int idvatpham = 0, capmo = 0, timesanxuat = 0, giamua = 0, giaban = 0, sanluong = 0, exp = 0;
  std::string iconOpen, iconLock;
  std::vector<NguyenLieu> nl;
};

struct CongTrinh {
  std::string name;
  int capmo = 0, timexay = 0, giamuausd = 0, giamuacoin = 0, congnhan = 0;
  std::string iconshop;
  std::string congtrinh;  // template
  std::vector<VatPham> vp;
};

struct DataCongTrinh {
  std::vector<CongTrinh> data;
  // First construction with a product whose name key equals `mNamePro`, ignoring case; -1 if none.
  int mmmIDCongtrinh(const std::string& mNamePro) const;
};

struct VatNuoi {
  std::string name, product, nameThucan;
  int time = 0, timexay = 0, capmo = 0, congnhan = 0, giamuausd = 0, giamuacoin = 0;
  int giaban = 0, exp = 0, sanluong = 0, sanluongphan = 0;
  std::string iconshop, iconsanpham, iconThucAn, iconThucanLock;
  std::string chuong, hieuung;  // templates
};

struct DataVatNuoi {
  std::vector<VatNuoi> data;
};

struct Trangtri {
  std::string name;
  int capmo = 0, giamuausd = 0, giamuacoin = 0, timexay = 0, exp = 0, energy = 0;
  std::string iconshop;
  std::string trangtri;  // template
};

struct DataTrangTri {
  std::vector<Trangtri> data;
};

// Farm controller tables.
struct tenSPNhaMAY {
  std::string eng;
  int giaban = 0;
};

struct Item {  // one order line
  Loai loai = Loai::nongsan;
  int idItem = 0;
  int soluong = 0;
};

struct mangDonHang {
  std::string name;
  int usd = 0, coin = 0, exp = 0;
  std::vector<Item> item;
};

struct ItemLv {
  std::string icon;
  int soluong = 0;
};

struct mangLenLevel {
  std::vector<ItemLv> items;
};

struct ManagerTables {
  std::vector<std::string> mangSpNhaMay;
  std::vector<tenSPNhaMAY> mangTenSPNhaMay;
  std::vector<mangDonHang> mangDH;
  std::vector<int> CapDoDH;
  std::vector<mangLenLevel> mangLVNew;
  // How many order templates, from id 0, a player of `level` may be offered.
  int ordersDrawable(int level) const;
};

// Missions. `loainv` and `loai` are kept as their member names, which is how the hooks match.
struct mangNhiemVu {
  std::string Name, detail;
  int id = 0, soluong = 0, capmo = 0, exp = 0, usd = 0, coin = 0;
  std::string icon;
  std::string loainv;  // nvxaydung, nvthuhoach, nvmorongdat, nvnangcap, nvsanxuat
  std::string loai;  // nongsan, cayanqua, vatnuoi, trangtri, modat, congtrinh, spnhamay, spvatnuoi,
                     // spcayanqua, kho
};

struct DataMission {
  std::vector<mangNhiemVu> listNV;
};

// A counter kind and an amount, as the ledger stores it (`mItems` is the integer kind value).
struct RewardItem {
  int mItems = 0;
  int mAmount = 0;
};

struct UIDailyReward {
  int mDay = 0;
  std::vector<RewardItem> arrItems;
};

struct ItemBuild {
  LoaiBuild loai = LoaiBuild::Congtrinh;
  int id = 0;
  int STT = 0;
};

struct ShopNongSanEntry {
  int index = 0;
  bool nongSan = true;
  int id = 0;
};

struct ShopBankOffer {
  int usd = 0;
  int coin = 0;
};

struct ShopTables {
  std::vector<std::string> nameENG;           // tab title keys, tab order
  std::vector<ItemBuild> itemBuild;           // "ItemBuild": the 22 build offers
  std::vector<ShopNongSanEntry> shopNongSan;  // "ShopNongSan": the 19 produce-shop entries
  std::vector<ShopBankOffer> shopBank;        // "ShopBank": exchange amounts
};

// Asset catalog.
struct ItemUser {
  int mItems = 0;
  std::string mIcon;
};

struct Flag {
  std::string name;  // two-letter code
  std::string sprite;
};

struct PlayerVirtual {
  std::string mName;
  int mIDFlag = 0;
};

}  // namespace cat

// The asset catalog (held by GameData): counter icons, flags and made-up players.
class ItemAssets {
 public:
  std::vector<cat::ItemUser> arrItem;
  std::vector<std::string> arrIcon, arrIconFrame;
  std::vector<cat::Flag> arrFlag;
  std::vector<std::string> arrPlayerName;
  std::vector<cat::PlayerVirtual> arrPlayerVirtualBase, arrPlayerVirtualAnother;

  // Icon of the first entry of that counter kind; nothing if there is none.
  std::optional<std::string> mmmItemIcon(int kind) const;
  // The flag named `code` (any case), else the "us" flag, else nothing.
  std::optional<std::string> mmmArrFlagGet(const std::string& code) const;
  // Position of the first flag whose name is exactly the region code in upper case; 0 if none.
  int mmmIDFlagDefault(const std::string& regionCode) const;
  // One in three draws from the base pool, the others from the second pool.
  cat::PlayerVirtual arrPlayerVirtualGet(base::Random& random) const;
};

// Everything loaded at start.
struct Catalog {
  cat::DataNongSan ns;
  cat::DataCayLauNam cln;
  cat::DataCongTrinh ct;
  cat::DataVatNuoi vn;
  cat::DataTrangTri tt;
  cat::ManagerTables manager;
  cat::DataMission missions;
  std::vector<cat::UIDailyReward> daily;
  cat::ShopTables shop;
  ItemAssets assets;
  std::vector<std::string> mangTIP;  // loading-screen tip keys
};

// One problem with the content as the reader and the validator report it:
// "file: where: field: what" (empty parts left out).
std::string contentProblem(const std::string& file, const std::string& where,
                           const std::string& field, const std::string& what);

// A content file that cannot be read as the game needs it. The message names file, row and field.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Content files under <assetDir>/content.
inline constexpr const char* kContentFiles[] = {
    "nongsan.json",  "caylaunam.json",  "congtrinh.json", "vatnuoi.json",
    "trangtri.json", "manager.json",    "missions.json",  "daily.json",
    "shop.json",     "itemassets.json", "loading.json"};

// Reads every table. Shape problems (missing file, bad JSON, a missing or mistyped field) are
// collected into `problems` as "file: row N: field: problem"; the catalog holds what could be read.
Catalog readCatalog(const std::string& assetDir, std::vector<std::string>& problems);

// The same from the files' texts by file name (one absent from `texts` is missing).
Catalog readCatalogTexts(const std::map<std::string, std::string>& texts,
                         std::vector<std::string>& problems);

// Reads the tables and throws ContentError with the first problem if any.
Catalog loadCatalog(const std::string& assetDir);

}  // namespace olv
