/*
 * Reacts to events of an entity, such as a volley, a kill, a hit or an active skill, with shields,
 * heals, goods, changed damage or further buffs. OnStart copies the numbers from the row and adds
 * a handler to the entity's event; OnRemove takes the same handler off, and the destructors repeat
 * that step. BuffAlone3027, which BuffAlone3026 sends to its holder, differs in listening on the
 * hero and not on its own holder. Handlers on OnHittedWithData receive the hit by value and pass
 * on their result by returning it.
 */
#include "skills/buffs/BuffAlone2069_3027.h"

#include <cmath>
#include <string>
#include <vector>

#include "battle/DamageTrackerMgr.h"
#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityAction.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "tables/generated/Buff_alone.h"
#include "tables/generated/Fx_fx.h"
#include "tables/generated/LocalModels.h"

SKILLS_REGISTER_CLASS(BuffAlone2069);
SKILLS_REGISTER_CLASS(BuffAlone2081);
SKILLS_REGISTER_CLASS(BuffAlone2088);
SKILLS_REGISTER_CLASS(BuffAlone2089);
SKILLS_REGISTER_CLASS(BuffAlone3015);
SKILLS_REGISTER_CLASS(BuffAlone3016);
SKILLS_REGISTER_CLASS(BuffAlone3018);
SKILLS_REGISTER_CLASS(BuffAlone3020);
SKILLS_REGISTER_CLASS(BuffAlone3022);
SKILLS_REGISTER_CLASS(BuffAlone3025);
SKILLS_REGISTER_CLASS(BuffAlone3026);
SKILLS_REGISTER_CLASS(BuffAlone3027);

namespace {

constexpr int32_t kVolleyFollowUp = 3021;
constexpr int32_t kExtraGoods = 2017;
constexpr int32_t kTakeOver = 3027;
constexpr int32_t kSourceFollowUp = 2078;

EntityAction* Action(EntityBase* e) { return e != nullptr ? e->m_EntityAction.get() : nullptr; }

size_t ArgCount(const BuffAloneBase& b) { return b.buff_data != nullptr ? b.buff_data->Args.size() : 0; }
// Has no check of its own: the caller must first compare ArgCount with the index, which also rules
// out a missing row because ArgCount is then 0.
float BuffAlone2069_3027Arg(const BuffAloneBase& b, size_t i) { return b.buff_data->Args[i]; }

EntityBase* BuffAlone2069_3027Hero() {
  engine::GameObject* self = GameLogic::Self();
  return self != nullptr ? self->GetComponent<EntityBase>() : nullptr;
}

// The row's effect under that transform at a local height, unit scale.
engine::GameObject* RowEffect(const TableTool::Buff_alone* row, engine::Transform* parent, float height) {
  // Each missing piece (row, parent, table entry or object) ends in null, and the callers then
  // leave their effect empty, so a later CreateEffect call can try again.
  if (row == nullptr || parent == nullptr) return nullptr;
  auto* model = TableTool::LocalModelManager::Instance().Fx_fx();
  const TableTool::Fx_fx* fx = model != nullptr ? model->GetBeanById(row->FxId) : nullptr;
  if (fx == nullptr) return nullptr;
  engine::GameObject* o = GameLogic::EffectGet(fx->Path);
  if (o == nullptr) return nullptr;
  o->transform()->SetParent(parent, false);
  o->transform()->SetLocalPosition({0, height, 0});
  o->transform()->SetLocalScale({1, 1, 1});
  return o;
}

}  // namespace

// ---- Shield on the active skill --------------------------------------------------------------

BuffAlone3015::~BuffAlone3015() { OnRemove(); }

void BuffAlone3015::OnStart() {
  // Without an argument shildPercent keeps its initial value.
  if (ArgCount(*this) >= 1) shildPercent = BuffAlone2069_3027Arg(*this, 0);
  if (EntityAction* a = Action(m_Entity)) {
    // The handler carries a plain pointer to this buff, so it has to be off the event before the
    // buff is destroyed; that is why the destructor calls OnRemove.
    a->OnHeroSkillExcuted.Add({this, &BuffAlone3015::OnSkillExcuted});
    subscribed_ = true;
  }
}

