/*
 * Applies follow-up buffs, attribute changes and HP changes around a buff's holder, some at the
 * start and some at each firing. The range-based buffs read their number from the row in OnStart,
 * and ExcuteBuff later tests it against the enemies counted by EnemiesWithin before ToSelf sends
 * the next buff id. The room-dependent pair works differently: BuffAlone3004::CurrentMapValue
 * looks up the room's number, which is turned into an attribute text and parsed by
 * GetGoodDataFirst. BuffAlone3005 borrows that lookup, so both classes share one report flag.
 */
#include "skills/buffs/BuffAlone2011_3005.h"

#include <fmt/format.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "platform/core/Log.h"
#include "platform/core/ResetRegistry.h"
#include "save/LocalSave.h"
#include "skills/SkillHelper.h"
#include "stage_tables/ChapterLevels.h"
#include "stage_tables/StageTables.h"
#include "tables/generated/Buff_alone.h"
#include "tables/queries/GoodsData.h"

SKILLS_REGISTER_CLASS(BuffAlone2011);
SKILLS_REGISTER_CLASS(BuffAlone2012);
SKILLS_REGISTER_CLASS(BuffAlone2021);
SKILLS_REGISTER_CLASS(BuffAlone2023);
SKILLS_REGISTER_CLASS(BuffAlone2024);
SKILLS_REGISTER_CLASS(BuffAlone2055);
SKILLS_REGISTER_CLASS(BuffAlone2064);
SKILLS_REGISTER_CLASS(BuffAlone2066);
SKILLS_REGISTER_CLASS(BuffAlone2068);
SKILLS_REGISTER_CLASS(BuffAlone2070);
SKILLS_REGISTER_CLASS(BuffAlone2072);
SKILLS_REGISTER_CLASS(BuffAlone2083);
SKILLS_REGISTER_CLASS(BuffAlone3004);
SKILLS_REGISTER_CLASS(BuffAlone3005);

