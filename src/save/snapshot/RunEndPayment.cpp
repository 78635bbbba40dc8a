/*
 * Pays a finished run's gold and items into the loaded save, then follows the writer's serials
 * until the files involved are on disk. Pay and SettleLeftOver add loot through PayInto and, where
 * there is a snapshot, set the serials to wait for through AwaitLoot. Step compares those with
 * what has been written and moves from waiting for the loot to waiting for the emptied snapshot. A
 * run end's token ties the snapshot, the main file and the bag together, so it has to outlive the
 * snapshot's entry.
 */
#include "save/snapshot/RunEndPayment.h"

#include <algorithm>

#include "framework/links/SdkManager.h"
#include "framework/util/Utils.h"
#include "platform/core/Log.h"
#include "save/LocalSave.h"
#include "save/equip/EquipData.h"
#include "save/progress/HarvestData.h"
#include "save/snapshot/BattleInBase.h"

namespace {

bool Holds(const std::vector<std::string>& tokens, const std::string& token) {
  return std::find(tokens.begin(), tokens.end(), token) != tokens.end();
}

}  // namespace

void RunEndPayment::Pay(int64_t gold, std::vector<LocalSaveParts::EquipOne> items) {
  engine::Log::Info("RunEndPayment: the run's end pays " + std::to_string(std::max<int64_t>(gold, 0)) + " gold and " +
                    std::to_string(items.size()) + (items.size() == 1 ? " item" : " items"));
  // With nothing to pay, no token is made and the snapshot keeps its state.
  if (gold <= 0 && items.empty()) return;
  LocalSaveParts::RunEnd end;
  end.run = Zek::Util::Utils::GenerateUUID();
  end.gold = std::max<int64_t>(gold, 0);
  // Items rolled in the run are new to the bag: each takes its own unique
  // id, the same in the run's end and in the bag.
  for (auto& one : items)
    if (one.UniqueID.empty()) one.UniqueID = Zek::Util::Utils::GenerateUUID();
  end.equips = std::move(items);
  LocalSaveParts::BattleInBase* snapshot = save_.mBattleIn.get();
  if (snapshot == nullptr) {
    // A mode that never resumes: nothing on disk could pay the loot again.
    PayInto(end);
    return;
  }
  // The run is over: no snapshot written from now on offers it again.
  snapshot->SetHaveBattle(false, false);
  // The snapshot gets its own copy of the run end, and its save is requested before any loot is
  // added.
  snapshot->runEnds.push_back(end);
  save_.DoThreadSave(LocalSave::EThreadWriteType::eBattle);
  PayInto(end);
  AwaitLoot();
  // A capture already taken may predate this run end, so only the next one is sure to hold it.
  endNeeded_ = save_.Writer().CapturedSerial(LocalSave::EThreadWriteType::eBattle) + 1;
  unpaidGold_ += end.gold;
  unpaidItems_ += end.equips.size();
}

// Each file is tested on its own, so a half-finished payment is completed rather than repeated: if
// the main file names the token and the bag does not, only the items are added and the result
// reports gold 0. A file that is not loaded is skipped and gets no token.
RunEndPayment::Paid RunEndPayment::PayInto(const LocalSaveParts::RunEnd& end) {
  Paid paid;
  LocalSaveParts::LocalSaveExtra* extra = save_.SaveExtra.get();
  if (save_.userInfo != nullptr && extra != nullptr && !Holds(extra->paidRunEnds, end.run)) {
    // The token goes in even when the gold is 0, so the main file still counts as having taken
    // this end.
    extra->paidRunEnds.push_back(end.run);
    if (end.gold > 0) save_.Modify_Gold(end.gold, false);
    extra->Refresh();
    paid.gold = end.gold;
    paid.any = true;
  }
  LocalSaveParts::EquipData* bag = save_.mEquip.get();
  if (bag != nullptr && !Holds(bag->paidRunEnds, end.run)) {
    bag->paidRunEnds.push_back(end.run);
    for (const auto& one : end.equips) bag->AddEquipInternal(one);
    bag->Refresh();
    paid.items = end.equips.size();
    paid.any = true;
  }
  return paid;
}

void RunEndPayment::AwaitLoot() {
  stage_ = Stage::eLootOnItsWay;
  SaveWriter& writer = save_.Writer();
  // With captured serial 7 the wait is for 8, since capture 7 may have been taken before the loot
  // was added. A later payment sets the numbers anew, so one wait covers the loot of both.
  localNeeded_ = writer.CapturedSerial(LocalSave::EThreadWriteType::eLocal) + 1;
  // 0 stands for no bag; Step and UnsavedNote then leave the equipment file out of their checks.
  equipNeeded_ = save_.mEquip ? writer.CapturedSerial(LocalSave::EThreadWriteType::eEquip) + 1 : 0;
}

