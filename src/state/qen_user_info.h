#pragma once
// The identity record of a user of the game's framework, and its two leaderboard variants.
// The identity is rebuilt from the device at every start; it is not part of the saved document.
#include <string>
#include <vector>

#include "state/items.h"

namespace olv {

class QenUserInfo {
 public:
  // Empty strings, the device's identifier; with isUser, the live player's identity is copied in.
  explicit QenUserInfo(bool isUser = false);
  virtual ~QenUserInfo() = default;
  QenUserInfo(const QenUserInfo&) = default;
  QenUserInfo& operator=(const QenUserInfo&) = default;

  std::string mDeviceID;
  std::string mID_FB;
  std::string mID_Google;
  std::string mID_Apple;
  std::string mName;
  int mIDIcon = 0;
  int mIDFlag = 0;
  int mIDVip = 0;
  int mIDBorderIcon = 0;
  std::string urlIcGoogle;
  std::string urlIcFacebook;

  // The key the document is saved under: the first social id, else the device id.
  std::string mmmUserIDGet() const;
  // Copies the identity fields except mID_Apple and mIDVip.
  static void mmmCopyData(QenUserInfo& copy, const QenUserInfo& source);
  // A new record holding the live player's identity.
  static QenUserInfo mmmCopyBase();
  static bool mmmIsSameData(const QenUserInfo& mDataTrue, const QenUserInfo& mDataCanFalse);
  static void mmmSynchronized(const QenUserInfo& mDataTrue, QenUserInfo& mDataCanFalse);
  // The live player's avatar address from its social login, or empty.
  static std::string mmmUserUrlIcon();
  // Fills the record as a made-up opponent: name and flag of a random virtual player of the
  // asset catalog, device id "device" + a random number below 1 000 000.
  void mmmUserInfoAnother();

 protected:
  // Copies the live player's identity into this record, if a player exists.
  void mmmUserInfoPlayer();
};

class QenUserInfoScore : public QenUserInfo {
 public:
  explicit QenUserInfoScore(int score = 0, bool isUser = false)
      : QenUserInfo(isUser), mScore(score) {}
  int mScore = 0;
  std::string mNote;

  // The live player's identity with this record's score and note.
  QenUserInfoScore mmmCopy() const;
  // Highest score first (equal scores keep their order).
  static void SortListByScore(std::vector<QenUserInfoScore>& list);
  // 1 + the number of strictly higher scores; for a missing or empty list a random rank in
  // [31, 500).
  static int mmmSTTGet(int score, const std::vector<QenUserInfoScore>* list);
};

class QenUserInfoScoreReward : public QenUserInfoScore {
 public:
  using QenUserInfoScore::QenUserInfoScore;
  std::vector<PlayerItem> arrPlayerItem;
};

}  // namespace olv
