/*
 * Turns a rolled chest into a paid, saved and displayable one. Expect stores an offer, and the
 * next Open uses it up: it pays, grants the entries and registers the window's record. The offer
 * then either reopens the window at once or leaves the chest waiting until Taken. This state is
 * shared by the whole file, so there is one pending offer and one waiting flag at a time.
 */
#include "screens/chest/ModeChest.h"

#include <memory>
#include <string>

#include "framework/links/SdkManager.h"
#include "platform/core/ResetRegistry.h"
#include "save/LocalSave.h"
#include "save/ProgressLink.h"
#include "screens/chest/BoxOpenProxy.h"
#include "screens/chest/BoxRedAniCtrl.h"
#include "ui/mvc/Facade.h"
#include "ui/window/WindowUI.h"

namespace {
constexpr const char* kModeChestTag = "ModeChest";
const engine::ResetRegistry::Entry kModeChestReset("ModeChest", &ModeChest::Reset);

// The offer the next rolled chest is for, and whether a chest waits.
ModeChest::Offer pending_;
bool hasPending_ = false;
bool waiting_ = false;

void CloseChestWindow() {
  if (WindowUI::IsWindowOpened(WindowID::WindowID_BoxOpen)) WindowUI::CloseWindow(WindowID::WindowID_BoxOpen);
}
}  // namespace

void ModeChest::Install() {
  ProgressLink::Get().openChest = [](const DropList& list) { Open(list); };
}

void ModeChest::Reset() {
  pending_ = Offer{};
  hasPending_ = false;
  waiting_ = false;
}

bool ModeChest::Waiting() { return waiting_; }

void ModeChest::Expect(Offer offer) {
  // A second Expect before the roll replaces the first offer.
  pending_ = std::move(offer);
  hasPending_ = true;
}

void ModeChest::Taken() {
  waiting_ = false;
  BoxRedAniCtrl::ShowWaiting(false);
}

bool ModeChest::Pay(const Offer& offer) {
  LocalSave& save = LocalSave::Instance();
  std::string refusal;
  if (offer.freeOpening && offer.boxtype != 0 && save.GetTimeBoxCount(offer.boxtype) <= 0)
    refusal = "no free opening of box " + std::to_string(offer.boxtype);
  else if (save.GetGold() < offer.gold)
    refusal = "not enough gold";
  else if (save.GetDiamond() < offer.diamond)
    refusal = "not enough diamonds";
  // All checks come before the first deduction, so a refused offer takes nothing. With a cost of
  // 100 gold and 80 in the save, the function returns false here and the timed opening is kept
  // too.
  if (!refusal.empty()) {
    Zek::link::SdkManager::Bugly_Report(kModeChestTag, refusal);
    return false;
  }
  if (offer.freeOpening && offer.boxtype != 0) save.Modify_TimeBoxCount(offer.boxtype, -1, false);
  if (offer.gold > 0) save.Modify_Gold(-offer.gold, true);
  if (offer.diamond > 0) save.Modify_Diamond(-offer.diamond, true);
  return true;
}

void ModeChest::Grant(const DropList& list) {
  LocalSave& save = LocalSave::Instance();
  // Every piece is its own bag item; the currencies go as any drop's do.
  for (const auto& entry : list) {
    if (entry.type == TableTool::PropType::eEquip)
      save.AddProp(entry);
    else
      save.AddProps({entry});
  }
}

void ModeChest::Open(const DropList& list) {
  // The offer is used up before anything can fail, so a refused chest does not leave its price to
  // the next one. Without an Expect the default offer applies, which costs nothing and waits for
  // the button.
  const Offer offer = hasPending_ ? pending_ : Offer{};
  hasPending_ = false;
  pending_ = Offer{};
  if (list.empty()) {
    // A chest row without lines: nothing is paid, nothing shown.
    Zek::link::SdkManager::Bugly_Report(kModeChestTag, "the chest rolled no entries");
    CloseChestWindow();
    return;
  }
  // HasInstance is tested first because Pay uses the save at once.
  if (!LocalSave::HasInstance() || !Pay(offer)) {
    CloseChestWindow();
    return;
  }
  Grant(list);
  BoxOpenProxy::Transfer transfer;
  transfer.source = offer.source;
  transfer.hasList = true;
  transfer.list = list;
  transfer.diamonds = offer.diamonds;
  transfer.count = offer.count;
  transfer.retry_callback = offer.retry;
  Facade::Instance()->RegisterProxy(std::make_shared<BoxOpenProxy>(transfer));
  if (offer.reopen) {
    // A retry starts inside the open window, so it is closed and shown again to make OnOpen read
    // the record just registered.
    WindowUI::CloseWindow(WindowID::WindowID_BoxOpen);
    WindowUI::ShowWindow(WindowID::WindowID_BoxOpen);
    return;
  }
  waiting_ = true;
  BoxRedAniCtrl::ShowWaiting(true);
}
