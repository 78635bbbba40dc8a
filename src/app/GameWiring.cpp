#include "app/GameWiring.h"

#include "battle/BattleModuleData.h"
#include "battle/DamageTrackerMgr.h"
#include "battle/GameLogic.h"
#include "battle/GameManager.h"
#include "battle/GameNode.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomGenerateBase.h"
#include "battle/links/BattleEntityLink.h"
#include "entities/BodyMaskBase.h"
#include "entities/CombatLink.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityLink.h"
#include "entities/EntityManager.h"
#include "entities/EntityMonsterBase.h"
#include "entities/HeroLink.h"
#include "entities/MonsterLink.h"
#include "entity_view/AttackControl.h"
#include "entity_view/MoveControl.h"
#include "framework/data/SoundManager.h"
#include "framework/links/SdkManager.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/startup/DDALogic.h"
#include "maps/CameraControlM.h"
#include "maps/MapCreator.h"
#include "maps/MapCreatorLink.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "save/LocalSave.h"
#include "save/snapshot/BattleInBase.h"
#include "save/snapshot/SnapshotLink.h"
#include "skills/SkillHelper.h"
#include "skills/effects/SkillAloneAttrGoodBase.h"
#include "stage_tables/StageTables.h"
#include "ui/mvc/Facade.h"
#include "ui/window/WindowUI.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/BulletSlopeBase.h"