void BuffAlone3015::OnRemove() {
  // Only a handler that was really added is taken off. OnRemove may run twice, once on removal and
  // once from the destructor, and the cleared flag turns the second run into nothing.
  if (subscribed_)
    if (EntityAction* a = Action(m_Entity)) a->OnHeroSkillExcuted.Remove({this, &BuffAlone3015::OnSkillExcuted});
  subscribed_ = false;
}

void BuffAlone3015::OnSkillExcuted() {
  if (m_Entity == nullptr || !m_Entity->m_EntityData) return;
  EntityData& d = *m_Entity->m_EntityData;
  // MaxHP is read at each skill use, so a changed maximum counts at once. With shildPercent 0.25
  // and MaxHP 1500 the shield grows by 375.
  d.ExcuteAttributes("AddShieldValue", static_cast<int64_t>(shildPercent * static_cast<float>(d.MaxHP)));
}

// ---- Heal on a volley ------------------------------------------------------------------------

BuffAlone3018::~BuffAlone3018() { OnRemove(); }

void BuffAlone3018::OnStart() {
  // The three numbers are taken together or not at all; a row with fewer leaves the initial values
  // in place.
  if (ArgCount(*this) > 2) {
    percent = BuffAlone2069_3027Arg(*this, 0);
    // The cast drops the fraction: 7.9 becomes 7.
    recover = static_cast<int32_t>(BuffAlone2069_3027Arg(*this, 1));
    frequence = BuffAlone2069_3027Arg(*this, 2);
  }
  if (EntityAction* a = Action(m_Entity)) {
    a->FireOnce.Add({this, &BuffAlone3018::OnAttack});
    subscribed_ = true;
  }
}

void BuffAlone3018::OnRemove() {
  if (subscribed_)
    if (EntityAction* a = Action(m_Entity)) a->FireOnce.Remove({this, &BuffAlone3018::OnAttack});
  subscribed_ = false;
}

void BuffAlone3018::OnAttack() {
  if (timer < frequence) return;
  // A failed roll leaves the timer alone, so the very next volley may roll again. Only a
  // successful one starts the wait anew.
  if (GameLogic::Random(0.0f, 1.0f) >= percent) return;
  if (m_Entity != nullptr && m_Entity->m_EntityData)
    m_Entity->m_EntityData->ExcuteAttributes("HPRecoverBase% + " + std::to_string(recover));
  timer = 0;
}

// ---- Follow-up buff on a volley --------------------------------------------------------------

BuffAlone3020::~BuffAlone3020() { OnRemove(); }

void BuffAlone3020::OnStart() {
  // Both numbers are needed; a row with a single one is ignored.
  if (ArgCount(*this) > 1) {
    percent = BuffAlone2069_3027Arg(*this, 0);
    frequence = BuffAlone2069_3027Arg(*this, 1);
  }
  if (EntityAction* a = Action(m_Entity)) {
    a->FireOnce.Add({this, &BuffAlone3020::OnAttack});
    subscribed_ = true;
  }
}

void BuffAlone3020::OnRemove() {
  if (subscribed_)
    if (EntityAction* a = Action(m_Entity)) a->FireOnce.Remove({this, &BuffAlone3020::OnAttack});
  subscribed_ = false;
}

void BuffAlone3020::OnAttack() {
  if (timer < frequence) return;
  if (GameLogic::Random(0.0f, 1.0f) < percent) GameLogic::SendBuff(m_Entity, m_Entity, kVolleyFollowUp, {});
  // In contrast to 3018, the wait restarts after a failed roll too, so there is one roll per
  // waiting time and not one per volley.
  timer = 0;
}

// ---- Goods on a kill -------------------------------------------------------------------------

BuffAlone3022::~BuffAlone3022() { OnRemove(); }

void BuffAlone3022::OnStart() {
  if (ArgCount(*this) > 1) {
    percent = BuffAlone2069_3027Arg(*this, 0);
    duration = BuffAlone2069_3027Arg(*this, 1);
  }
  if (m_Entity != nullptr) {
    m_Entity->OnMonsterDeadAction.Add({this, &BuffAlone3022::DeadAction});
    subscribed_ = true;
  }
}

