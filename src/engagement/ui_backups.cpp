/*
 * Lists the farm's copies, restores one after a question, and writes a new copy on request.
 * Restoring has two ways in: a row of the list, which passes through the confirm panel, and the
 * offer left by the game's start, which carries its own path. Both close the panels and then hand
 * a path to the same restore step. The panels share one dim and the camera lock, which closing
 * releases.
 */
#include "engagement/ui_backups.h"

#include "base/log.h"
#include "core/formats.h"
#include "core/notice.h"
#include "engagement/settings.h"
#include "host/services.h"
#include "state/game_data.h"
#include "ui/widgets.h"
#include "world/manager.h"

namespace olv {

namespace {
constexpr float kRowHeight = 92;
constexpr const char* kNoticeBackupFailed = "backupfailed";

std::string copyText(const backups::Copy& c) {
  return c.date + "   " + ui::tr("Level") + " " + std::to_string(c.level) + "   $" +
         mmmNumberFormat(static_cast<long>(c.money));
}

// The language key naming a copy's kind in the list ("kept" copies are daily ones kept for good).
const char* kindText(const std::string& kind) {
  // A kind not named here, whatever it is, falls through to the general "copybefore" text.
  if (kind == "daily" || kind == "kept") return "copydaily";
  if (kind == "mine") return "copymine";
  if (kind == "before-import") return "copyimport";
  return "copybefore";
}
}  // namespace

UIBackups* UIBackups::instance = nullptr;

void UIBackups::awake() {
  instance = this;
  mMain = ui::child(node(), "main");
  mConfirm = ui::child(node(), "confirm");
  mSaved = ui::child(node(), "saved");
  mRows = ui::child(mMain, "rows");
  mEmpty = ui::child(mMain, "txtEmpty");
  mDim = ui::child(node(), "dim");
  mOffer = ui::child(node(), "offer");
  onClickWithSound(mMain, "btnClose", [this] { close(); });
  onClickWithSound(mConfirm, "btnYes", [this] { confirm(); });
  onClickWithSound(mConfirm, "btnNo", [this] { ui::show(mConfirm, false); });
  onClickWithSound(mSaved, "btnOk", [this] { close(); });
  onClickWithSound(mOffer, "btnYes", [this] {
    // Closing comes first, so the panels are hidden and the camera is released before the farm is
    // replaced.
    close();
    restore(offered_);
  });
  onClickWithSound(mOffer, "btnNo", [this] {
    // The farm of the copy stays restorable however long the new farm is played.
    std::string error;
    // A failure is just logged; the offer closes either way.
    if (!backups::keepOutOfRotation(offered_, error)) base::logLine("backups: " + error);
    close();
  });
  for (eng::Node* n : {mDim, mMain, mConfirm, mSaved, mOffer}) ui::show(n, false);
}

void UIBackups::start() {
  // Awake has already found the panels and wired the offer's buttons by the time this runs.
  if (auto o = GameData::takeRestoreOffer()) offer(*o);
}

void UIBackups::offer(const GameData::RestoreOffer& o) {
  // The path is kept apart from the list, because the offer's buttons work without the list having
  // been opened.
  offered_ = o.copy.path;
  ui::setTranslatedText(ui::child(mOffer, "txtAsk"),
                        o.damaged ? "farmdamagedoffer" : "nofarmoffer");
  ui::setLabelText(ui::child(mOffer, "txtWhich"), copyText(o.copy));
  ui::show(mOffer, true);
  if (Manager* m = Manager::instance) m->LockCam();
}

void UIBackups::onDestroy() {
  if (instance == this) instance = nullptr;
}

void UIBackups::open() {
  // Read afresh at each opening; the row numbers used by ask() and confirm() are indices into this
  // vector.
  copies = backups::list(host::services().dataDir);
  if (!mRows) return;
  // The extra 12 leaves a margin of 6 above and below the rows.
  const float height = static_cast<float>(copies.size()) * kRowHeight + 12;
  mRows->setRectSize({mRows->rectSize().x, height});
  // Rows are kept between openings; the ones past the list are hidden.
  for (size_t i = copies.size(); i < mRows->childCount(); ++i) mRows->child(i)->setActive(false);
  for (size_t i = 0; i < copies.size(); ++i) {
    const backups::Copy& c = copies[i];
    // Existing rows are reused in order, and a new one is made just when the list has outgrown
    // them.
    eng::Node* row = i < mRows->childCount() ? mRows->child(i)
                                             : ui::instantiateUnder(mRows, "dialogs/backup_row");
    if (!row) continue;
    row->setActive(true);
    row->setName("copy" + std::to_string(i + 1));
    // A reused row still carries the listener of its last opening, which must go before the new
    // one is wired below.
    if (eng::Button* b = ui::button(row, "btnRestore")) b->removeAllListeners();
    // Positions count from the centre of the list, upwards positive. With 3 copies the height is
    // 288, so the rows sit at 92, 0 and -92.
    row->setPosition(0, height / 2 - 6 - kRowHeight / 2 - static_cast<float>(i) * kRowHeight);
    ui::setLabelText(ui::child(row, "txtDate"), c.date);
    ui::setTranslatedText(ui::child(row, "txtKind"), kindText(c.kind));
    ui::setLabelText(ui::child(row, "txtLevel"), std::to_string(c.level));
    ui::setLabelText(ui::child(row, "txtMoney"), mmmNumberFormat(static_cast<long>(c.money)));
    // A copy that cannot be read keeps its date and kind but shows the damaged text in place of
    // level, money and the restore button.
    for (const char* part : {"iconLevel", "txtLevel", "iconMoney", "txtMoney", "btnRestore"})
      ui::show(ui::child(row, part), c.readable);
    ui::show(ui::child(row, "txtDamaged"), !c.readable);
    onClickWithSound(row, "btnRestore", [this, i] { ask(i); });
  }
  ui::show(mEmpty, copies.empty());
  ui::show(mMain, true);
  ui::show(mConfirm, false);
  ui::show(mSaved, false);
  ui::show(mDim, true);
  if (Manager* m = Manager::instance) m->LockCam();
}

void UIBackups::close() {
  for (eng::Node* n : {mDim, mMain, mConfirm, mSaved, mOffer}) ui::show(n, false);
  if (Manager* m = Manager::instance) m->UnlockCam();
}

void UIBackups::ask(size_t i) {
  // Guards against an index past the list and against unreadable copies, even though their button
  // is hidden.
  if (i >= copies.size() || !copies[i].readable) return;
  chosen_ = i;
  ui::setLabelText(ui::child(mConfirm, "txtWhich"), copyText(copies[i]));
  ui::show(mConfirm, true);
}

void UIBackups::confirm() {
  // Also covers an empty list, where the initial choice of 0 is already out of range.
  if (chosen_ >= copies.size()) return;
  // Taken as an own string, so the restore does not depend on the list staying unchanged.
  const std::string path = copies[chosen_].path;
  close();
  restore(path);
}

void UIBackups::restore(const std::string& path) {
  std::string error;
  // Returns quietly on success; a refusal is logged with its reason, and the player gets a general
  // notice.
  if (!GameData::restoreCopy(path, error)) {
    base::logWarning("UIBackups restore refused: " + error);
    showTranslatedNotice(GameData::kNoticeRestoreFailed);
  }
}

void UIBackups::backUp() {
  // The farm is saved first, because the copy is made from the store and should hold the current
  // progress.
  GameData::mmmSave();
  std::string error;
  auto path = backups::keep(host::store(), host::services().dataDir, "mine",
                            host::clock().localNowMs(), error);
  if (!path) {
    base::logWarning("UIBackups the copy could not be written: " + error);
    showTranslatedNotice(kNoticeBackupFailed);
    return;
  }
  base::logLine("UIBackups farm copied to " + *path);
  showSaved(*path);
}

// Takes the list's place if that was open. Its OK button goes through close(), which releases the
// camera locked here.
void UIBackups::showSaved(const std::string& path) {
  ui::setLabelText(ui::child(mSaved, "txtPath"), path);
  ui::show(mMain, false);
  ui::show(mConfirm, false);
  ui::show(mSaved, true);
  ui::show(mDim, true);
  if (Manager* m = Manager::instance) m->LockCam();
}

}  // namespace olv