namespace app {
namespace {

EntityBase* EntityOf(const engine::GameObject* o) {
  return o != nullptr ? const_cast<engine::GameObject*>(o)->GetComponent<EntityBase>() : nullptr;
}

EntityBase* Hero() {
  ReleaseManager* release = GameLogic::Release();
  if (release == nullptr || !release->HasEntity()) return nullptr;
  return release->Entity().Self();
}

// The battle's view of the entities: kinds, the hero, the owners of pets and
// part bodies.
// The run's live registry, made on first use by the per-run holder.
EntityManager* Registry() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? &release->Entity() : nullptr;
}

void InstallBattleEntities() {
  HeroLink::Get().Registry = &Registry;
  MonsterLink::Get().Registry = &Registry;
  using Link = BattleEntityLink;
  Link::Hooks& h = Link::Get();
  h.Self = []() -> engine::GameObject* {
    EntityBase* hero = Hero();
    return hero != nullptr ? hero->gameObject() : nullptr;
  };
  // Gold, crystals and the integral mark the hero's displays; the hero turns
  // them into the HUD's notifications at its next step.
  h.MarkHeroDisplay = [](Link::HeroDisplay display) {
    auto* hero = dynamic_cast<EntityHero*>(Hero());
    if (hero == nullptr) return;
    switch (display) {
      case Link::HeroDisplay::Gold:
        hero->isGoldDirty = true;
        break;
      case Link::HeroDisplay::Crystal:
        hero->isCrystalDirty = true;
        break;
      case Link::HeroDisplay::Integral:
        hero->isIntegralDirty = true;
        break;
    }
  };
  // The hero's controllers join or leave the on-screen stick; leaving ends
  // a move in progress as a release of the stick would.
  h.SetJoyEvents = [](engine::GameObject* o, bool on) {
    EntityBase* e = EntityOf(o);
    if (e == nullptr) return;
    auto* move = dynamic_cast<MoveControl*>(e->m_MoveCtrl.get());
    auto* aim = dynamic_cast<AttackControl*>(e->m_AttackCtrl.get());
    if (on) {
      if (move != nullptr) move->RegisterJoyEvent();
      if (aim != nullptr) aim->RegisterJoyEvent();
      return;
    }
    if (move != nullptr) {
      move->RemoveJoyEvent();
      move->OnMoveEnd();
    }
    if (aim != nullptr) {
      aim->RemoveJoyEvent();
      aim->OnMoveEnd();
    }
  };
  // The team rules and the line of fire: the owner of a pet or part body,
  // the model node and its muzzle, the shown body, the hit flag and the
  // collider size; and the nearest target in the hero's range.
  h.Parent = [](const engine::GameObject* o) -> engine::GameObject* {
    const EntityBase* e = EntityOf(o);
    EntityBase* parent = e != nullptr ? e->CallParent() : nullptr;
    return parent != nullptr ? parent->gameObject() : nullptr;
  };
  h.ModelNode = [](engine::GameObject* o) -> engine::Transform* {
    EntityBase* e = EntityOf(o);
    return e != nullptr && e->child != nullptr ? e->child->transform() : nullptr;
  };
  h.MuzzleNode = [](engine::GameObject* o) -> engine::Transform* {
    EntityBase* e = EntityOf(o);
    return e != nullptr && e->m_Body != nullptr ? e->m_Body->LeftBullet() : nullptr;
  };
  h.GetMeshShow = [](engine::GameObject* o) {
    EntityBase* e = EntityOf(o);
    return e != nullptr && e->GetMeshShow();
  };
  h.SetCanHit = [](engine::GameObject* o, bool can) {
    if (EntityBase* e = EntityOf(o)) e->SetCanHit(can);
  };
  h.GetCollidersSize = [](engine::GameObject* o) {
    EntityBase* e = EntityOf(o);
    return e != nullptr ? e->GetCollidersSize() : 0.0f;
  };
  // The hero's active skill: its buffs, its energy factors, the current
  // role's active skill, which fires on the hero.
  h.HeroHasBuff = [](int id) {
    EntityBase* hero = Hero();
    return hero != nullptr && hero->getBuffType(id);
  };
  h.HeroAttribute = [](const std::string& name) -> double {
    EntityBase* hero = Hero();
    if (hero == nullptr || !hero->m_EntityData) return 0;
    const EntityData& data = *hero->m_EntityData;
    if (name == "activeSkillEnergyAddPercent") return data.activeSkillEnergyAddPercent;
    if (name == "activeSkillInitialValuePercent") return data.activeSkillInitialValuePercent;
    if (name == "activeSkillTime" && data.attribute != nullptr)
      return static_cast<double>(data.attribute->activeSkillTimeValue.ValueLong());
    return 0;
  };
  h.CurrentRoleId = [] {
    ReleaseManager* release = GameLogic::Release();
    return release != nullptr && release->ModeIfAny() != nullptr ? release->Mode().GetCurHeroId()
                                                                 : ReleaseModeManager::kDefaultRole;
  };
  h.ActiveSkillIdByRole = [](int role) { return SkillHelper::GetActiveSkillIdByRoleId(role); };
  h.HeroAddSkill = [](int id) {
    if (EntityBase* hero = Hero()) hero->AddSkill(id);
  };
  h.HeroSkillExcuted = [] {
    EntityBase* hero = Hero();
    if (hero != nullptr && hero->m_EntityAction && !hero->m_EntityAction->OnHeroSkillExcuted.empty())
      hero->m_EntityAction->OnHeroSkillExcuted.Invoke();
  };
  h.FindTarget = [](engine::GameObject* o) -> engine::GameObject* {
    EntityManager* registry = Registry();
    EntityBase* e = EntityOf(o);
    EntityBase* target = registry != nullptr && e != nullptr ? registry->GetNearTarget(*e) : nullptr;
    return target != nullptr ? target->gameObject() : nullptr;
  };
}

RoomGenerateBase* Sequencer() {
  ReleaseManager* release = GameLogic::Release();
  ReleaseModeManager* mode = release != nullptr ? release->ModeIfAny() : nullptr;
  return mode != nullptr ? mode->RoomGenerate() : nullptr;
}

LocalSaveParts::BattleInBase* Snapshot() {
  return LocalSave::HasInstance() ? LocalSave::Instance().mBattleIn.get() : nullptr;
}

// The hero's questions to the run: the room sequencer and its doors, the
// loading screen of a door passage, the camera, the stick, revives, the run
// snapshot and the windows' notifications.
void InstallHero() {
  HeroLink::Hooks& h = HeroLink::Get();
  h.SendNotification = [](const std::string& name, const std::any& body) {
    if (Facade::HasCore(Facade::DEFAULT_KEY)) Facade::Instance()->SendNotification(name, body);
  };
  h.ShowLoading = [](int32_t type, const std::function<void()>& covered, const std::function<void()>& firstEnd,
                     const std::function<void()>& secondEnd) {
    WindowUI::ShowLoading(covered, firstEnd, secondEnd, static_cast<BattleLoadProxy::LoadingType>(type));
  };
  h.CurHeroId = [] {
    ReleaseManager* release = GameLogic::Release();
    return release != nullptr ? release->Mode().GetCurHeroId() : ReleaseModeManager::kDefaultRole;
  };
  h.IsGoldDungeon = [] { return GameLogic::BattleData().IsEnterGoldDungeon(); };
  h.SetHeroDetailData = [](const std::string& data) { GameLogic::HeroDetailData = data; };
  h.CanReborn = [] { return GameLogic::BattleData().GetCanReborn(); };
  h.UseReborn = [] { GameLogic::BattleData().UseReborn(); };
  h.CurrentStage = [] { return GameLogic::BattleData().Level_CurrentStage(); };
  h.IsMaterialDungeon = [] { return GameLogic::BattleData().IsEnterMaterialDungeon(); };
  h.IsCrystalDungeon = [] { return GameLogic::BattleData().IsEnterCrystalDungeon(); };
  h.FromMainChapters = [] { return GameLogic::BattleData().isEnterSourceMain(); };
  h.SetWin = [](bool win) { GameLogic::BattleData().SetWin(win); };
  h.NextHero = [] {
    ReleaseManager* release = GameLogic::Release();
    return release != nullptr && release->ModeIfAny() != nullptr && release->Mode().NextHero();
  };
  h.HeroIndex = [] {
    ReleaseManager* release = GameLogic::Release();
    return release != nullptr && release->ModeIfAny() != nullptr ? release->Mode().GetHeroIndex() : 0;
  };
  h.SwitchPlayer = [](EntityHero&) {
    if (ReleaseManager* release = GameLogic::Release(); release != nullptr && release->ModeIfAny() != nullptr)
      release->Mode().SwitchPlayer();
  };
  // The worn weapon stays the hero link's default (the bow 1007): the
  // content's starter bow gives its own equipment id as its weapon icon,
  // which names no weapon.
  h.Integral = [] { return GameLogic::integral; };
  h.PetEnergyByChapter = [](bool big) {
    return TableTool::StageTables::Instance().Chapters().GetPetEnergyByChapter(
        GameLogic::BattleData().Level_CurrentStage(), big);
  };
  h.AddEquip = [](const std::any& item) {
    if (const auto* one = std::any_cast<LocalSaveParts::EquipOne>(&item)) GameLogic::BattleData().AddEquip(*one);
  };
  h.PlayMonsterSkill = [](int32_t sound, engine::Vector3 at) {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayMonsterSkill(sound, at);
  };
  h.PlayGetGoods = [](int32_t sound, engine::Vector3 at) {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayGetGoods(sound, at);
  };

  h.SnapshotUpdateHP = [](int64_t hp) {
    if (LocalSave::HasInstance()) LocalSave::Instance().BattleIn_UpdateHP(hp);
  };
  h.SnapshotSetHaveBattle = [](bool have, bool writeNow) {
    if (LocalSave::HasInstance()) LocalSave::Instance().BattleIn_SetHaveBattle(have, writeNow);
  };
  h.SnapshotSetFinished = [] {
    if (auto* snap = Snapshot()) {
      snap->hasFinishLevel = true;
      snap->Refresh();
    }
  };
  h.SnapshotDeInit = [] {
    if (LocalSave::HasInstance()) LocalSave::Instance().BattleIn_DeInit();
  };
  h.SnapshotRebornHpPercent = [] {
    return LocalSave::HasInstance() ? LocalSave::Instance().BattleIn_GetRebornHpPercent() : 1.0f;
  };
  h.SnapshotUpdateExp = [](float exp) {
    if (LocalSave::HasInstance()) LocalSave::Instance().BattleIn_UpdateExp(exp, false);
  };
  h.SnapshotUpdateLevel = [](int32_t level) {
    if (LocalSave::HasInstance()) LocalSave::Instance().BattleIn_UpdateLevel(level, true);
  };
  h.SnapshotExp = [] { return LocalSave::HasInstance() ? LocalSave::Instance().BattleIn_GetExp() : 0.0f; };
  h.SnapshotLevel = [] { return LocalSave::HasInstance() ? LocalSave::Instance().BattleIn_GetLevel() : 1; };
  h.SnapshotLearnedSkills = [] {
    const LocalSaveParts::BattleInBase* snap = Snapshot();
    return snap != nullptr ? snap->skillids : std::vector<int32_t>{};
  };
  h.SnapshotSendData = [](int32_t status) {
    if (LocalSave::HasInstance()) LocalSave::Instance().BattleIn_SendData(status);
  };

  h.HasRoomSequencer = [] { return Sequencer() != nullptr; };
  h.PlayerHitted = [](int64_t change) {
    if (RoomGenerateBase* seq = Sequencer()) seq->PlayerHitted(change);
  };
  h.PlayerDead = [] {
    if (ReleaseManager* release = GameLogic::Release(); release != nullptr && release->ModeIfAny() != nullptr)
      release->Mode().PlayerDead();
  };
  h.CurrentRoomId = [] {
    RoomGenerateBase* seq = Sequencer();
    return seq != nullptr ? seq->GetCurrentRoomID() : 0;
  };
  h.MaxLayer = [] {
    RoomGenerateBase* seq = Sequencer();
    return seq != nullptr ? seq->GetMaxRoomID() : 0;
  };
  h.CanOpenDoor = [] {
    RoomGenerateBase* seq = Sequencer();
    return seq != nullptr && seq->CanOpenDoorToBool();
  };
  h.RoomUpdateBattleIn = [] {
    if (RoomGenerateBase* seq = Sequencer()) seq->UpdateBattleIn();
  };
  h.IsBattleLoad = [] {
    RoomGenerateBase* seq = Sequencer();
    return seq != nullptr && seq->IsBattleLoad();
  };
  h.SetRoomState = [](int32_t state) {
    if (GameManager* game = GameLogic::Game()) game->SetRoomState(static_cast<GameManager::RoomState>(state));
  };
  h.EnterDoor = [] {
    if (ReleaseManager* release = GameLogic::Release(); release != nullptr && release->ModeIfAny() != nullptr)
      release->Mode().EnterDoor();
  };
  h.JoyEnable = [](bool enable) { GameManager::JoyEnable(enable); };
}

// A monster of a room layout: the object made from its template becomes the
// entity of its id, registered with the run and counted as a live enemy.
int InitRoomEntity(engine::GameObject& o, const MapCreatorCreateData& d, RoomGenerateBase::RoomType roomType) {
  auto* e = o.GetComponent<EntityBase>();
  if (e == nullptr) {
    Zek::link::SdkManager::Bugly_Report("GameWiring",
                                        "no entity component in the template of entity " + std::to_string(d.entityid));
    engine::Destroy(&o);
    return 0;
  }
  e->m_bElite = d.m_bElite;
  e->bCall = d.bCall;
  e->bDivide = d.bDivide;
  e->isReuse = d.isReuse;
  e->IsSpecialElite = d.IsSpecialElite;
  e->SetRoomType(static_cast<int32_t>(roomType));
  if (!e->Init(d.entityid)) {
    Zek::link::SdkManager::Bugly_Report("GameWiring", "entity " + std::to_string(d.entityid) + " refused to start");
    engine::Destroy(&o);
    return 0;
  }
  return d.entityid >= 5000 && d.entityid <= 5999 ? 21 : 11;
}

// The monsters' questions to the run: controllers, the room and its door,
// the kill counters, the live-enemy count, hits, the boss's HP bar and the
// scripts' tuning.
void InstallMonsters() {
  MapCreatorLink::Get().initEntity = &InitRoomEntity;
  // A reused spawn (a summoner's brood) takes a parked copy, or a new one
  // from the template when none waits.
  MapCreatorLink::Get().entityFromCache = [](int id) {
    return engine::Ref<engine::GameObject>(GameLogic::EntityGet(id, false));
  };
  MonsterLink::Hooks& h = MonsterLink::Get();
  // The run sums its bosses' HP; each change sends the HUD the share left.
  h.AddBossMaxHP = [](int64_t hp, EntityBase&) { GameLogic::BattleData().AddBossMaxHP(hp); };
  CombatLink::Get().BossChangeHP = [](int64_t hp) { GameLogic::BattleData().BossChangeHP(hp); };
  h.MakeMoveControl = [](EntityBase& e) -> std::unique_ptr<EntityMoveControl> {
    auto move = std::make_unique<MoveControl>();
    move->Init(&e);
    return move;
  };
  h.MakeAttackControl = [](EntityBase& e) -> std::unique_ptr<EntityAttackControl> {
    auto attack = std::make_unique<AttackControl>();
    attack->Init(&e);
    return attack;
  };
  h.RoomRunning = [] {
    GameManager* game = GameLogic::Game();
    return game != nullptr && game->GetRoomState() == GameManager::RoomState::Runing;
  };
  h.DoorOpen = [] {
    RoomGenerateBase* seq = Sequencer();
    return seq != nullptr && seq->openDoorStatus;
  };
  h.HasRoomSequencer = [] { return Sequencer() != nullptr; };
  h.CheckOpenDoor = [] {
    if (RoomGenerateBase* seq = Sequencer()) seq->CheckOpenDoor();
  };
  h.CurrentRoomID = [] {
    RoomGenerateBase* seq = Sequencer();
    return seq != nullptr ? seq->GetCurrentRoomID() : 0;
  };
  h.GetGoldList = [](int32_t gold) { return GameLogic::GetGoldList(gold); };
  h.GetExpList = [](int32_t exp) { return GameLogic::GetExpList(exp); };
  h.AddKillBoss = [](int32_t id) { GameLogic::BattleData().AddKillBoss(id); };
  h.AddKillMonsters = [](int32_t id) { GameLogic::BattleData().AddKillMonsters(id); };
  h.AddEnemyCount = [](int32_t n) { GameLogic::EnemyCount(n); };
  h.SendHitBody = [](EntityBase* target, EntityBase* source, int64_t value, int32_t sound) {
    GameLogic::SendHit_Body(target, source, value, sound);
  };
  h.SendHitSkill = [](EntityBase* target, EntityBase* source, int64_t value) {
    GameLogic::SendHit_Skill(source, target, value);
  };
}

// The map builder's outside steps: the room type for the HUD, the spawn
// warnings, the monsters' node, split children and summoned monsters, and the
// boss rooms left behind. (Its effect pre-loading stays off: the common
// effects it names are not in the content.)
void InstallMapBuilder() {
  MapCreatorLink::Hooks& map = MapCreatorLink::Get();
  map.sendNotification = [](const std::string& name, int body) {
    if (Facade::HasCore(Facade::DEFAULT_KEY)) Facade::Instance()->SendNotification(name, std::any(int32_t{body}));
  };
  map.playEffect = [](int effectId, engine::Vector3 position) { GameLogic::PlayEffect(effectId, position); };
  map.monsterNode = []() -> engine::Transform* {
    engine::GameObject* node = GameNode::m_Monster();
    return node != nullptr ? node->transform() : nullptr;
  };
  map.setEntityDivide = [](engine::GameObject& o, RoomGenerateBase::RoomType type) {
    if (auto* e = o.GetComponent<EntityBase>()) e->SetEntityDivide(static_cast<int32_t>(type));
  };
  map.startCall = [](engine::GameObject& o) {
    if (auto* monster = o.GetComponent<EntityMonsterBase>()) monster->StartCall();
  };
  map.passBossRoom = [] { GameLogic::BattleData().PassBossRoom(); };
}

// The entities' services that the battle and the framework answer: the
// effect pools' nodes, buffs sent with a source, and the run snapshot's
// record of the hero's skills, goods and state.
void InstallEntityServices() {
  EntityLink::Hooks& entity = EntityLink::Get();
  entity.GetPoolByName = [](std::string_view name) {
    return engine::Ref<engine::GameObject>(GameNode::GetPoolByName(std::string(name)));
  };
}

// The run snapshot: it copies the battle's task counters, and on a resumed
// run rebuilds the hero just created (skills, goods, equipment, experience
// and level, shield, HP) through the run's set-up.
// (The first shop's potions are not re-applied: that shop is not built.)
void InstallRunSnapshot() {
  auto hero = [] { return dynamic_cast<EntityHero*>(Hero()); };
  SnapshotLink::Hooks& s = SnapshotLink::Get();
  // The run's task counters, which the snapshot copies as the run goes.
  s.taskDictionary = [] { return GameLogic::dic_Task; };
  s.taskCounters = [] {
    SnapshotLink::TaskCounters counters;
    counters.Noinjury = GameLogic::Noinjury;
    counters.Freeze = GameLogic::Freeze;
    counters.Weapondamage = GameLogic::Weapondamage;
    counters.entityList = GameLogic::var_entitylist;
    return counters;
  };
  s.heroInitSkill = [hero](int32_t id) {
    if (EntityHero* h = hero()) h->BattleInInitSkill(id);
  };
  s.heroLearnSkill = [hero](int32_t id) {
    if (EntityHero* h = hero()) h->LearnSkill(id);
  };
  s.heroGetGoods = [hero](int32_t id) {
    if (EntityHero* h = hero()) h->BattleInGetGoods(id);
  };
  s.runAddEquip = [](const LocalSaveParts::EquipOne& item) { GameLogic::BattleData().AddEquipInternal(item); };
  s.heroSetExpLevel = [hero](float exp, int32_t level) {
    if (EntityHero* h = hero(); h != nullptr && h->m_EntityData) h->m_EntityData->SetCurrentExpLevel(exp, level);
  };
  s.heroResetShieldCount = [hero] {
    if (EntityHero* h = hero(); h != nullptr && h->m_EntityData) h->m_EntityData->ResetShieldCount();
  };
  s.heroMaxHp = [hero]() -> int64_t {
    EntityHero* h = hero();
    return h != nullptr && h->m_EntityData ? h->m_EntityData->MaxHP : 0;
  };
  s.heroChangeHp = [hero](int64_t amount) {
    if (EntityHero* h = hero()) h->ChangeHPMust(nullptr, amount);
  };
}

MapCreator* RoomMap() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->MapCreatorIfAny() : nullptr;
}

