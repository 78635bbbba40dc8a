// The hero of a run: which role it is, its creation at set-up, the line-up
// of challenge runs that replaces a fallen hero by the next one, and the
// partner hero the scripts add and remove.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <limits>

#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "battle/ReleaseModeManager.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityPartner.h"
#include "entities/SelfAttributeData.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/visual/MarkerHelpers.h"
#include "maps/CameraControlM.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "save/LocalSave.h"
#include "save/snapshot/BattleInBase.h"
#include "tables/QueryTables.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Role_roleModel.h"

namespace {

using Source = BattleModuleData::BattleSource;

int32_t ParseInt(const std::string& text, int32_t fallback) {
  int32_t v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  return ec == std::errc() && p == end ? v : fallback;
}

bool MainOrSurvivor() {
  BattleModuleData& data = GameLogic::BattleData();
  return data.isEnterSourceMain() || data.isEnterSurvivor();
}

bool ChallengeRun() {
  const Source s = GameLogic::BattleData().mEnterSource;
  return s == Source::eChallenge1 || s == Source::eChallenge2 || s == Source::eChallenge3;
}

// The line-up: the preference text with every backslash removed, read as a
// JSON list of role ids; nothing when it is empty or not such a list.
std::vector<int32_t> LineUp() {
  std::string text = PlayerPrefsEncrypt::GetString("udkey_beforHero", "");
  std::erase(text, '\\');
  std::vector<int32_t> out;
  if (text.empty()) return out;
  const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
  if (!list.is_array()) {
    engine::Log::Error("the hero line-up is not a list of role ids: " + text);
    return out;
  }
  for (const auto& v : list) {
    // A number no role id can be is skipped, not cut to 32 bits.
    if (v.is_number_integer() && v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
      out.push_back(v.get<int32_t>());
    if (v.is_string()) out.push_back(ParseInt(v.get<std::string>(), ReleaseModeManager::kDefaultRole));
  }
  return out;
}

// The run snapshot's hero index survives an interrupted run; without a
// snapshot the index lives here.
int32_t& LocalIndex() {
  static int32_t index = 0;
  return index;
}
int32_t& Index() {
  if (LocalSave::HasInstance())
    if (auto* snap = LocalSave::Instance().mBattleIn.get()) return snap->curHeroIndex;
  return LocalIndex();
}

engine::Ref<engine::GameObject> Make(const std::string& path) {
  auto source = ResourceManager1::Load<engine::ObjectTemplate>(path);
  if (!source) {
    engine::Log::Error(path + " is missing");
    return {};
  }
  engine::GameObject* battle = GameNode::m_Battle();
  return engine::Instantiate(source, battle ? battle->transform() : nullptr);
}

// The hero (or partner) object's entity initialised with a model id.
void InitEntity(engine::GameObject* o, int32_t model) {
  if (o == nullptr) return;
  if (auto* e = o->GetComponent<EntityBase>()) e->Init(model);
}

// The template's flat "Fake3DSprite" child shows the entity's portrait.
void ShowPortrait(engine::GameObject* o) {
  if (o == nullptr) return;
  engine::Transform* child = o->transform()->Find("Fake3DSprite");
  auto* sprite = child != nullptr ? child->gameObject()->GetComponent<Fake3DSprite>() : nullptr;
  const auto* entity = o->GetComponent<EntityBase>();
  if (sprite != nullptr && entity != nullptr) sprite->Set2DRenderTx(entity->Texture);
}

}  // namespace

int32_t ReleaseModeManager::RoleModel(int32_t role, int32_t fallback, bool lastRow) {
  auto* model = TableTool::QueryTables::Get().Role_role();
  if (model == nullptr) return fallback;
  int32_t found = fallback;
  for (const auto& row : model->GetAllBeans()) {
    if (row->RoleId != role) continue;
    found = ParseInt(row->RoleMod, fallback);
    if (!lastRow) break;
  }
  return found;
}

int32_t ReleaseModeManager::GetCurHeroId() {
  if (MainOrSurvivor()) return ParseInt(PlayerPrefsEncrypt::GetString("heroId", "111010"), kDefaultRole);
  if (ChallengeRun()) {
    const std::vector<int32_t> list = LineUp();
    if (list.empty()) return kDefaultRole;
    // An index stored for a longer line-up than today's keeps the last hero.
    const int32_t i = std::clamp(Index(), 0, static_cast<int32_t>(list.size()) - 1);
    return list[static_cast<size_t>(i)];
  }
  return kDefaultRole;
}

void ReleaseModeManager::CreatePlayer() {
  playerNode = Make("Game/Player/PlayerNode");
  const int32_t model = RoleModel(GetCurHeroId(), kHeroModelFallback, true);
  GameLogic::SelfAttribute().Init();
  if (playerNode) {
    InitEntity(playerNode.Get(), model);
    playerNode->transform()->SetPosition({0, 1000, 0});
  }
  GameLogic::SelfAttribute().InitBabies();
  // The hero's numbers as the run starts (the worn equipment included).
  if (const auto& attribute = GameLogic::SelfAttribute().attribute)
    engine::Log::Info("run hero: attack " + std::to_string(static_cast<int64_t>(attribute->AttackValue.Value)) +
                      ", max HP " + std::to_string(static_cast<int64_t>(attribute->HPValue.Value)));
  if (CameraControlM::Instance) CameraControlM::Instance->ResetCameraPosition();
  ShowPortrait(playerNode.Get());
}

bool ReleaseModeManager::NextHero() {
  if (MainOrSurvivor()) return false;
  const std::vector<int32_t> list = LineUp();
  return !list.empty() && static_cast<int64_t>(list.size()) >= static_cast<int64_t>(Index()) + 2;
}

void ReleaseModeManager::AddHeroIndex() {
  if (MainOrSurvivor()) return;
  if (!NextHero()) {
    engine::Log::Error("There is something wrong at AddHeroIndex, out of boundary.");
    return;
  }
  Index() += 1;
}

void ReleaseModeManager::clearHeroIndex() { Index() = 0; }
int32_t ReleaseModeManager::GetHeroIndex() { return Index(); }

void ReleaseModeManager::SwitchPlayer() {
  if (!NextHero()) return;
  AddHeroIndex();
  const int32_t model = RoleModel(GetCurHeroId(), kHeroModelFallback, true);
  GameLogic::SelfAttribute().Init();
  if (playerNode) InitEntity(playerNode.Get(), model);
  GameLogic::SelfAttribute().InitBabies();
}

void ReleaseModeManager::CreatePartner() {
  if (!partNerNode)
    partNerNode = Make("Game/Player/PlayerPartnerNode");
  else
    partNerNode->SetActive(true);
  const int32_t role = ParseInt(PlayerPrefsEncrypt::GetString("Battle_PartnerId", "111010"), kDefaultRole);
  const int32_t model = RoleModel(role, kPartnerModelFallback, false);
  if (!partNerNode) return;
  InitEntity(partNerNode.Get(), model);
  partNerNode->transform()->SetPosition({0, 0, 0});
  ShowPortrait(partNerNode.Get());
  if (auto* partner = partNerNode->GetComponent<EntityPartner>()) partner->setAIEnable(true);
}

void ReleaseModeManager::RemovePartner() {
  if (!partNerNode) return;
  if (auto* partner = partNerNode->GetComponent<EntityBase>()) partner->ChangeHPMust(nullptr, -9999999);
  partNerNode->SetActive(false);
}
