// The hero's landing at the start of a run: the fall on the curve, the
// touch-down effects and the hand-over to the player after the wait.
#include "battle/HeroDropCtrl.h"

#include <algorithm>
#include <memory>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameManager.h"
#include "battle/GameNode.h"
#include "battle/GuideManager.h"
#include "battle/HoldManager.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "framework/data/SoundManager.h"
#include "framework/driver/Updater.h"
#include "framework/startup/LuaClient.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/GameObject.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "save/LocalSave.h"
#include "tables/queries/CurveQueries.h"
#include "ui/mvc/Facade.h"
#include "ui/window/WindowProxies.h"

namespace {
using Updater = Zek::Util::Updater;

// The one slot that owns the landing. It holds null until the first Begin and again after Forget;
// a landing that has ended stays in it until one of those two runs.
std::unique_ptr<HeroDropCtrl>& Running() {
  static std::unique_ptr<HeroDropCtrl> ctrl;
  return ctrl;
}
const engine::ResetRegistry::Entry kHeroDropCtrlReset("battle.HeroDropCtrl", [] { HeroDropCtrl::Forget(); });

// Registers the skill-choice window's proxy for a choice of `type`.
void OpenChooseSkill(int32_t type) {
  Facade::Instance()->RegisterProxy(std::make_shared<ChooseSkillProxy>(
      ChooseSkillProxy::Transfer{static_cast<ChooseSkillProxy::ChooseSkillType>(type)}));
}

// Looked up again at each use, so no hero pointer is kept between frames; every caller has to
// handle null.
EntityBase* DropHero() {
  engine::GameObject* self = GameLogic::Self();
  return self != nullptr ? self->GetComponent<EntityBase>() : nullptr;
}
}  // namespace

HeroDropCtrl& HeroDropCtrl::Begin() {
  // The assignment destroys a previous landing, whose destructor takes its own callback off the
  // updater, before Init registers the new one.
  Running() = std::make_unique<HeroDropCtrl>();
  Running()->Init();
  Running()->StartDrop();
  return *Running();
}

HeroDropCtrl* HeroDropCtrl::Current() { return Running().get(); }

void HeroDropCtrl::Forget() { Running().reset(); }

HeroDropCtrl::HeroDropCtrl() { mDropTime = kDropTime; }

HeroDropCtrl::~HeroDropCtrl() {
  if (registered_) Updater::RemoveUpdate("HeroDropCtrl", Updater::UpdateCallback(this, &HeroDropCtrl::OnUpdate));
}

void HeroDropCtrl::Init() {
  // Only the address is kept, so the table's curve has to outlive the fall.
  curve = &TableTool::CurveQueries::GetCurve(kCurveId);
  Updater::AddUpdate("HeroDropCtrl", Updater::UpdateCallback(this, &HeroDropCtrl::OnUpdate));
  registered_ = true;
  action.Init(false);
}

void HeroDropCtrl::StartDrop() {
  action.AddActionDelegate([this] { StartDrop1(); });
}

void HeroDropCtrl::StartDrop1() {
  bDropStart = true;
  // The negative start holds the hero at progress 0 for 0.15 s before the 0.32 s fall. After 0.31
  // s of counted time, for example, progress is (-0.15 + 0.31) / 0.32 = 0.5.
  mDropStartTime = kDropDelay;
  frameCount = engine::Time::frameCount();
  starty = kStartHeight;
  if (EntityBase* hero = DropHero()) {
    const float x = GameLogic::BattleData().isEnterSurvivor() ? 0.0f : -7.0f;
    hero->SetPosition({x, kStartHeight, 0});
  }
  // EndDrop switches it on again once the landing wait is over.
  GameManager::JoyEnable(false);
}

void HeroDropCtrl::OnUpdate(float) { HeroDroping(); }