void RunEndPayment::SettleLeftOver() {
  save_.BattleIn_InitInternal();
  LocalSaveParts::BattleInBase* snapshot = save_.mBattleIn.get();
  if (snapshot == nullptr) return;
  heldAtStart_ = snapshot->GetHaveBattle();
  if (snapshot->runEnds.empty()) return;
  int64_t gold = 0;
  std::size_t items = 0;
  int32_t paid = 0;
  for (const auto& end : snapshot->runEnds) {
    const Paid one = PayInto(end);
    // Nothing was added, for instance because both files already name the token, so this end stays
    // out of the report.
    if (!one.any) continue;
    ++paid;
    gold += one.gold;
    items += one.items;
  }
  if (paid > 0) {
    Zek::link::SdkManager::Bugly_Report(
        "RunEndPayment", "the loot of " + std::to_string(paid) + (paid == 1 ? " run" : " runs") +
                             " that ended before the game was stopped is paid now: " + std::to_string(gold) +
                             " gold and " + std::to_string(items) + (items == 1 ? " item" : " items"));
  }
  // Either way the run ends leave the snapshot once the files hold them:
  // both are written again, whichever took the loot now.
  save_.DoThreadSave(LocalSave::EThreadWriteType::eLocal);
  if (save_.mEquip) save_.DoThreadSave(LocalSave::EThreadWriteType::eEquip);
  AwaitLoot();
  // These run ends were read from disk, so UnsavedNote can treat them as stored from the outset:
  // any written serial is at least 0.
  endNeeded_ = 0;
}

void RunEndPayment::Step() {
  if (stage_ == Stage::eNone) return;
  SaveWriter& writer = save_.Writer();
  LocalSaveParts::BattleInBase* snapshot = save_.mBattleIn.get();
  if (stage_ == Stage::eLootOnItsWay) {
    if (writer.WrittenSerial(LocalSave::EThreadWriteType::eLocal) < localNeeded_) return;
    if (equipNeeded_ != 0 && writer.WrittenSerial(LocalSave::EThreadWriteType::eEquip) < equipNeeded_) return;
    unpaidGold_ = 0;
    unpaidItems_ = 0;
    // All entries can go at once, because a Pay during the wait has moved the needed serials on to
    // cover its own loot.
    if (snapshot != nullptr) snapshot->runEnds.clear();
    save_.DoThreadSave(LocalSave::EThreadWriteType::eBattle);
    clearedNeeded_ = writer.CapturedSerial(LocalSave::EThreadWriteType::eBattle) + 1;
    stage_ = Stage::eSnapshotOnItsWay;
    return;
  }
  if (writer.WrittenSerial(LocalSave::EThreadWriteType::eBattle) < clearedNeeded_) return;
  // No run end on disk names the tokens any more: the files drop them with
  // their next write.
  stage_ = Stage::eNone;
  auto keepListed = [&](std::vector<std::string>& tokens) {
    // A Pay during the second wait puts the stage back to the first, so its token is not dropped
    // early. Tokens the snapshot still lists stay; without a snapshot all of them go.
    std::erase_if(tokens, [&](const std::string& token) {
      return snapshot == nullptr || std::none_of(snapshot->runEnds.begin(), snapshot->runEnds.end(),
                                                 [&](const auto& end) { return end.run == token; });
    });
  };
  if (save_.SaveExtra) keepListed(save_.SaveExtra->paidRunEnds);
  if (save_.mEquip) keepListed(save_.mEquip->paidRunEnds);
}

// The checks run from the best outcome to the worst: loot on disk, run end on disk, an older
// resumable run on disk, and last nothing that could bring the loot back.
std::string RunEndPayment::UnsavedNote() const {
  if (stage_ != Stage::eLootOnItsWay) return {};
  const SaveWriter& writer = save_.Writer();
  const bool lootOnDisk =
      writer.WrittenSerial(LocalSave::EThreadWriteType::eLocal) >= localNeeded_ &&
      (equipNeeded_ == 0 || writer.WrittenSerial(LocalSave::EThreadWriteType::eEquip) >= equipNeeded_);
  if (lootOnDisk) return {};
  if (writer.WrittenSerial(LocalSave::EThreadWriteType::eBattle) >= endNeeded_)
    return "the run's loot waits in its snapshot and is paid at the next start";
  // Until the first battle write of this session, the state found at start still describes the
  // file; after it, the written tag does.
  const bool written = writer.WrittenSerial(LocalSave::EThreadWriteType::eBattle) > 0;
  if (written ? writer.WrittenTag(LocalSave::EThreadWriteType::eBattle) != 0 : heldAtStart_)
    return "the run's end is not saved: its loot is not paid and the run resumes from its last saved room";
  return "the run's loot (" + std::to_string(unpaidGold_) + " gold, " + std::to_string(unpaidItems_) +
         (unpaidItems_ == 1 ? " item" : " items") + ") is not saved";
}
