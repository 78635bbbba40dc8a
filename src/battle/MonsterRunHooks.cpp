// The battle's side of the monsters' hooks and of the combat rules' hooks
// the monster kinds rely on: the run's nodes, room event and effects, the
// kind of run and its mode data, the mode's monster attributes, the entity
// pools, the boss bar, and the last-kill slow motion of a boss room. Filled
// by the game's install step.
#include "battle/MonsterRunHooks.h"

#include <any>
#include <string>
#include <vector>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameModeBase.h"
#include "battle/GameNode.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomGenerateBase.h"
#include "battle/links/ServiceLink.h"
#include "entities/CombatLink.h"
#include "entities/EntityBase.h"
#include "entities/EntityManager.h"
#include "entities/MonsterLink.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/Transform.h"
#include "ui/mvc/Facade.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace {

BattleModuleData& Run() { return GameLogic::BattleData(); }

ReleaseModeManager* Mode() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->ModeIfAny() : nullptr;
}

engine::Transform* NodeOf(engine::GameObject* o) { return o != nullptr ? o->transform() : nullptr; }

MonsterRunKind RunKindOf(BattleModuleData& run) {
  if (run.IsEnterMaterialDungeon()) return MonsterRunKind::MaterialDungeon;
  if (run.IsEnterGoldDungeon()) return MonsterRunKind::GoldDungeon;
  if (run.IsEnterCrystalDungeon()) return MonsterRunKind::CrystalDungeon;
  if (run.IsEnterParkourMode()) return MonsterRunKind::Parkour;
  // Past the four dungeons, a survivor-style run is a survivor chapter.
  if (run.isEnterSurvivor()) return MonsterRunKind::SurvivorChapter;
  return MonsterRunKind::Main;
}

void InstallMonsterHooks() {
  MonsterLink::Hooks& h = MonsterLink::Get();
  h.BattleNode = [] { return NodeOf(GameNode::m_Battle()); };
  h.BulletNode = [] { return NodeOf(GameNode::m_BulletParent()); };
  h.UIRootNode = [] { return NodeOf(GameNode::m_Root()); };
  h.PoolNode = [] { return NodeOf(GameNode::m_PoolParent()); };
  h.dotLogStrMsg = [](int32_t code, const std::string& text) { ServiceLink::Get().dotLogStrMsg(code, text); };
  h.SubscribeRoomChange = [](std::function<void()> handler) -> int32_t {
    ReleaseModeManager* mode = Mode();
    if (mode == nullptr) return 0;
    return mode->SubscribeGotoNextRoom([handler = std::move(handler)](const RoomGenerateBase::Room&) { handler(); });
  };
  h.UnsubscribeRoomChange = [](int32_t token) {
    if (ReleaseModeManager* mode = Mode()) mode->UnsubscribeGotoNextRoom(token);
  };
  h.PlayEffectAt = [](int32_t fxId, engine::Vector3 at) { GameLogic::PlayEffect(fxId, at); };
  h.CreateBullet = [](EntityBase& shooter, int32_t weaponId, engine::Transform* from, float yaw) {
    const engine::Vector3 at = from != nullptr ? from->position() : shooter.position();
    BulletPools::Bullet().CreateBullet(&shooter, weaponId, at, yaw);
  };
  h.EntityPath = [](int32_t id) { return MapCreator::GetEntityPath(id); };

  h.RunKind = [] { return RunKindOf(Run()); };
  h.HasModeData = [] { return Run().ModeData() != nullptr; };
  h.ChallengeDropExp = [] { return Run().Challenge_DropExp(); };
  // The mode's monster attributes (the room's level row in a chapter) raise
  // every monster the room builds, as they raise the boss bar's totals.
  h.MonsterTmxAttributes = [] {
    GameModeBase* mode = Run().ModeData();
    return mode != nullptr ? mode->GetMonsterTmxAttributes() : std::vector<std::string>{};
  };
  h.GetMaxHP = [](int32_t id) { return GameLogic::GetMaxHP(id); };
  // The boss bar grows by the boss's total and the battle screen adds the boss.
  h.AddBossMaxHP = [](int64_t hp, EntityBase& boss) {
    Run().AddBossMaxHP(hp);
    Facade::Instance()->SendNotification("BATTLE_UI_BOSSHP_UPDATENEW", std::any(&boss));
  };
}

void InstallCombatHooks() {
  CombatLink::Hooks& h = CombatLink::Get();
  h.ChallengeRecoverHP = [] { return Run().Challenge_RecoverHP(); };
  h.BossChangeHP = [](int64_t change) { Run().BossChangeHP(change); };
}

void Install() {
  InstallMonsterHooks();
  InstallCombatHooks();
}

}  // namespace

void MonsterRunHooks::Install() { ::Install(); }