void HeroDropCtrl::HeroDroping() {
  if (!bDropStart) return;
  // Time in these first frames is not counted: a drop started in frame 100 first adds a delta in
  // frame 103, so a long frame right at the start does not eat into the fall.
  if (engine::Time::frameCount() - frameCount < kStartFrames) return;
  mDropStartTime += Updater::delta();
  const float t = std::clamp(mDropStartTime / mDropTime, 0.0f, 1.0f);
  EntityBase* hero = DropHero();
  if (hero == nullptr) return;
  engine::Vector3 p = hero->gameObject()->transform()->position();
  // The curve gives a share of the start height: a factor of 0.5 puts the hero at 16.25. Without a
  // curve the height is 0.
  p.y = starty * (curve != nullptr ? curve->Evaluate(t) : 0.0f);
  // The fall ends when it has run its time: a curve that does not come down
  // to the floor would otherwise hold the hero in the air for the whole run.
  if (t >= 1.0f) p.y = 0;
  hero->SetPosition(p);
  hero->SetBabayPosition({p.x, 0, p.z});
  // Comes after SetPosition because CreateSmoke reads the hero's position, which must already be
  // on the floor.
  if (t >= 1.0f) Landed();
}

void HeroDropCtrl::Landed() {
  // OnUpdate stays registered until DeInit, so clearing this flag is what keeps Landed from
  // running again during the 0.6 s wait.
  bDropStart = false;
  CreateSmoke();
  if (SoundManager::Instance) SoundManager::Instance->PlayBattleSpecial(kLandSound, {0, 0, 0});
  GameNode::CameraShake(GameNode::CameraShakeType::FirstDrop);
  if (GameLogic::BattleData().isEnterSourceChallenge()) LuaClient::loadLuaFunc("{\"funcid\":23}");
  AddActionWait();
}

void HeroDropCtrl::CreateSmoke() {
  EntityBase* hero = DropHero();
  if (hero == nullptr) return;
  const engine::Vector3 at = hero->gameObject()->transform()->position();
  for (const char* path : {"Effect/Smoke/Smoke", "Game/Player/wave"})
    if (engine::GameObject* o = GameLogic::EffectGet(path)) o->transform()->SetPosition(at);
}

void HeroDropCtrl::AddActionWait() {
  action.AddActionWaitDelegate(kLandWait, [this] { EndDrop(); });
}

void HeroDropCtrl::EndDrop() {
  GameManager::ShowJoy(true);
  if (GameManager* game = GameLogic::Game()) game->SetRunning();
  // This stops the updates and the queue but does not destroy the control. The steps below use no
  // member of it.
  DeInit();
  BattleModuleData& data = GameLogic::BattleData();
  LocalSave& save = LocalSave::Instance();
  if (data.GetMode() == BattleModuleData::GameMode::eLevel && !data.isEnterSurvivor()) {
    if (save.BattleIn_GetIn()) {
      // A resumed run's pending choice, kept in the run snapshot.
      if (save.BattleIn_GetLevelUpSkills()) {
        const int32_t type = save.BattleIn_GetLevelUpType();
        OpenChooseSkill(type);
        LuaClient::loadLuaFunc("{\"funcid\":9}", type);
      }
    } else {
      EntityBase* hero = DropHero();
      // A missing hero, data or attribute counts as no extra skill.
      const int64_t extra = hero != nullptr && hero->m_EntityData && hero->m_EntityData->attribute
                                ? hero->m_EntityData->attribute->ExtraSkill.ValueLong()
                                : 0;
      // Any positive value opens one choice of type 1 here; a value of 3 does not open three.
      if (extra > 0) {
        constexpr int32_t kFirst = 1;
        OpenChooseSkill(kFirst);
        LuaClient::loadLuaFunc("{\"funcid\":9}", kFirst);
      }
    }
  }
  // From here on the run counts as a running one, not a resumed one.
  save.BattleIn_In = false;
  HoldManager::Guide().ShowGuideUI();
  GameManager::JoyEnable(true);
  LuaClient::loadLuaFunc("{\"funcid\":27}");
}

void HeroDropCtrl::DeInit() {
  if (registered_) Updater::RemoveUpdate("HeroDropCtrl", Updater::UpdateCallback(this, &HeroDropCtrl::OnUpdate));
  // Keeps the destructor from removing the callback a second time.
  registered_ = false;
  action.DeInit();
  ended_ = true;
}
