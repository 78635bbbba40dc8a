/*
 * Spreads buffs, attribute changes or a bullet from the holder to entities picked by distance and
 * side. Most classes read their range from the row in OnStart and use it at each ExcuteBuff, so
 * the start has to come before the first firing. The shared helpers do the search, the filtering
 * and the sending, and the classes mainly supply ids, thresholds and filters. GameLogic::Freeze is
 * run-wide state: some starts set it, another adds to it.
 */
#include "skills/buffs/BuffAlone1009_2061.h"

#include <fmt/format.h>

#include <string>

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "framework/util/Utils.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "save/LocalSave.h"
#include "skills/SkillHelper.h"
#include "tables/generated/Buff_alone.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

SKILLS_REGISTER_CLASS(BuffAlone1009);
SKILLS_REGISTER_CLASS(BuffAlone1011);
SKILLS_REGISTER_CLASS(BuffAlone1013);
SKILLS_REGISTER_CLASS(BuffAlone1039);
SKILLS_REGISTER_CLASS(BuffAlone2013);
SKILLS_REGISTER_CLASS(BuffAlone2015);
SKILLS_REGISTER_CLASS(BuffAlone2017);
SKILLS_REGISTER_CLASS(BuffAlone2032);
SKILLS_REGISTER_CLASS(BuffAlone2038);
SKILLS_REGISTER_CLASS(BuffAlone2041);
SKILLS_REGISTER_CLASS(BuffAlone2042);
SKILLS_REGISTER_CLASS(BuffAlone2047);
SKILLS_REGISTER_CLASS(BuffAlone2056);
SKILLS_REGISTER_CLASS(BuffAlone2061);
SKILLS_REGISTER_CLASS(BuffAlone1015);

namespace {

// Serves the buffs that take no range from their row: the hurt-count pair and the experience pair.
constexpr float kFixedRadius = 25;

// A missing row or a short argument list reads as 0 instead of reaching past the end, so such a
// buff runs with range 0 or odds 0.
float Arg(const BuffAloneBase& b, size_t i) {
  return b.buff_data != nullptr && i < b.buff_data->Args.size() ? b.buff_data->Args[i] : 0.0f;
}

// The living entities around the holder, on its side or the other. A copy:
// the buffs sent while walking it may start with a search of their own,
// which refills the registry's shared list.
std::vector<EntityBase*> Around(EntityBase* holder, float range, bool sameteam) {
  EntityManager* m = SkillHelper::Registry();
  if (holder == nullptr || m == nullptr) return {};
  return m->GetRoundSelfEntities(*holder, range, sameteam);
}

void SendAll(EntityBase* holder, float range, int32_t buffId) {
  for (EntityBase* e : Around(holder, range, false)) GameLogic::SendBuff(e, holder, buffId, {});
}

// Whether the entity carries any of the buffs.
bool HasAny(const EntityBase* e, std::initializer_list<int32_t> ids) {
  for (int32_t id : ids)
    if (e->getBuffType(id)) return true;
  return false;
}

// The run's freeze counter: the saved one when a run is resumed, else 0.
void StartFreeze() {
  const bool resuming = LocalSave::HasInstance() && LocalSave::Instance().BattleIn_GetIn();
  // This sets the counter outright, while the start of BuffAlone2056 adds one to it.
  GameLogic::Freeze = resuming ? LocalSave::Instance().GetFreeze() : 0;
}

// The comparison is strict and takes each count by itself. With above at 5, six hurts from either
// buff are enough, while four from each are not, since the two are never summed. The log flag
// changes only the output, not who gets the buff.
void SendToHurt(EntityBase* holder, int32_t above, bool log) {
  for (EntityBase* e : Around(holder, kFixedRadius, false)) {
    const int32_t a = e->getBuffHurtCount(2019);
    const int32_t b = e->getBuffHurtCount(2020);
    if (log) {
      engine::Log::Info(fmt::format("ExcuteBuff2019 {}", a));
      engine::Log::Info(fmt::format("ExcuteBuff2020 {}", b));
    }
    if (a > above || b > above) GameLogic::SendBuff(e, holder, 2055, {});
  }
}

void RaiseAll(EntityBase* holder, const char* attribute) {
  // The change goes straight into the data of each enemy found, not through a buff, so every
  // firing adds its own step.
  for (EntityBase* e : Around(holder, kFixedRadius, false))
    if (e->m_EntityData) e->m_EntityData->ExcuteAttributes(std::string_view(attribute));
}

}  // namespace

// ---- To every other-side entity ----------------------------------------------------------------

void BuffAlone1009::OnStart() { range = Arg(*this, 0); }
void BuffAlone1009::ExcuteBuff(const BuffData&) { SendAll(m_Entity, range, 1010); }
void BuffAlone1011::OnStart() { range = Arg(*this, 0); }
void BuffAlone1011::ExcuteBuff(const BuffData&) { SendAll(m_Entity, range, 1012); }
void BuffAlone1013::OnStart() { range = Arg(*this, 0); }
void BuffAlone1013::ExcuteBuff(const BuffData&) { SendAll(m_Entity, range, 1014); }
void BuffAlone1039::OnStart() { range = Arg(*this, 0); }
void BuffAlone1039::ExcuteBuff(const BuffData&) { SendAll(m_Entity, range, 1040); }
void BuffAlone2013::OnStart() { range = Arg(*this, 0); }
void BuffAlone2013::ExcuteBuff(const BuffData&) { SendAll(m_Entity, range, 2014); }