void BuffAlone3022::OnRemove() {
  if (subscribed_ && m_Entity != nullptr) m_Entity->OnMonsterDeadAction.Remove({this, &BuffAlone3022::DeadAction});
  subscribed_ = false;
}

// The dead entity is not used: the goods appear at a random point of the room, not where the kill
// happened.
void BuffAlone3022::DeadAction(EntityBase*) {
  if (timer < duration) return;
  // This exit and the two below keep the timer, so a failed roll, a missing map or an empty point
  // list lets the next kill try again.
  if (GameLogic::Random(0.0f, 1.0f) >= percent) return;
  MapCreator* map = GameLogic::RoomMap();
  if (map == nullptr) return;
  const std::vector<engine::Vector3> points = map->GetRandomPointsInRectangle(1, 0, 0, 0, 0, 0, nullptr, nullptr);
  if (points.empty()) return;
  // CreateGoodExtra works with cells, so the point is first converted into one.
  const Cell cell = map->GetReverseRoomXYWithOutside(points[0]);
  map->CreateGoodExtra(kExtraGoods, cell.x, cell.y);
  timer = 0;
}

// ---- The hero hits harder ----------------------------------------------------------------------

BuffAlone3025::~BuffAlone3025() { OnRemove(); }

void BuffAlone3025::OnStart() {
  if (ArgCount(*this) >= 1) v = BuffAlone2069_3027Arg(*this, 0);
  if (EntityAction* a = Action(m_Entity)) {
    a->OnHittedWithData.Add({this, &BuffAlone3025::OnHittedWithData});
    subscribed_ = true;
  }
}

void BuffAlone3025::OnRemove() {
  if (subscribed_)
    if (EntityAction* a = Action(m_Entity)) a->OnHittedWithData.Remove({this, &BuffAlone3025::OnHittedWithData});
  subscribed_ = false;
}

HitStruct BuffAlone3025::OnHittedWithData(HitStruct hit) {
  EntityBase* source = hit.source.Get();
  // The null check matters for more than the pointer: with neither a source nor a hero the two
  // would compare equal, and the hit would be scaled.
  if (source != nullptr && source == BuffAlone2069_3027Hero())
    hit.real_hit = static_cast<int64_t>((v + 1.0f) * static_cast<float>(hit.real_hit));
  return hit;
}

void BuffAlone3025::CreateEffect() {
  // One look at most: a later call returns while effect is set.
  if (effect || m_Entity == nullptr) return;
  BodyMaskBase* body = m_Entity->m_Body.Get();
  if (engine::GameObject* o = RowEffect(buff_data, body != nullptr ? body->transform() : nullptr, 3.3f))
    effect = engine::Ref<engine::GameObject>(o);
}

// ---- Taking over a share of the hero's damage ---------------------------------------------------

void BuffAlone3026::OnStart() { GameLogic::SendBuff(m_Entity, m_Entity, kTakeOver, {}); }

// Sends 3027 again at each firing, besides the one sent at the start.
void BuffAlone3026::ExcuteBuff(const BuffData&) { GameLogic::SendBuff(m_Entity, m_Entity, kTakeOver, {}); }

BuffAlone3027::~BuffAlone3027() { Unsubscribe(); }

void BuffAlone3027::OnStart() {
  EntityBase* hero = BuffAlone2069_3027Hero();
  if (EntityAction* a = Action(hero)) {
    a->OnHittedWithData.Add({this, &BuffAlone3027::OnHittedWithData});
    // The hero is remembered so that Unsubscribe reaches the entity that was subscribed to, even
    // if the lookup gives another one by then. An empty hero_ means no subscription.
    hero_ = engine::Ref<EntityBase>(hero);
  }
}

void BuffAlone3027::OnRemove() { Unsubscribe(); }

void BuffAlone3027::Unsubscribe() {
  if (EntityAction* a = Action(hero_.Get())) a->OnHittedWithData.Remove({this, &BuffAlone3027::OnHittedWithData});
  // Emptying the reference makes a second call do nothing, as happens when the destructor follows
  // OnRemove.
  hero_ = engine::Ref<EntityBase>();
}