namespace {

// The missing map value is told once until the engine resets.
bool& MapValueReported() {
  // A function-local static is created on first use, so the reset entry below can clear it
  // whatever order static objects are initialised in.
  static bool reported = false;
  return reported;
}
const engine::ResetRegistry::Entry kBuffAlone2011_3005Reset("skills.BuffAlone3004", [] { MapValueReported() = false; });

// A missing row or a short argument list reads as 0, so callers need no check of their own.
float BuffAlone2011_3005Arg(const BuffAloneBase& b, size_t i) {
  return b.buff_data != nullptr && i < b.buff_data->Args.size() ? b.buff_data->Args[i] : 0.0f;
}

// Without a holder or a registry the count is 0, which 2064 and 2066 take as "nobody near"; ToSelf
// then still drops a null holder.
size_t EnemiesWithin(EntityBase* holder, float range) {
  EntityManager* m = SkillHelper::Registry();
  return holder != nullptr && m != nullptr ? m->GetRoundSelfEntities(*holder, range, false).size() : 0;
}

float Distance(engine::Vector3 a, engine::Vector3 b) {
  const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Sends the follow-up to the holder with its current target as source.
void ToSelf(EntityBase* holder, int32_t buffId) {
  // Only the holder is checked; its target is handed on as source even when it is null.
  if (holder != nullptr) GameLogic::SendBuff(holder, holder->m_HatredTarget(), buffId, {});
}

}  // namespace

// ---- Follow-ups at the start --------------------------------------------------------------------

void BuffAlone2011::OnStart() { GameLogic::SendBuff(m_Entity, Source(), 2049, {}); }
void BuffAlone2012::OnStart() { GameLogic::SendBuff(m_Entity, SkillHelper::Hero(), 2050, {}); }
void BuffAlone2023::OnStart() { ToSelf(m_Entity, 2058); }
void BuffAlone2024::OnStart() { ToSelf(m_Entity, 2058); }

void BuffAlone2055::OnStart() {
  if (LocalSave::HasInstance()) LocalSave::Instance().BattleIn_Task();
}

void BuffAlone2055::ExcuteBuff(const BuffData&) { ToSelf(m_Entity, 2056); }

// ---- Conditions at each firing ------------------------------------------------------------------

void BuffAlone2064::OnStart() { range = BuffAlone2011_3005Arg(*this, 0); }
void BuffAlone2064::ExcuteBuff(const BuffData&) {
  if (EnemiesWithin(m_Entity, range) == 0) ToSelf(m_Entity, 2065);
}

void BuffAlone2066::OnStart() { range = BuffAlone2011_3005Arg(*this, 0); }
void BuffAlone2066::ExcuteBuff(const BuffData&) {
  if (EnemiesWithin(m_Entity, range) == 0) ToSelf(m_Entity, 2067);
}

void BuffAlone2068::OnStart() { range = BuffAlone2011_3005Arg(*this, 0); }
void BuffAlone2068::ExcuteBuff(const BuffData&) {
  // Two enemies are the fewest that pass, since a count of 1 is not above 1.
  if (EnemiesWithin(m_Entity, range) > 1) ToSelf(m_Entity, 2065);
}

void BuffAlone2070::OnStart() {
  range = BuffAlone2011_3005Arg(*this, 0);
  buffdata = buff_data != nullptr ? buff_data->ArgsContent : std::string();
}

void BuffAlone2070::ExcuteBuff(const BuffData&) {
  if (m_Entity == nullptr || !m_Entity->m_EntityData) return;
  // The target is expected; without one there is no distance to reward.
  EntityBase* target = m_Entity->m_HatredTarget();
  if (target == nullptr) return;
  const float dis = Distance(m_Entity->position(), target->position());
  engine::Log::Info(fmt::format("BuffAlone2070 {} distance {}", buffdata, dis));
  // The negated test also leaves on a distance that is not a number. A distance of exactly 5 gives
  // nothing.
  if (!(dis > 5)) return;
  // Only the part beyond 5 counts: a distance of 7.25 gives the text "AttackValue% + 2.25".
  const std::string text = fmt::format("AttackValue% + {}", dis - 5);
  engine::Log::Info(fmt::format("BuffAlone2070 adds {}", text));
  m_Entity->m_EntityData->ExcuteAttributes(TableTool::GoodsData::GetGoodData(text));
}

void BuffAlone2072::ExcuteBuff(const BuffData&) {
  if (m_Entity == nullptr) return;
  const engine::Vector3 now = m_Entity->position();
  // The comparison is exact, so the smallest move counts as moving. The first firing compares with
  // the initial oldpos, later ones with the position stored by an earlier firing.
  if (now.x == oldpos.x && now.y == oldpos.y && now.z == oldpos.z && m_Entity->m_HatredTarget() != nullptr) {
    GameLogic::SendBuff(m_Entity, m_Entity, 2073, {});
    return;
  }
  // Reached after a move or without a target. In the branch above the position already equals
  // oldpos, so nothing needs storing there.
  oldpos = now;
}

void BuffAlone2083::ExcuteBuff(const BuffData&) {
  if (m_Entity == nullptr) return;
  EntityBase* target = m_Entity->m_HatredTarget();
  if (target == nullptr) return;
  // The limit is inclusive: a target at exactly 6 loses HP, one at 6.5 does not. The target
  // itself, not the holder, is passed as the first argument.
  if (Distance(m_Entity->position(), target->position()) <= 6) target->ChangeHP(target, -100);
}

// ---- The hero's skill ---------------------------------------------------------------------------

void BuffAlone2021::ExcuteEffectsMotify() {
  // The cast gives null both for a missing hero and for one that is not an EntityHero; either way
  // there is no slow.
  auto* hero = dynamic_cast<EntityHero*>(SkillHelper::Hero());
  if (hero == nullptr || !hero->GetCurHeroSkill(1150010)) return;
  TableTool::GoodsData::GoodData slow = TableTool::GoodsData::GetGoodData("AllSpeed% - 10");
  if (m_Entity != nullptr && m_Entity->m_EntityData) m_Entity->m_EntityData->ExcuteAttributes(slow);
  // The move comes last because ExcuteAttributes above still needs the contents of slow.
  attrList.push_back(std::move(slow));
}

// ---- Room-dependent HP ------------------------------------------------------------------------

bool BuffAlone3004::MapValue(int32_t chapter, int32_t level, float& value) {
  TableTool::ChapterLevels& levels = TableTool::StageTables::Instance().Levels();
  levels.Init();
  const std::vector<std::string>& list = levels.GetStageLevel_MapAttributes(chapter, level);
  // On false, value stays untouched, so a caller's offset keeps what it held before.
  if (list.empty()) return false;
  value = GetGoodDataFirst(list.front()).value;
  return true;
}

bool BuffAlone3004::CurrentMapValue(float& value) {
  ReleaseManager* release = GameLogic::Release();
  ReleaseModeManager* mode = release != nullptr ? release->ModeIfAny() : nullptr;
  // Without a release mode the lookup uses room 0.
  const int32_t level = mode != nullptr ? mode->GetCurrentRoomID() : 0;
  if (MapValue(GameLogic::BattleData().Level_CurrentStage(), level, value)) return true;
  // The level is expected to name its map value; without one nothing is
  // changed.
  if (!MapValueReported())
    SkillHelper::ReportBug("BuffAlone", "the current level has no map attribute for a room-dependent buff");
  MapValueReported() = true;
  return false;
}

void BuffAlone3004::OnStart() {
  // CreateBuff reads both offset and baseDamage, so it has to run after both are set. When no map
  // value is found it is not called and HP stays as it is.
  const bool found = CurrentMapValue(offset);
  baseDamage = BuffAlone2011_3005Arg(*this, 0);
  mEffects.clear();
  resetCount = 0;
  if (found) CreateBuff();
}

void BuffAlone3004::CreateBuff() {
  if (m_Entity == nullptr) return;
  // The map value is a surcharge on the row's number, rounded down: baseDamage 25 and offset 0.5
  // give 25 * 1.5 = 37.5, so 37, and the text becomes "HPRecover - 37" for the hero or "HPRecover
  // + 37" for another holder.
  const auto amount = static_cast<int64_t>(std::floor(baseDamage * (offset + 1)));
  const std::string text = (m_Entity->IsSelf() ? "HPRecover - " : "HPRecover + ") + std::to_string(amount);
  // The qualified name calls the base implementation directly, without virtual dispatch.
  BuffAloneBase::ExcuteBuff(GetGoodDataFirst(text));
}

void BuffAlone3005::InitEffects() {
  // The lookup stands first in the condition, so offset is filled in for other holders too,
  // although only the hero takes the loss.
  if (BuffAlone3004::CurrentMapValue(offset) && m_Entity != nullptr && m_Entity->IsSelf()) {
    const auto amount = static_cast<int64_t>(std::floor(BuffAlone2011_3005Arg(*this, 0) * (offset + 1)));
    ExcuteBuff(GetGoodDataFirst("HPRecover - " + std::to_string(amount)));
  }
  // The base step runs in every case, and after the loss has been applied.
  BuffAloneBase::InitEffects();
}