// ---- To marked other-side entities -------------------------------------------------------------

void BuffAlone2015::OnStart() { range = Arg(*this, 0); }

// One mark is enough, and an entity with several still gets a single buff 2016 per firing. The
// list accepts two marks more than that of BuffAlone2017.
void BuffAlone2015::ExcuteBuff(const BuffData&) {
  for (EntityBase* e : Around(m_Entity, range, false))
    if (HasAny(e, {2012, 2011, 2163, 2164})) GameLogic::SendBuff(e, m_Entity, 2016, {});
}

void BuffAlone2017::OnStart() { range = Arg(*this, 0); }

void BuffAlone2017::ExcuteBuff(const BuffData&) {
  for (EntityBase* e : Around(m_Entity, range, false))
    if (HasAny(e, {2012, 2011})) GameLogic::SendBuff(e, m_Entity, 2018, {});
}

void BuffAlone2041::OnStart() { StartFreeze(); }
// Above 7 means that the eighth hurt is the first to count; BuffAlone2042 starts at the sixth.
void BuffAlone2041::ExcuteBuff(const BuffData&) { SendToHurt(m_Entity, 7, false); }
void BuffAlone2042::OnStart() { StartFreeze(); }
void BuffAlone2042::ExcuteBuff(const BuffData&) { SendToHurt(m_Entity, 5, true); }

// ---- Attributes --------------------------------------------------------------------------------

void BuffAlone2032::ExcuteBuff(const BuffData&) { RaiseAll(m_Entity, "MonsterExp% + 5"); }
void BuffAlone2038::ExcuteBuff(const BuffData&) { RaiseAll(m_Entity, "MonsterExp% + 8"); }

// ---- One at random -----------------------------------------------------------------------------

void BuffAlone2047::OnStart() {
  range = Arg(*this, 0);
  // The second argument is a chance from 0 to 1, compared directly with the draw.
  odds = Arg(*this, 1);
}

void BuffAlone2047::ExcuteBuff(const BuffData&) {
  const std::vector<EntityBase*> list = Around(m_Entity, range, false);
  if (list.empty()) return;
  // One roll decides for the whole firing, not one per entity, and it is made only when somebody
  // is in range. With odds of 0.3 a draw of 0.25 goes on and 0.31 stops.
  if (GameLogic::Random(0.0f, 1.0f) > odds) return;
  // The integer draw excludes its maximum: drawing up to the count gives
  // every entity of the list its chance, the last one included.
  const int32_t count = static_cast<int32_t>(list.size());
  // A lone entity is taken without a second draw.
  const int32_t index = count == 1 ? 0 : GameLogic::Random(0, count);
  GameLogic::SendBuff(list[static_cast<size_t>(index)], m_Entity, 2048, {});
}

// ---- The holder's side -------------------------------------------------------------------------

void BuffAlone2056::OnStart() {
  if (m_Entity == nullptr) return;
  std::vector<EntityBase*> list = Around(m_Entity, Arg(*this, 0), true);
  // Adding the holder by hand serves it even when nobody of its side is in range.
  list.push_back(m_Entity);
  // The buff goes out in the name of the holder's hatred target; the other senders here name the
  // holder as the source.
  EntityBase* source = m_Entity->m_HatredTarget();
  for (EntityBase* e : list) GameLogic::SendBuff(e, source, 2057, {});
  // The counter rises by one per start, however many entities received the buff.
  GameLogic::Freeze += 1;
}

void BuffAlone2061::OnStart() { range = Arg(*this, 0); }

void BuffAlone2061::ExcuteBuff(const BuffData&) {
  if (m_Entity == nullptr) return;
  // The id is stored among float arguments and cut to an integer, so 2057.0 gives 2057. It is read
  // at each firing, unlike the range, which is kept from the start.
  const int32_t id = static_cast<int32_t>(Arg(*this, 2));
  std::vector<EntityBase*> list = Around(m_Entity, range, true);
  list.push_back(m_Entity);
  for (EntityBase* e : list) GameLogic::SendBuff(e, m_Entity, id, {});
}

// ---- A bullet at the nearest enemy -------------------------------------------------------------

void BuffAlone1015::OnStart() { range = Arg(*this, 0); }

void BuffAlone1015::ExcuteBuff(const BuffData&) {
  EntityManager* m = SkillHelper::Registry();
  if (m_Entity == nullptr || m == nullptr) return;
  EntityBase* enemy = m->GetNearEntity(*m_Entity, range, false, false);
  // The search comes before the bullet is created, so a firing with no enemy in range takes none
  // from the pool.
  if (enemy == nullptr) return;
  const engine::Vector3 from = m_Entity->position();
  // The bullet starts one unit above the holder's position.
  BulletBase* bullet =
      BulletPools::Bullet().CreateBulletInternal(m_Entity, 3002, from + engine::Vector3(0, 1, 0), 0, false, false);
  if (bullet == nullptr) return;
  const engine::Vector3 to = enemy->position();
  // Only the ground plane counts: from (2, 0, 3) to (5, 0, 7) the angle is taken from 3 and 4, and
  // a height difference does not tilt the bullet.
  const float heading = Zek::Util::Utils::getAngle(to.x - from.x, to.z - from.z);
  bullet->transform()->SetEulerAngles({0, heading, 0});
  bullet->SetTarget(enemy, 1);
}
