// The ids a chapter's content names, read through the game's own tables and
// room builder.
#include "ContentIds.h"

#include <map>

#include <fmt/format.h>

#include "maps/MapCreator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/res/Resources.h"
#include "stage_tables/StageTables.h"
#include "tables/Character_Char.h"
#include "tables/Skill_slotinModel.h"
#include "tables/TableSource.h"
#include "tables/generated/Character_CharModel.h"
#include "tables/generated/Skill_skill.h"
#include "tables/generated/Skill_skillModel.h"
#include "tables/generated/Skill_slotin.h"

namespace roomfall::maps {

namespace {

// The character type of a boss (the entity type Boss).
constexpr int32_t kBossType = 21;

// The layouts every level of the chapter may draw its room from.
std::set<std::string> Layouts(TableTool::ChapterLevels& levels, int32_t chapter) {
  std::set<std::string> out;
  const TableTool::ChapterLevels::Stage_LevelData* data = levels.GetStageLevel(chapter);
  if (data == nullptr) return out;
  for (const TableTool::ChapterLevels::Stage_LevelDataOne& level : data->mList) {
    for (const TableTool::ChapterLevels::Texts* list : {level.RoomIds, level.RoomIds1, level.RoomIds2}) {
      if (list == nullptr) continue;
      for (const std::string& id : *list)
        if (!id.empty()) out.insert(id);
    }
  }
  return out;
}

// The rows of `open` (the draw's rows open in a chapter) that the hero's
// pool can come to offer. The pool holds every row outside families (team
// 0) and every row that stays whatever its family's step (special 3); of a
// family it holds the opening steps (index 1 and 6) while the hero holds
// none of it, and afterwards only the step after the highest one held. So a
// family step is offered when it opens the family or follows a step that
// can be held; a step below the openings (index 0) never is.
std::vector<int32_t> DrawnSteps(const std::vector<const TableTool::Skill_slotin*>& open) {
  std::map<int32_t, std::set<int32_t>> steps;  // team -> the indexes of its open rows
  std::map<int32_t, std::set<int32_t>> held;   // team -> the indexes that can be held
  for (const TableTool::Skill_slotin* row : open) {
    if (row->Team == 0) continue;
    steps[row->Team].insert(row->Index);
    if (row->Index == 1 || row->Index == 6 || row->Special == 3) held[row->Team].insert(row->Index);
  }
  for (auto& [team, indexes] : held) {
    std::vector<int32_t> grow(indexes.begin(), indexes.end());
    while (!grow.empty()) {
      const int32_t next = grow.back() + 1;
      grow.pop_back();
      if (steps[team].count(next) != 0 && indexes.insert(next).second) grow.push_back(next);
    }
  }
  std::vector<int32_t> out;
  for (const TableTool::Skill_slotin* row : open)
    if (row->Team == 0 || held[row->Team].count(row->Index) != 0) out.push_back(row->SkillID);
  return out;
}

}  // namespace

ContentIds::Result ContentIds::Named(const std::filesystem::path& contentRoot, const std::vector<int32_t>& chapters) {
  Result result;
  std::vector<std::string> errors;
  const int listener = engine::Log::AddListener([&](const std::string& line, const std::string&, engine::LogKind kind) {
    if (kind == engine::LogKind::Error || kind == engine::LogKind::Exception) errors.push_back(line);
  });
  engine::Engine::Instance().Reset();
  engine::Resources::Clear();
  engine::Resources::SetContentRoot(contentRoot);
  TableTool::TableSource::SetContentRoot(contentRoot.string());
  TableTool::StageTables::Reset();
  TableTool::StageTables& stage = TableTool::StageTables::Instance();
  stage.Levels().Init();
  TableTool::LocalModelManager& tables = stage.Registry();

  std::set<int32_t> characters;
  bool survivorPlans = false;
  for (const int32_t chapter : chapters) {
    // A chapter without levels is played nowhere and names nothing.
    if (stage.Levels().GetStageLevel_MaxLevel(chapter) <= 0) continue;
    // A survivor chapter fights the monsters of its wave plan, not of
    // layouts: every wave's groups, its boss and its timed events.
    const bool survivor = stage.Chapters().is_survivor_room(chapter);
    if (survivor) {
      if (!survivorPlans) stage.SurvivorWave().InitSurvivor();
      survivorPlans = true;
      for (int32_t w = 1; w <= stage.SurvivorWave().GetSurvivorTotalWave(chapter); ++w) {
        const auto* wave = stage.SurvivorWave().GetSurvivorDataInfo(chapter, w);
        if (wave == nullptr) continue;
        if (wave->BossID > 0) characters.insert(wave->BossID);
        for (const std::string& group : wave->Monsters)
          for (const int32_t id : Numbers(group)) characters.insert(id);
        for (const std::string& event : wave->SpecialEvents) {
          const size_t ids = event.rfind('|');
          if (ids == std::string::npos) continue;
          for (const int32_t id : Numbers(event.substr(ids + 1))) characters.insert(id);
        }
      }
    }
    for (const std::string& layout : survivor ? std::set<std::string>{} : Layouts(stage.Levels(), chapter)) {
      // The layout's monsters are listed, not created, as the room check does.
      MapCreator map;
      map.goodsOnly = true;
      MapCreator::Transfer t;
      t.tmxid = layout;
      t.resourcesid = map.GetRoomResourceID(layout);
      t.roomtype = RoomGenerateBase::RoomType::eInvalid;
      errors.clear();
      map.CreateMap(t);
      if (map.GetMapId() != layout) {
        result.problems.push_back(fmt::format("chapter {}: layout {} could not be read{}", chapter, layout,
                                              errors.empty() ? "" : ": " + errors.front()));
      } else {
        map.PreGetOneWaveMonsters();
        for (const auto& [id, count] : map.allMonsters) characters.insert(id);
      }
      map.ClearGoods();
    }

    // The level-up draw of the chapter, as the hero's skill pool is built
    // from it: a skill with a draw weight, open in this chapter, that is not
    // a card skill still to be unlocked, and that the pool can come to
    // offer (DrawnSteps); a survivor chapter draws from the survivor pool.
    if (TableTool::Skill_slotinModel* draw = tables.Skill_slotin()) {
      const char* file = survivor ? "Skill_slotin_survivor" : "Skill_slotin";
      if (draw->Filename() != file) draw->ChangeFilename(file);
      std::vector<const TableTool::Skill_slotin*> open;
      for (const auto& row : draw->GetAllBeans()) {
        if (row->UnlockStage > chapter || row->Group == 4) continue;
        if (draw->GetWeightBySkillId(row->SkillID, chapter, 0) <= 0) continue;
        open.push_back(row.get());
      }
      for (const int32_t id : DrawnSteps(open)) result.ids.insert({"skill", id});
    }
  }

  // Every character standing in a layout, a boss by its type as the game
  // tells them apart, with the weapons its row lists as fired (WeaponIds)
  // and the bullets it sets aside for the room (BulletIds). The row's
  // WeaponID is what its AI reads, most often to fire it, but some AIs take
  // it as the id of bullets they make themselves (a death ring), so it is
  // named only through that list.
  TableTool::Character_CharModel* chars = tables.Character_Char();
  for (const int32_t id : characters) {
    const TableTool::Character_Char* row = chars != nullptr ? chars->GetBeanById(id) : nullptr;
    const bool boss =
        row != nullptr ? row->TypeID == kBossType : MapCreator::GetGoodType(id) == MapCreator::MapGoodType::Boss;
    result.ids.insert({boss ? "boss" : "monster", id});
    if (row != nullptr) {
      for (const int32_t weapon : row->WeaponIdList())
        if (weapon > 0) result.ids.insert({"weapon", weapon});
      for (const auto& [bullet, count] : row->BulletIdDict())
        if (bullet > 0) result.ids.insert({"bullet", bullet});
    }
  }
  // The buffs the drawn skills give the hero.
  if (TableTool::Skill_skillModel* skills = tables.Skill_skill()) {
    std::vector<int32_t> drawn;
    for (const Id& id : result.ids)
      if (id.first == "skill") drawn.push_back(id.second);
    for (const int32_t id : drawn) {
      const TableTool::Skill_skill* row = skills->GetBeanById(id);
      if (row == nullptr) continue;
      for (const int32_t buff : row->Buffs) result.ids.insert({"buff", buff});
      for (const int32_t buff : row->Debuffs) result.ids.insert({"buff", buff});
    }
  }
  engine::Engine::Instance().Reset();
  engine::Log::RemoveListener(listener);
  return result;
}

std::string ContentIds::Text(const std::set<Id>& ids) {
  std::string text;
  for (const auto& [kind, id] : ids) text += fmt::format("{} {}\n", kind, id);
  return text;
}

}  // namespace roomfall::maps
