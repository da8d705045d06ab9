/*
 * Ties each content record to its JSON form through compile-time tables. Every Fields
 * specialisation holds a tuple of field() entries, each pairing a key in the file with a pointer
 * to member and, where needed, marker objects such as Key or AtLeast. The markers are plain data
 * without behaviour; the reader and the validator decide what each one does. A field that is a
 * list of records leads on to the table of its element type, so a root table covers a whole file.
 * forEachFile then passes each file name, catalog part and root table to one callback, which
 * serves both filling a Catalog and checking a const one.
 */
#pragma once
// Every content record described once: the name of each field in its file and what the validator
// requires of it. The catalog reader reads by these tables and the validator checks by them; rules
// that look across fields, rows or tables stay with the validator's code.
#include "content/catalog.h"
#include "core/field_table.h"

namespace olv::cat::check {

// For the reader. An enumeration read as its integer: values outside lo..hi are a shape problem.
struct OneOf {
  // Both ends are allowed and have to follow the enumeration's values: LoaiNL runs from 0 to 4, so
  // its field uses OneOf{0, 4} and a 5 is a shape problem.
  int lo, hi;
  // The allowed values by name, in value order starting at lo. A pointer to a literal rather than
  // std::string keeps the marker usable inside the constexpr tables.
  const char* names;
};
// Rows of a file's list are called "row N", not "<list> row N".
struct PlainRows {};

// For the validator, applied in the order written; the first that fails ends the field.
struct Key {};       // a translation key every language file has
struct Sprite {};    // an id of assets/sprite-ids.txt
struct Template {};  // a building template id
struct Level {};     // an unlock level, 1 or more
struct AtLeast {
  int min;
};
struct Within {
  int lo, hi;
};
// No two rows of the list hold the same value: "<noun> N <verb>".
struct Unique {
  // The repeated value goes between the two texts: Unique{"day", "listed twice"} on a second 3
  // gives "day 3 listed twice".
  const char* noun;
  const char* verb;
};
struct NonEmpty {
  // The wording is chosen per field, as in NonEmpty{"no name"} for a made-up player.
  const char* problem;
};
struct TwoLetters {};  // a flag's country code
enum class Target { factoryGood, flag, counterKind, rewardKind };
// Carries only the target; the marker does no lookup itself, so a new Target value also needs
// handling where the validator resolves references.
struct Ref {  // a row or kind of another table
  Target to;
};
// They differ only at 0, which passes zeroOrMore and fails oneOrMore; neither sets an upper limit.
inline constexpr AtLeast zeroOrMore{0}, oneOrMore{1};

}  // namespace olv::cat::check

