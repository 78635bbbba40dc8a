/*
 * The battle tutorial is armed by FlashNeedGuide from the stored preferences, and each
 * GuideBattleNext then swaps the hint object until the third step disarms it. The finished ids are
 * parsed anew from their JSON text on each question, so no copy here can go stale. The two screen
 * guides are made on their first init and kept after their DeInit.
 */
#include "battle/GuideManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomGenerateBase.h"
#include "framework/links/SdkManager.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/startup/LuaClient.h"
#include "platform/core/Object.h"
#include "platform/core/ResetRegistry.h"
#include "platform/render/MeshRenderer.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "save/LocalSave.h"

namespace {

std::unique_ptr<GuideManager>& Slot() {
  static std::unique_ptr<GuideManager> guide;
  return guide;
}

const engine::ResetRegistry::Entry kGuideManagerReset("battle.GuideManager", &GuideManager::ResetInstance);

// Any link of this chain may be null, so the callers test the result before they use the room.
RoomGenerateBase* Sequencer() {
  ReleaseManager* release = GameLogic::Release();
  ReleaseModeManager* mode = release != nullptr ? release->ModeIfAny() : nullptr;
  return mode != nullptr ? mode->RoomGenerate() : nullptr;
}

}  // namespace

GuideManager& GuideManager::Instance() {
  if (!Slot()) Slot() = std::make_unique<GuideManager>();
  return *Slot();
}

void GuideManager::ResetInstance() { Slot().reset(); }

std::optional<std::vector<int64_t>> GuideManager::FinishedGuides() {
  std::string text = PlayerPrefsEncrypt::GetString("udkey_guide", "[]");
  // Integers need no backslash, so a plain list loses nothing here, and one stored with escapes
  // can still be parsed.
  text.erase(std::remove(text.begin(), text.end(), '\\'), text.end());
  // A text that is not a list of integers reads as no list.
  const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
  // The parser is told not to throw; bad text gives a discarded value, which is not an array and
  // ends here.
  if (!list.is_array()) return std::nullopt;
  std::vector<int64_t> ids;
  for (const auto& id : list) {
    // One wrong entry rejects the whole list: [1,2] gives two ids, [1,"2"] gives no list, which is
    // not the same as the empty list of [].
    if (!id.is_number_integer()) return std::nullopt;
    ids.push_back(id.get<int64_t>());
  }
  return ids;
}

bool GuideManager::IsGuideFinished(int32_t id) {
  const std::optional<std::vector<int64_t>> ids = FinishedGuides();
  return ids && std::find(ids->begin(), ids->end(), id) != ids->end();
}

void GuideManager::SetGuideFinished(int32_t id) {
  // Keeps each id from being added twice and spares a needless save.
  if (IsGuideFinished(id)) return;
  // An unreadable list is started afresh.
  std::vector<int64_t> ids = FinishedGuides().value_or(std::vector<int64_t>{});
  ids.push_back(id);
  PlayerPrefsEncrypt::SetString("udkey_guide", nlohmann::json(ids).dump());
  PlayerPrefsEncrypt::Save();
}

void GuideManager::FlashNeedGuide() {
  const bool repeat = PlayerPrefsEncrypt::GetBool("udkey_guiderepeat", false);
  // Without a readable list only the repeat flag decides.
  const std::optional<std::vector<int64_t>> ids = FinishedGuides();
  const bool haveList = ids.has_value();
  const bool done = haveList && std::find(ids->begin(), ids->end(), 1) != ids->end();
  // An empty list arms the tutorial, while an unreadable one does so only with the repeat flag.
  // Nothing is disarmed here.
  if (repeat || (haveList && !done)) {
    bBattleNeedGuide = true;
    guideStep = 0;
  }
}

void GuideManager::GuideBattleNext() {
  if (!bBattleNeedGuide) return;
  RemoveLastGuide();
  // The old step is tested and the new one is used: 0, 1 and 2 lead to Guide1, Guide2 and Guide3.
  const int32_t before = guideStep++;
  if (before >= 0 && before <= 2) {
    currentobj = GetGuideObj(guideStep);
    if (RoomGenerateBase* seq = Sequencer()) seq->AddGuildToMap(currentobj.Get());
    if (LocalSave::HasInstance())
      LocalSave::Instance().SendDot(103, nlohmann::json{{"idx", std::to_string(guideStep)}}.dump());
  }
  // Cleared while the third hint is still in place, so from this step on GetFlowerAttack answers
  // true without looking at the room.
  if (guideStep == 3) bBattleNeedGuide = false;
}

void GuideManager::RemoveLastGuide() {
  if (currentobj) engine::Destroy(currentobj.Get());
  currentobj = nullptr;
}

engine::GameObject* GuideManager::GetGuideObj(int32_t index) {
  const std::string path = fmt::format("Game/Map/Guide/Guide{0}", index);
  auto source = ResourceManager1::Load<engine::ObjectTemplate>(path);
  if (!source) {
    // The room goes on without its hint.
    Zek::link::SdkManager::Bugly_Report("GuideManager", "GetGuideObj: no hint template " + path);
    return nullptr;
  }
  engine::GameObject* o = engine::Instantiate(source).Get();
  if (o == nullptr) return nullptr;
  for (engine::MeshRenderer* r : o->GetComponentsInChildren<engine::MeshRenderer>(true))
    r->SetSortingLayerName("MapBG");
  return o;
}

void GuideManager::ShowGuideUI() const {
  if (guideStep > 0) LuaClient::loadLuaFunc("{\"funcid\":21}", guideStep);
}

bool GuideManager::GetFlowerAttack() const {
  if (!bBattleNeedGuide) return true;
  RoomGenerateBase* seq = Sequencer();
  // While the tutorial is needed, rooms up to 2 and a missing sequencer deny the attack; room 3
  // allows it.
  return seq != nullptr && seq->GetCurrentRoomID() > 2;
}

// The need flag stays as it is, so a tutorial that is still needed begins again with Guide1.
void GuideManager::DeInit() {
  guideStep = 0;
  RemoveLastGuide();
  if (mEquip) mEquip->DeInit();
}

void GuideManager::Equip_Init() {
  if (!mEquip) mEquip = std::make_unique<GuideEquip>();
  mEquip->Init();
}

void GuideManager::Card_Init() {
  if (!mCard) mCard = std::make_unique<GuideCard>();
  mCard->Init();
}

void GuideManager::Equip_DeInit() {
  if (mEquip) mEquip->DeInit();
}

void GuideManager::Card_DeInit() {
  if (mCard) mCard->DeInit();
}
