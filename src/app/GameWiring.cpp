#include "app/GameWiring.h"

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/links/BattleEntityLink.h"
#include "battle/links/StageTableLink.h"
#include "entities/EntityBase.h"
#include "entities/EntityManager.h"
#include "entities/HeroLink.h"
#include "entities/MonsterLink.h"
#include "entity_view/HeroControls.h"
#include "platform/core/GameObject.h"
#include "stage_tables/StageTables.h"
#include "tables/generated/Stage_Level_stagechapter.h"

namespace app {
namespace {

std::optional<StageTableLink::ChapterRow> Chapter(const TableTool::Stage_Level_stagechapter* row) {
  if (row == nullptr) return std::nullopt;
  StageTableLink::ChapterRow out;
  out.DropAddProb = row->DropAddProb;
  out.DropAddCond = row->DropAddCond;
  out.EquipProb = row->EquipProb;
  return out;
}

void InstallStageTables() {
  using TableTool::StageTables;
  StageTableLink::Hooks& h = StageTableLink::Get();
  h.maxChapter = [] { return StageTables::Instance().Chapters().GetMaxChapter(); };
  h.GetBeanByChapter = [](int32_t chapter) {
    return Chapter(StageTables::Instance().Chapters().GetBeanByChapter(chapter));
  };
  h.GetCurrentStageLevel = [] { return Chapter(StageTables::Instance().Chapters().GetCurrentStageLevel()); };
  h.GetHereMode = [](int32_t chapter) { return StageTables::Instance().Chapters().GetHereMode(chapter); };
  h.GetCurrentMaxLevel = [](int32_t chapter) { return StageTables::Instance().Chapters().GetCurrentMaxLevel(chapter); };
  h.GetEasyModeByChapter = [](int32_t chapter) {
    return StageTables::Instance().Chapters().GetEasyModeByChapter(chapter) != 0;
  };
  h.GetStageLevelMapAttributes = [](int32_t stage, int32_t layer) {
    return StageTables::Instance().Chapters().GetStageLevelMapAttributes(stage, layer);
  };
  h.GetStageLevelStandardDefence = [](int32_t stage, int32_t layer) {
    return StageTables::Instance().Chapters().GetStageLevelStandardDefence(stage, layer);
  };
  h.GetStageLevel_Attributes = [](int32_t stage, int32_t layer) {
    return StageTables::Instance().Levels().GetStageLevel_Attributes(stage, layer);
  };
  h.GetStageLevel_RoomIds = [](int32_t stage, int32_t level, int32_t count, bool easyMode, bool newChapter,
                               int32_t tries) {
    return StageTables::Instance().Levels().GetStageLevel_RoomIds(stage, level, count, easyMode ? 1 : 0, newChapter,
                                                                  tries);
  };
}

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
  h.Type = [](const engine::GameObject* o) {
    const EntityBase* e = EntityOf(o);
    if (e == nullptr) return Link::EntityType::Other;
    switch (e->m_Type) {
      case EntityType::Hero:
        return Link::EntityType::Hero;
      case EntityType::Soldier:
      case EntityType::Elite:
        return Link::EntityType::Soldier;
      case EntityType::Boss:
        return Link::EntityType::Boss;
      case EntityType::Baby:
        return Link::EntityType::Baby;
      default:
        return Link::EntityType::Other;
    }
  };
  h.Self = []() -> engine::GameObject* {
    EntityBase* hero = Hero();
    return hero != nullptr ? hero->gameObject() : nullptr;
  };
  h.IsSelf = [](const engine::GameObject* o) {
    EntityBase* hero = Hero();
    return o != nullptr && hero != nullptr && hero->gameObject() == o;
  };
}

}  // namespace

void GameWiring::Install() {
  InstallStageTables();
  InstallBattleEntities();
  HeroControls::Install();
}

}  // namespace app