namespace olv::ft {

namespace cc = cat::check;

// The specialisations sit in olv::ft because that is where the Fields template lives. A member
// added to a record but not to its table is neither read nor checked and silently keeps its
// default.
template <>
struct Fields<cat::NongSan> {
  using R = cat::NongSan;
  // A static constexpr member is implicitly inline, so this header can be included by several
  // source files without duplicate definitions.
  static constexpr auto table = std::tuple{
      field("name", &R::name, cc::Key{}),
      field("product", &R::product, cc::Key{}),
      field("time", &R::time, cc::oneOrMore),
      field("capmo", &R::capmo, cc::Level{}),
      field("giamua", &R::giamua, cc::zeroOrMore),
      field("giaban", &R::giaban, cc::zeroOrMore),
      field("exp", &R::exp, cc::zeroOrMore),
      field("sanluong", &R::sanluong, cc::oneOrMore),
      field("gd1", &R::gd1, cc::Sprite{}),
      field("gd2", &R::gd2, cc::Sprite{}),
      field("gd3", &R::gd3, cc::Sprite{}),
      field("iconsanpham", &R::iconsanpham, cc::Sprite{}),
      field("iconShop", &R::iconShop, cc::Sprite{}),
      field("iconShopLock", &R::iconShopLock, cc::Sprite{}),
      field("HieuungThuHoach", &R::HieuungThuHoach, cc::Template{}),
  };
};

template <>
struct Fields<cat::DataNongSan> {
  // With PlainRows a bad time in row 3 is reported as "nongsan.json: row 3: time: ..." and the key
  // "data" does not appear.
  static constexpr auto table = std::tuple{field("data", &cat::DataNongSan::data, cc::PlainRows{})};
};

template <>
struct Fields<cat::CayLauNam> {
  using R = cat::CayLauNam;
  // giamua and slSpSilo have no marker, so this table accepts any integer for them, negative ones
  // included. The other numbers are bounded below only.
  static constexpr auto table = std::tuple{
      field("name", &R::name, cc::Key{}),
      field("product", &R::product, cc::Key{}),
      field("time", &R::time, cc::oneOrMore),
      field("timexay", &R::timexay, cc::zeroOrMore),
      field("capmo", &R::capmo, cc::Level{}),
      field("congnhan", &R::congnhan, cc::zeroOrMore),
      field("giamua", &R::giamua),
      field("giamuavuonusd", &R::giamuavuonusd, cc::zeroOrMore),
      field("giamuavuoncoin", &R::giamuavuoncoin, cc::zeroOrMore),
      field("giaban", &R::giaban, cc::zeroOrMore),
      field("exp", &R::exp, cc::zeroOrMore),
      field("sanluong", &R::sanluong, cc::oneOrMore),
      field("slSpSilo", &R::slSpSilo),
      field("slLaKho", &R::slLaKho, cc::zeroOrMore),
      field("gd1", &R::gd1, cc::Sprite{}),
      field("gd2", &R::gd2, cc::Sprite{}),
      field("gd3", &R::gd3, cc::Sprite{}),
      field("iconsanpham", &R::iconsanpham, cc::Sprite{}),
      field("iconSilo", &R::iconSilo, cc::Sprite{}),
      field("iconshop", &R::iconshop, cc::Sprite{}),
      field("HieuungThuHoach", &R::HieuungThuHoach, cc::Template{}),
      field("vuon", &R::vuon, cc::Template{}),
  };
};

template <>
struct Fields<cat::DataCayLauNam> {
  static constexpr auto table =
      std::tuple{field("data", &cat::DataCayLauNam::data, cc::PlainRows{})};
};

template <>
struct Fields<cat::NguyenLieu> {
  using R = cat::NguyenLieu;
  // The numbers are those of LoaiNL. A new category needs a higher hi and another name here, or
  // the reader will refuse rows that use it.
  static constexpr auto table = std::tuple{
      field("loai", &R::loai, cc::OneOf{0, 4, "nongsan, qua, spvatnuoi, spnhamay, tien"}),
      field("id", &R::id),  // checked by its category
      field("sl", &R::sl, cc::oneOrMore),
  };
};

template <>
struct Fields<cat::VatPham> {
  using R = cat::VatPham;
  // For idvatpham the order of markers matters: an id that is no factory good fails Ref and is not
  // tested for repetition as well. nl has no PlainRows, so its rows are reported under the list's
  // name, as "nl row N".
  static constexpr auto table = std::tuple{
      field("namevp", &R::namevp, cc::Key{}),
      field("idvatpham", &R::idvatpham, cc::Ref{cc::Target::factoryGood},
            cc::Unique{"factory good", "listed twice"}),
      field("capmo", &R::capmo, cc::Level{}),
      field("timesanxuat", &R::timesanxuat, cc::oneOrMore),
      field("giamua", &R::giamua),
      field("giaban", &R::giaban),
      field("sanluong", &R::sanluong, cc::oneOrMore),
      field("exp", &R::exp, cc::zeroOrMore),
      field("iconOpen", &R::iconOpen, cc::Sprite{}),
      field("iconLock", &R::iconLock, cc::Sprite{}),
      field("nl", &R::nl),
  };
};

template <>
struct Fields<cat::CongTrinh> {
  using R = cat::CongTrinh;
  // The deepest nesting of the content: each vp row is read by the VatPham table, whose nl rows
  // are read by the NguyenLieu table. No marker here demands that vp has rows.
  static constexpr auto table = std::tuple{
      field("name", &R::name, cc::Key{}),
      field("capmo", &R::capmo, cc::Level{}),
      field("timexay", &R::timexay, cc::zeroOrMore),
      field("giamuausd", &R::giamuausd, cc::zeroOrMore),
      field("giamuacoin", &R::giamuacoin, cc::zeroOrMore),
      field("congnhan", &R::congnhan, cc::zeroOrMore),
      field("iconshop", &R::iconshop, cc::Sprite{}),
      field("congtrinh", &R::congtrinh, cc::Template{}),
      field("vp", &R::vp),
  };
};

template <>
struct Fields<cat::DataCongTrinh> {
  static constexpr auto table =
      std::tuple{field("data", &cat::DataCongTrinh::data, cc::PlainRows{})};
};

template <>
struct Fields<cat::VatNuoi> {
  using R = cat::VatNuoi;
  // time has to be at least 1 while timexay may be 0; sanluong likewise needs 1 where sanluongphan
  // may be 0.
  static constexpr auto table = std::tuple{
      field("name", &R::name, cc::Key{}),
      field("product", &R::product, cc::Key{}),
      field("nameThucan", &R::nameThucan, cc::Key{}),
      field("time", &R::time, cc::oneOrMore),
      field("timexay", &R::timexay, cc::zeroOrMore),
      field("capmo", &R::capmo, cc::Level{}),
      field("congnhan", &R::congnhan, cc::zeroOrMore),
      field("giamuausd", &R::giamuausd, cc::zeroOrMore),
      field("giamuacoin", &R::giamuacoin, cc::zeroOrMore),
      field("giaban", &R::giaban, cc::zeroOrMore),
      field("exp", &R::exp, cc::zeroOrMore),
      field("sanluong", &R::sanluong, cc::oneOrMore),
      field("sanluongphan", &R::sanluongphan, cc::zeroOrMore),
      field("iconshop", &R::iconshop, cc::Sprite{}),
      field("iconsanpham", &R::iconsanpham, cc::Sprite{}),
      field("iconThucAn", &R::iconThucAn, cc::Sprite{}),
      field("iconThucanLock", &R::iconThucanLock, cc::Sprite{}),
      field("chuong", &R::chuong, cc::Template{}),
      field("hieuung", &R::hieuung, cc::Template{}),
  };
};

template <>
struct Fields<cat::DataVatNuoi> {
  static constexpr auto table = std::tuple{field("data", &cat::DataVatNuoi::data, cc::PlainRows{})};
};

template <>
struct Fields<cat::Trangtri> {
  using R = cat::Trangtri;
  // Unlike the animal and orchard tables this one asks for no time of 1 or more: everything
  // numeric except capmo may be 0.
  static constexpr auto table = std::tuple{
      field("name", &R::name, cc::Key{}),
      field("capmo", &R::capmo, cc::Level{}),
      field("giamuausd", &R::giamuausd, cc::zeroOrMore),
      field("giamuacoin", &R::giamuacoin, cc::zeroOrMore),
      field("timexay", &R::timexay, cc::zeroOrMore),
      field("exp", &R::exp, cc::zeroOrMore),
      field("energy", &R::energy, cc::zeroOrMore),
      field("iconshop", &R::iconshop, cc::Sprite{}),
      field("trangtri", &R::trangtri, cc::Template{}),
  };
};

template <>
struct Fields<cat::DataTrangTri> {
  static constexpr auto table =
      std::tuple{field("data", &cat::DataTrangTri::data, cc::PlainRows{})};
};

template <>
struct Fields<cat::tenSPNhaMAY> {
  using R = cat::tenSPNhaMAY;
  static constexpr auto table =
      std::tuple{field("eng", &R::eng, cc::Key{}), field("giaban", &R::giaban, cc::zeroOrMore)};
};

template <>
struct Fields<cat::Item> {
  using R = cat::Item;
  // Uses Loai, not LoaiNL: the values 0 to 3 line up, but 4 (tien) exists only for recipe lines
  // and is a shape problem in an order line.
  static constexpr auto table = std::tuple{
      field("loai", &R::loai, cc::OneOf{0, 3, "nongsan, cayanqua, spvatnuoi, spnhamay"}),
      field("idItem", &R::idItem),  // checked by its category
      field("soluong", &R::soluong, cc::oneOrMore),
  };
};

template <>
struct Fields<cat::mangDonHang> {
  using R = cat::mangDonHang;
  // usd, coin and exp may each be 0, and an empty item list passes this table; each line present
  // still goes through the Item table.
  static constexpr auto table = std::tuple{
      field("name", &R::name, cc::Key{}),
      field("usd", &R::usd, cc::zeroOrMore),
      field("coin", &R::coin, cc::zeroOrMore),
      field("exp", &R::exp, cc::zeroOrMore),
      field("item", &R::item),
  };
};

template <>
struct Fields<cat::ItemLv> {
  using R = cat::ItemLv;
  // A soluong of 0 is accepted here, whereas an order line needs at least 1.
  static constexpr auto table = std::tuple{field("icon", &R::icon, cc::Sprite{}),
                                           field("soluong", &R::soluong, cc::zeroOrMore)};
};

template <>
struct Fields<cat::mangLenLevel> {
  static constexpr auto table = std::tuple{field("items", &cat::mangLenLevel::items)};
};

template <>
struct Fields<cat::ManagerTables> {
  using R = cat::ManagerTables;
  // Sprite on mangSpNhaMay concerns the strings in the list, since a sprite id is text. CapDoDH
  // has no marker, so its integers are not bounded by this table.
  static constexpr auto table = std::tuple{
      field("mangSpNhaMay", &R::mangSpNhaMay, cc::Sprite{}),
      field("mangTenSPNhaMay", &R::mangTenSPNhaMay),
      field("CapDoDH", &R::CapDoDH),
      field("mangDH", &R::mangDH),
      field("mangLVNew", &R::mangLVNew),
  };
};

template <>
struct Fields<cat::mangNhiemVu> {
  using R = cat::mangNhiemVu;
  // loainv and loai are read as free text, not through OneOf, so a misspelt kind is not a shape
  // problem for the reader.
  static constexpr auto table = std::tuple{
      field("Name", &R::Name, cc::Key{}),
      field("detail", &R::detail, cc::Key{}),
      field("icon", &R::icon, cc::Sprite{}),
      field("id", &R::id),  // checked by the mission's kind and target
      field("soluong", &R::soluong, cc::oneOrMore),
      field("capmo", &R::capmo, cc::Level{}),
      field("exp", &R::exp, cc::zeroOrMore),
      field("usd", &R::usd, cc::zeroOrMore),
      field("coin", &R::coin, cc::zeroOrMore),
      field("loainv", &R::loainv),
      field("loai", &R::loai),
  };
};

template <>
struct Fields<cat::DataMission> {
  // The root key is "listNV", not "data" as in the crop, orchard, construction, animal and
  // decoration files.
  static constexpr auto table =
      std::tuple{field("listNV", &cat::DataMission::listNV, cc::PlainRows{})};
};

template <>
struct Fields<cat::RewardItem> {
  using R = cat::RewardItem;
  // rewardKind is a separate target from the counterKind used by ItemUser, so the kinds allowed as
  // rewards can be a different set.
  static constexpr auto table = std::tuple{
      field("mItems", &R::mItems, cc::Ref{cc::Target::rewardKind}),
      field("mAmount", &R::mAmount, cc::oneOrMore),
  };
};

template <>
struct Fields<cat::UIDailyReward> {
  using R = cat::UIDailyReward;
  // Within comes first, so a day 8 is reported as out of range and never as a repeat; a second day
  // 3 passes Within and fails Unique.
  static constexpr auto table = std::tuple{
      field("mDay", &R::mDay, cc::Within{1, 7}, cc::Unique{"day", "listed twice"}),
      field("arrItems", &R::arrItems),
  };
};

template <>
struct Fields<cat::ItemBuild> {
  using R = cat::ItemBuild;
  // The range follows LoaiBuild, whose value also decides which catalog id points into.
  static constexpr auto table = std::tuple{
      field("loai", &R::loai, cc::OneOf{0, 2, "Congtrinh, Chuong, CayLauNam"}),
      field("id", &R::id),    // checked by its catalog
      field("STT", &R::STT),  // checked against the number of rows
  };
};

template <>
struct Fields<cat::ShopNongSanEntry> {  // each entry is checked against its position
  using R = cat::ShopNongSanEntry;
  static constexpr auto table =
      std::tuple{field("index", &R::index), field("nongSan", &R::nongSan), field("id", &R::id)};
};

template <>
struct Fields<cat::ShopBankOffer> {
  using R = cat::ShopBankOffer;
  // Both amounts need at least 1, so an offer cannot have an empty side.
  static constexpr auto table =
      std::tuple{field("usd", &R::usd, cc::oneOrMore), field("coin", &R::coin, cc::oneOrMore)};
};

template <>
struct Fields<cat::ShopTables> {
  using R = cat::ShopTables;
  // Three keys start with a capital while their members do not. The text is what the file holds,
  // so renaming a member must leave the key alone.
  static constexpr auto table = std::tuple{
      field("nameENG", &R::nameENG, cc::Key{}),
      field("ItemBuild", &R::itemBuild),
      field("ShopNongSan", &R::shopNongSan),
      field("ShopBank", &R::shopBank),
  };
};

template <>
struct Fields<cat::ItemUser> {
  using R = cat::ItemUser;
  // Nothing here forbids two entries of one kind; mmmItemIcon then uses the first.
  static constexpr auto table =
      std::tuple{field("mItems", &R::mItems, cc::Ref{cc::Target::counterKind}),
                 field("mIcon", &R::mIcon, cc::Sprite{})};
};

template <>
struct Fields<cat::Flag> {
  using R = cat::Flag;
  // The letters' case matters beyond this check: mmmArrFlagGet ignores it, but mmmIDFlagDefault
  // finds upper-case names only.
  static constexpr auto table = std::tuple{field("name", &R::name, cc::TwoLetters{}),
                                           field("sprite", &R::sprite, cc::Sprite{})};
};

template <>
struct Fields<cat::PlayerVirtual> {
  using R = cat::PlayerVirtual;
  // mIDFlag refers to a row of arrFlag, so removing or reordering flags changes which flag these
  // players show.
  static constexpr auto table = std::tuple{
      field("mName", &R::mName, cc::NonEmpty{"no name"}),
      field("mIDFlag", &R::mIDFlag, cc::Ref{cc::Target::flag}),
  };
};

template <>
struct Fields<ItemAssets> {
  using R = ItemAssets;
  // arrPlayerName has no marker, so even an empty string passes, while the names in both
  // PlayerVirtual pools must not be empty.
  static constexpr auto table = std::tuple{
      field("arrItem", &R::arrItem),
      field("arrIcon", &R::arrIcon, cc::Sprite{}),
      field("arrIconFrame", &R::arrIconFrame, cc::Sprite{}),
      field("arrFlag", &R::arrFlag),
      field("arrPlayerName", &R::arrPlayerName),
      field("arrPlayerVirtualBase", &R::arrPlayerVirtualBase),
      field("arrPlayerVirtualAnother", &R::arrPlayerVirtualAnother),
  };
};

}  // namespace olv::ft