// What the entities' steps and deaths feed into the run: meteorites, the
// damage statistics and the current hero; and the map builder's pause while a
// saved run is restored.
void InstallRunRecord() {
  EntityLink::Hooks& entity = EntityLink::Get();
  // A meteorite falls from 21 above the entity on a point within 7 of it.
  entity.FireMeteorite = [](EntityBase& e, int32_t bulletId, int64_t attack) {
    MapCreator* map = RoomMap();
    if (map == nullptr) return;
    const engine::Vector3 at = e.position();
    const engine::Vector3 target = map->RandomPositionRange(e.gameObject(), 7);
    BulletSlopeBase* bullet =
        BulletPools::Bullet().CreateSlopeBullet(&e, bulletId, at + engine::Vector3(0, 21, 0), target);
    if (bullet != nullptr) bullet->mBulletTransmit.SetAttack(attack);
  };
  CombatLink::Hooks& combat = CombatLink::Get();
  // The run's damage statistics, by source.
  combat.DamageTrackerOn = [] { return DamageTrackerMgr::Instance().GetIsEnable(); };
  combat.RecordDamage = [](const std::string& name, int64_t amount) {
    DamageTrackerMgr::Instance().RecordDamage(name, amount);
  };
  combat.RecordPlaneDamage = [](const std::string& name, int64_t amount) {
    DamageTrackerMgr::Instance().RecordPlaneDamage(name, amount);
  };
  combat.CurHeroId = [] {
    ReleaseManager* release = GameLogic::Release();
    return release != nullptr && release->ModeIfAny() != nullptr ? release->Mode().GetCurHeroId()
                                                                 : ReleaseModeManager::kDefaultRole;
  };
  // The worn item of the 140000 range, which the scripts read from the
  // battle's service point.
  HeroLink::Get().SetMyEquipID = [](int32_t id) { GameLogic::My_EquipID = id; };
  HeroLink::Get().MyEquipID = [] { return GameLogic::My_EquipID; };
  MapCreatorLink::Get().restoring = [] { return LocalSave::HasInstance() && LocalSave::Instance().BattleIn_GetIn(); };
}

}  // namespace

void GameWiring::MapBuilder() { app::InstallMapBuilder(); }
void GameWiring::EntityServices() { app::InstallEntityServices(); }
void GameWiring::RunSnapshot() { app::InstallRunSnapshot(); }
void GameWiring::MonsterHooks() { app::InstallMonsters(); }
void GameWiring::HeroHooks() { app::InstallHero(); }
void GameWiring::BattleEntities() { app::InstallBattleEntities(); }
void GameWiring::RunRecord() { app::InstallRunRecord(); }

}  // namespace app
