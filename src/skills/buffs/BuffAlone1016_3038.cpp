/*
 * Runs buffs that depend on where others stand or on the state of the room, checking again at each
 * firing rather than following movement in between. The auras measure the distance to the hero's
 * side, send their buff and keep one marker entry per entity in effsDict. The life line looks for
 * the nearest enemy, then either moves its beam and applies drain and heal, or puts the beam away.
 * The beam can also end by itself, so its controller calls back into the buff, and that link must
 * be cut before the buff lets go of it.
 */
#include "skills/buffs/BuffAlone1016_3038.h"

#include <cmath>
#include <vector>

#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "battle/RoomGenerateBase.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBabyBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "entity_view/LifeLineCtrl.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Transform.h"
#include "skills/SkillHelper.h"
#include "tables/generated/Buff_alone.h"
#include "tables/generated/Fx_fx.h"
#include "tables/generated/LocalModels.h"

SKILLS_REGISTER_CLASS(BuffAlone3031);
SKILLS_REGISTER_CLASS(BuffAlone3032);
SKILLS_REGISTER_CLASS(BuffAlone3033);
SKILLS_REGISTER_CLASS(BuffAlone3038);
SKILLS_REGISTER_CLASS(BuffAlone3037);
SKILLS_REGISTER_CLASS(BuffAlone1016);
SKILLS_REGISTER_CLASS(BuffAlone10601);
SKILLS_REGISTER_CLASS(BuffAlone10602);
SKILLS_REGISTER_CLASS(BuffAlone10603);
SKILLS_REGISTER_CLASS(BuffAlone10604);
SKILLS_REGISTER_CLASS(BuffAlone10605);
SKILLS_REGISTER_CLASS(BuffAlone10606);
SKILLS_REGISTER_CLASS(BuffAlone10607);
SKILLS_REGISTER_CLASS(BuffAlone10608);
SKILLS_REGISTER_CLASS(BuffAlone10609);
SKILLS_REGISTER_CLASS(BuffAlone10610);

namespace {

constexpr const char* kLifeLine = "Effect/Attributes/LifeLine";

size_t ArgCount3031(const BuffAloneBase& b) { return b.buff_data != nullptr ? b.buff_data->Args.size() : 0; }
// Reading past the arguments, or without a row, yields 0.
float Arg3031(const BuffAloneBase& b, size_t i) { return i < ArgCount3031(b) ? b.buff_data->Args[i] : 0.0f; }

EntityBase* BuffAlone3031_1016Hero() {
  engine::GameObject* self = GameLogic::Self();
  return self != nullptr ? self->GetComponent<EntityBase>() : nullptr;
}

}  // namespace

// ---- Auras -----------------------------------------------------------------------------------

void BuffAlone3031::OnStart() {
  // With fewer than two arguments both fields keep their defaults, buff 0 and distance 3.
  if (ArgCount3031(*this) < 2) return;
  buffId = static_cast<int32_t>(Arg3031(*this, 0));
  // The distance loses its fraction: 3.7 becomes 3.
  distance = static_cast<int32_t>(Arg3031(*this, 1));
}

void BuffAlone3031::ExcuteBuff(const BuffData&) { AddValue(); }

void BuffAlone3031::AddValue() {
  EntityBase* hero = BuffAlone3031_1016Hero();
  if (hero == nullptr) return;
  if (hero->m_EntityData) {
    // A copy: a buff sent below may add or take away a pet.
    const std::vector<engine::Ref<EntityBase>> babies = hero->m_EntityData->mBabies;
    // A reference may be empty by now; the callee ignores null.
    for (const engine::Ref<EntityBase>& baby : babies) AddBuffAndEffectToEntity(baby.Get());
  }
  AddBuffAndEffectToEntity(hero);
}

void BuffAlone3031::AddBuffAndEffectToEntity(EntityBase* e) {
  if (e == nullptr || m_Entity == nullptr) return;
  const float d = engine::Vector3::Distance(e->position(), m_Entity->position());
  auto it = effsDict.find(e);
  // The limit itself is outside: with distance 3, an entity exactly 3 away gets nothing.
  if (d < static_cast<float>(distance)) {
    // This test has to come before the send. An entity that already carries the buff, from this
    // aura or elsewhere, gets no new marker, so sending first could suppress it.
    if (it == effsDict.end() && !e->getBuffType(buffId))
      effsDict[e] = engine::Ref<engine::GameObject>(AddBuffEffect(e));
    GameLogic::SendBuff(e, m_Entity, buffId, {});
    return;
  }
  // Out of range, the marker stays until the buff itself has run out. Erasing the entry then lets
  // a later approach create a fresh marker.
  if (it != effsDict.end() && !e->getBuffType(buffId)) {
    if (engine::GameObject* o = it->second.Get(); o != nullptr && o->activeSelf()) GameLogic::EffectCache(o);
    effsDict.erase(it);
  }
}

engine::GameObject* BuffAlone3031::AddBuffEffect(EntityBase* e) {
  auto* model = TableTool::LocalModelManager::Instance().Fx_fx();
  const TableTool::Fx_fx* fx = model != nullptr ? model->GetBeanById(effectId()) : nullptr;
  // The caller stores a null result too, as an empty reference, so a marker that could not be made
  // is not tried again while that entry stands.
  if (fx == nullptr) return nullptr;
  engine::GameObject* o = GameLogic::EffectGet(fx->Path);
  if (o == nullptr) return nullptr;
  BodyMaskBase* body = e->m_Body.Get();
  // Bodies have a node of their own for effects; an entity without a body carries the marker on
  // its root transform.
  engine::Transform* node = body != nullptr ? body->EffectMask() : e->transform();
  o->transform()->SetParent(node, false);
  o->transform()->SetLocalPosition({0, 0, 0});
  o->transform()->SetLocalScale({1, 1, 1});
  effect = engine::Ref<engine::GameObject>(o);
  return o;
}