namespace olv::cat {

// The two files whose lists sit directly in the catalog.
inline constexpr auto kDailyFile =
    std::tuple{ft::field("arrUIDailyReward", &Catalog::daily, check::PlainRows{})};
inline constexpr auto kLoadingFile =
    std::tuple{ft::field("mangTIP", &Catalog::mangTIP, check::Key{})};

// fn(file name, the part of `c` it fills, the table of its root object) for every content file, in
// reading order. `C` is Catalog or const Catalog.
template <class C, class Fn>
void forEachFile(C& c, Fn&& fn) {
  // The names and their order match kContentFiles in catalog.h, so a new file belongs in both.
  // Part and table types differ from call to call, so fn has to be generic, and its result is
  // ignored: only an exception ends the walk early.
  fn("nongsan.json", c.ns, ft::Fields<DataNongSan>::table);
  fn("caylaunam.json", c.cln, ft::Fields<DataCayLauNam>::table);
  fn("congtrinh.json", c.ct, ft::Fields<DataCongTrinh>::table);
  fn("vatnuoi.json", c.vn, ft::Fields<DataVatNuoi>::table);
  fn("trangtri.json", c.tt, ft::Fields<DataTrangTri>::table);
  fn("manager.json", c.manager, ft::Fields<ManagerTables>::table);
  fn("missions.json", c.missions, ft::Fields<DataMission>::table);
  // Passes the whole catalog, because the list is a direct member of Catalog with no record of its
  // own around it; loading.json does the same.
  fn("daily.json", c, kDailyFile);
  fn("shop.json", c.shop, ft::Fields<ShopTables>::table);
  fn("itemassets.json", c.assets, ft::Fields<ItemAssets>::table);
  fn("loading.json", c, kLoadingFile);
}

}  // namespace olv::cat
