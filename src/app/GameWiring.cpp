#include "app/GameWiring.h"

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameManager.h"
#include "battle/GameNode.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomGenerateBase.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "entities/EntityMonsterBase.h"
#include "entity_view/AttackControl.h"
#include "entity_view/MoveControl.h"
#include "framework/data/SoundManager.h"
#include "framework/links/SdkManager.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/startup/DDALogic.h"
#include "maps/CameraControlM.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "save/LocalSave.h"
#include "save/snapshot/BattleInBase.h"
#include "save/snapshot/SnapshotLink.h"
#include "skills/effects/SkillAloneAttrGoodBase.h"
#include "tables/generated/LocalModels.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/FirstItemOnectrl.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/BulletSlopeBase.h"

namespace app {
namespace {

EntityBase* Hero() {
  ReleaseManager* release = GameLogic::Release();
  if (release == nullptr || !release->HasEntity()) return nullptr;
  return release->Entity().Self();
}

// The run snapshot: it copies the battle's task counters, and on a resumed
// run rebuilds the hero just created (skills, goods, equipment, experience
// and level, shield, HP, the first shop's potions) through the run's set-up.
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
  s.applyPotion = [](int32_t id) {
    if (const TableTool::Shop_item* row = TableTool::LocalModelManager::Instance().Shop_item()->GetBeanById(id))
      FirstItemOnectrl::GetOnePotion(*row);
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

}  // namespace

void GameWiring::RunSnapshot() { app::InstallRunSnapshot(); }

}  // namespace app