void BuffAlone3038::OnStart() {
  if (ArgCount3031(*this) > 1) {
    buffId = static_cast<int32_t>(Arg3031(*this, 0));
    distance = static_cast<int32_t>(Arg3031(*this, 1));
  }
  AddValue();
}

// The inherited ExcuteBuff reaches this override through the virtual call, so later firings leave
// the pets out as well.
void BuffAlone3038::AddValue() { AddBuffAndEffectToEntity(BuffAlone3031_1016Hero()); }

// ---- While the room is closed ----------------------------------------------------------------

void BuffAlone3037::OnStart() {
  if (ArgCount3031(*this) >= 1) buffId = static_cast<int32_t>(Arg3031(*this, 0));
  SendWhileClosed();
}

void BuffAlone3037::ExcuteBuff(const BuffData&) { SendWhileClosed(); }

void BuffAlone3037::SendWhileClosed() {
  RoomGenerateBase* rooms = GameLogic::RoomSequencer();
  // The room is asked anew at the start and at each firing, so the buff stops being sent once the
  // door may open.
  if (rooms == nullptr || m_Entity == nullptr || rooms->CanOpenDoorToBool()) return;
  GameLogic::SendBuff(m_Entity, m_Entity, buffId, {});
}

// ---- Life line -------------------------------------------------------------------------------

BuffAlone1016::~BuffAlone1016() {
  // A beam still out outlives the buff: it must not call back into it.
  if (line.Get() != nullptr && mLineCtrl != nullptr) mLineCtrl->mCacheEvent = nullptr;
}

void BuffAlone1016::OnStart() {
  range = Arg3031(*this, 0);
  // The row gives percentages: an argument of 20 becomes a ratio of 0.2.
  hprecoverratio = Arg3031(*this, 1) / 100.0f;
  attackratio = Arg3031(*this, 2) / 100.0f;
  // Null for a holder that is not a pet, which later makes the holder itself the one healed.
  m_EntityBaby = dynamic_cast<EntityBabyBase*>(m_Entity);
}

void BuffAlone1016::ExcuteBuff(const BuffData&) {
  EntityManager* m = SkillHelper::Registry();
  EntityBase* enemy = m != nullptr && m_Entity != nullptr ? m->GetNearEntity(*m_Entity, range, false, false) : nullptr;
  if (enemy != nullptr)
    CreateLine(enemy);
  else
    RemoveLine();
}

void BuffAlone1016::CreateLine(EntityBase* enemy) {
  // A beam still out is reused and only pointed at the new pair. A new one is fetched when the
  // reference is empty, and the old controller pointer is dropped first because it belonged to the
  // earlier beam.
  if (line.Get() == nullptr) {
    mLineCtrl = nullptr;
    if (engine::GameObject* o = GameLogic::EffectGet(kLifeLine)) {
      o->transform()->SetParent(GameNode::m_PoolParent() != nullptr ? GameNode::m_PoolParent()->transform() : nullptr,
                                false);
      line = engine::Ref<engine::GameObject>(o);
      mLineCtrl = o->GetComponent<LifeLineCtrl>();
      if (mLineCtrl != nullptr) mLineCtrl->mCacheEvent = [this] { CacheEvent(); };
    }
  }
  if (mLineCtrl != nullptr) mLineCtrl->UpdateEntity(m_Entity, enemy);
  const EntityAttributeBase* attrs =
      buff_data != nullptr && m_Entity->m_EntityData ? m_Entity->m_EntityData->attribute.get() : nullptr;
  if (attrs == nullptr) return;
  // Rounding up keeps a small positive share from vanishing: attack 101 at ratio 0.5 gives 50.5,
  // so hit is 51 and the enemy receives -51.
  hit = static_cast<int32_t>(std::ceil(attackratio * static_cast<float>(attrs->AttackValue.ValueCount())));
  if (enemy->m_EntityData) enemy->m_EntityData->ExcuteBuffs(m_Entity, _BuffID, buff_data->Attribute, -hit);
  EntityBase* healed = m_EntityBaby != nullptr ? m_EntityBaby->GetParent() : m_Entity;
  // The drain has already been applied here, so a pet without a parent still hurts the enemy but
  // heals nobody.
  if (healed == nullptr || !healed->m_EntityData || !healed->m_EntityData->attribute) return;
  // The heal is a share of the healed entity's own base HP, not of the damage dealt: 1010 at ratio
  // 0.02 gives 20.2, rounded up to 21.
  hprecover = static_cast<int32_t>(
      std::ceil(hprecoverratio * static_cast<float>(healed->m_EntityData->attribute->GetHPBase())));
  healed->m_EntityData->ExcuteBuffs(m_Entity, _BuffID, buff_data->Attribute, static_cast<float>(hprecover));
}

void BuffAlone1016::RemoveLine() {
  engine::GameObject* o = line.Get();
  if (o == nullptr) return;
  LifeLineCtrl* ctrl = mLineCtrl;
  GameLogic::EffectCache(o);
  line = {};
  mLineCtrl = nullptr;
  if (ctrl != nullptr) {
    // The callback goes before Cache() so that putting the beam away cannot call back into this
    // buff. The local copy is needed because the field has just been emptied.
    ctrl->mCacheEvent = nullptr;
    ctrl->Cache();
  }
}

// Runs when the beam is put away from its own side. It only forgets the beam and hands nothing
// back, and the next firing with an enemy in range fetches another.
void BuffAlone1016::CacheEvent() {
  line = {};
  mLineCtrl = nullptr;
}
