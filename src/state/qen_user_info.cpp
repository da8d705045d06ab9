/*
 * Builds a user's identity from the device and, on request, from the live player held by GameData.
 * The constructor, mmmCopyBase, mmmSynchronized and the score record's mmmCopy pass identities
 * through mmmCopyData, so a field missing from its list stays behind in all of them. The static
 * helpers read the live player anew at each call and cope with there being none.
 */
#include "state/qen_user_info.h"

#include <algorithm>

#include "content/catalog.h"
#include "host/services.h"
#include "state/game_data.h"
#include "state/player_info.h"

namespace olv {

QenUserInfo::QenUserInfo(bool isUser) {
  if (host::Device* dev = host::services().device) mDeviceID = dev->uniqueId();
  if (isUser) mmmUserInfoPlayer();
}

void QenUserInfo::mmmUserInfoPlayer() {
  // The p != this test spares the live player a copy onto itself.
  if (const PlayerInfo* p = GameData::mPlayer(); p && p != this) mmmCopyData(*this, *p);
}

std::string QenUserInfo::mmmUserIDGet() const {
  if (!mID_FB.empty()) return mID_FB;
  if (!mID_Google.empty()) return mID_Google;
  if (!mID_Apple.empty()) return mID_Apple;
  return mDeviceID;
}

void QenUserInfo::mmmCopyData(QenUserInfo& copy, const QenUserInfo& source) {
  copy.mDeviceID = source.mDeviceID;
  copy.mID_FB = source.mID_FB;
  copy.mID_Google = source.mID_Google;
  copy.mName = source.mName;
  copy.mIDIcon = source.mIDIcon;
  copy.mIDFlag = source.mIDFlag;
  copy.mIDBorderIcon = source.mIDBorderIcon;
  copy.urlIcGoogle = source.urlIcGoogle;
  copy.urlIcFacebook = source.urlIcFacebook;
}

QenUserInfo QenUserInfo::mmmCopyBase() {
  QenUserInfo r(true);
  if (const PlayerInfo* p = GameData::mPlayer()) mmmCopyData(r, *p);
  return r;
}

// A shared, non-empty social id settles the match first. Differing social ids don't rule it out:
// records with "a" and "b" in mID_FB still match when their device ids are equal.
bool QenUserInfo::mmmIsSameData(const QenUserInfo& t, const QenUserInfo& f) {
  if (!t.mID_FB.empty() && t.mID_FB == f.mID_FB) return true;
  if (!t.mID_Google.empty() && t.mID_Google == f.mID_Google) return true;
  return t.mDeviceID == f.mDeviceID;
}

void QenUserInfo::mmmSynchronized(const QenUserInfo& t, QenUserInfo& f) {
  if (mmmIsSameData(t, f)) mmmCopyData(f, t);
}

std::string QenUserInfo::mmmUserUrlIcon() {
  const PlayerInfo* p = GameData::mPlayer();
  if (!p) return {};
  if (!p->mID_FB.empty()) return p->urlIcFacebook;
  if (!p->mID_Google.empty()) return p->urlIcGoogle;
  return {};
}

// Without a live player the copy still carries the score and note, with only the device id as
// identity.
QenUserInfoScore QenUserInfoScore::mmmCopy() const {
  QenUserInfoScore r(mScore, false);
  QenUserInfo base = QenUserInfo::mmmCopyBase();
  mmmCopyData(r, base);
  r.mNote = mNote;
  return r;
}

void QenUserInfoScore::SortListByScore(std::vector<QenUserInfoScore>& list) {
  std::stable_sort(
      list.begin(), list.end(),
      [](const QenUserInfoScore& a, const QenUserInfoScore& b) { return a.mScore > b.mScore; });
}

int QenUserInfoScore::mmmSTTGet(int score, const std::vector<QenUserInfoScore>* list) {
  if (!list || list->empty()) return host::random().range(31, 500);
  int rank = 1;
  // Ties share a rank: against 90, 70 and 70, a score of 70 gets 2.
  for (const auto& e : *list)
    if (e.mScore > score) ++rank;
  return rank;
}

void QenUserInfo::mmmUserInfoAnother() {
  if (const ItemAssets* assets = GameData::AssetData()) {
    const cat::PlayerVirtual v = assets->arrPlayerVirtualGet(host::random());
    mName = v.mName;
    mIDFlag = v.mIDFlag;
  }
  mDeviceID = "device" + std::to_string(host::random().range(0, 1000000));
}

}  // namespace olv