HitStruct BuffAlone3027::OnHittedWithData(HitStruct hit) {
  // Damage is negative here; zero and positive amounts pass unchanged.
  if (hit.real_hit >= 0) return hit;
  // The original amount is kept because real_hit is overwritten next. Taking the holder's share
  // from the reduced value would give 16 out of 100 instead of 20.
  const int64_t incoming = hit.real_hit;
  // A hit of -100 leaves -80 for the hero and sends -20 to the holder. Both casts cut towards
  // zero, so -7 becomes -5 and -1. The hero's part shrinks even when there is no holder to take
  // the rest.
  hit.real_hit = static_cast<int64_t>(0.8 * static_cast<double>(incoming));
  DamageTrackerMgr::Instance().SetDamageName("BuffAlone3027");
  if (m_Entity != nullptr)
    GameLogic::SendHit_Skill(m_Entity, static_cast<int64_t>(0.2 * static_cast<double>(incoming)));
  return hit;
}

void BuffAlone3027::CreateEffect() {
  // The look hangs on the hero's body, not on the holder's, since the hero is the one relieved.
  EntityBase* hero = BuffAlone2069_3027Hero();
  if (effect || hero == nullptr) return;
  BodyMaskBase* body = hero->m_Body.Get();
  if (engine::GameObject* o = RowEffect(buff_data, body != nullptr ? body->transform() : nullptr, 0))
    effect = engine::Ref<engine::GameObject>(o);
}

// ---- A buff to the source on a hit -------------------------------------------------------------

BuffAlone2069::~BuffAlone2069() { OnRemove(); }

void BuffAlone2069::OnStart() {
  if (ArgCount(*this) >= 1) index = BuffAlone2069_3027Arg(*this, 0);
  if (m_Entity != nullptr) {
    m_Entity->Event_Hit_Target.Add({this, &BuffAlone2069::OnHitTarget});
    subscribed_ = true;
  }
}

void BuffAlone2069::OnRemove() {
  if (subscribed_ && m_Entity != nullptr) m_Entity->Event_Hit_Target.Remove({this, &BuffAlone2069::OnHitTarget});
  subscribed_ = false;
}

void BuffAlone2069::OnHitTarget() {
  EntityBase* attacker = m_Entity != nullptr ? m_Entity->hit_Entity.Get() : nullptr;
  // The check on MaxHP keeps the division below from dividing by zero.
  if (attacker == nullptr || !attacker->m_EntityData || attacker->m_EntityData->MaxHP <= 0) return;
  const double share =
      static_cast<double>(attacker->m_EntityData->CurrentHP) / static_cast<double>(attacker->m_EntityData->MaxHP);
  // The share must be strictly above index: with index 0.5, 60 of 100 HP sends the buff and 50 of
  // 100 does not.
  if (share <= index) return;
  EntityBase* source = Source();
  // The buff's source is both receiver and sender, so the holder gets nothing here.
  GameLogic::SendBuff(source, source, kSourceFollowUp, {});
}

// ---- Buffs per kill --------------------------------------------------------------------------------

BuffAlone2081::~BuffAlone2081() { OnRemove(); }

void BuffAlone2081::OnStart() {
  if (m_Entity != nullptr) {
    m_Entity->OnMonsterDeadAction.Add({this, &BuffAlone2081::DeadAction});
    subscribed_ = true;
  }
}

void BuffAlone2081::OnRemove() {
  if (subscribed_ && m_Entity != nullptr) m_Entity->OnMonsterDeadAction.Remove({this, &BuffAlone2081::DeadAction});
  subscribed_ = false;
}

void BuffAlone2081::DeadAction(EntityBase* dead) {
  const std::vector<float> ids = args;  // a buff sent may change this one
  // The ids are stored as floats and cast back to integers. The holder receives each buff, with
  // the killed entity as its source.
  for (float id : ids) GameLogic::SendBuff(m_Entity, dead, static_cast<int32_t>(id), {});
  // Each kill moves the end 0.5 further, even with an empty id list; three kills add 1.5.
  endTime += 0.5f;
}
