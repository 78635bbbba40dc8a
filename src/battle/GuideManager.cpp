#include "battle/GuideManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomGenerateBase.h"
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

const engine::ResetRegistry::Entry kReset("battle.GuideManager", &GuideManager::ResetInstance);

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

void GuideManager::FlashNeedGuide() {
  std::string text = PlayerPrefsEncrypt::GetString("udkey_guide", "[]");
  text.erase(std::remove(text.begin(), text.end(), '\\'), text.end());
  const bool repeat = PlayerPrefsEncrypt::GetBool("udkey_guiderepeat", false);
  // A text that is not a list of integers reads as no list: only the
  // repeat flag decides then.
  bool haveList = false;
  bool done = false;
  const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
  if (list.is_array()) {
    haveList = true;
    for (const auto& id : list) {
      if (!id.is_number_integer()) {
        haveList = false;
        break;
      }
      done = done || id.get<int64_t>() == 1;
    }
  }
  if (repeat || (haveList && !done)) {
    bBattleNeedGuide = true;
    guideStep = 0;
  }
}

void GuideManager::GuideBattleNext() {
  if (!bBattleNeedGuide) return;
  RemoveLastGuide();
  const int32_t before = guideStep++;
  if (before >= 0 && before <= 2) {
    currentobj = GetGuideObj(guideStep);
    if (RoomGenerateBase* seq = Sequencer()) seq->AddGuildToMap(currentobj.Get());
    if (LocalSave::HasInstance())
      LocalSave::Instance().SendDot(103, nlohmann::json{{"idx", std::to_string(guideStep)}}.dump());
  }
  if (guideStep == 3) bBattleNeedGuide = false;
}

void GuideManager::RemoveLastGuide() {
  if (currentobj) engine::Destroy(currentobj.Get());
  currentobj = nullptr;
}

engine::GameObject* GuideManager::GetGuideObj(int32_t index) {
  auto source = ResourceManager1::Load<engine::ObjectTemplate>(fmt::format("Game/Map/Guide/Guide{0}", index));
  if (!source) return nullptr;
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
  return seq != nullptr && seq->GetCurrentRoomID() > 2;
}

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
