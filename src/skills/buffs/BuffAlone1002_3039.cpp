/*
 * Gives small battle buffs their sound, amount scaling or body effects, with each override working
 * on the holder through m_Entity. The looks come in pairs: what a start puts on the body or its
 * bullet nodes, the removal takes off again, so both sides must change together. Effect objects
 * come from GameLogic::EffectGet and go back through EffectCache, and the two fxCache references
 * are what ties one call to the other.
 */
#include "skills/buffs/BuffAlone1002_3039.h"

#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entity_view/BodyMask.h"
#include "framework/data/SoundManager.h"
#include "platform/core/Transform.h"
#include "tables/generated/Buff_alone.h"
#include "tables/generated/Fx_fx.h"
#include "tables/generated/LocalModels.h"

SKILLS_REGISTER_CLASS(BuffAlone1002);
SKILLS_REGISTER_CLASS(BuffAlone1006);
SKILLS_REGISTER_CLASS(BuffAlone1008);
SKILLS_REGISTER_CLASS(BuffAlone1017);
SKILLS_REGISTER_CLASS(BuffAlone1047);
SKILLS_REGISTER_CLASS(BuffAlone2076);
SKILLS_REGISTER_CLASS(BuffAlone2087);
SKILLS_REGISTER_CLASS(BuffAlone2106);
SKILLS_REGISTER_CLASS(BuffAlone2110);
SKILLS_REGISTER_CLASS(BuffAlone3039);

namespace {

void PlayAt(const EntityBase* holder, int32_t soundId) {
  if (holder != nullptr && SoundManager::Instance != nullptr)
    SoundManager::Instance->PlayBattleSpecial(soundId, holder->position());
}

}  // namespace

void BuffAlone1002::OnResetBuffTime() { PlayAt(m_Entity, 5000012); }

// An amount of 20 with a first argument of 1.5 becomes 30; without arguments it passes through
// unchanged.
float BuffAlone1006::OnValue(float amount) { return args.empty() ? amount : amount * args[0]; }

void BuffAlone1008::OnStart() { PlayAt(m_Entity, 5000011); }

// ---- Ice look ---------------------------------------------------------------------------------

void BuffAlone1047::OnStart() {
  BodyMaskBase* body = m_Entity != nullptr ? m_Entity->m_Body.Get() : nullptr;
  if (body == nullptr) return;
  if (auto* mask = dynamic_cast<BodyMask*>(body))
    mask->AddIceElement();
  else
    body->AddElement(EElementType::eIce);
}

void BuffAlone1047::OnBuffUpdate(float /*delta*/) {
  BodyMaskBase* body = m_Entity != nullptr ? m_Entity->m_Body.Get() : nullptr;
  // The cast gives null for a missing body as well as for one of another kind, so one test covers
  // both.
  if (auto* mask = dynamic_cast<BodyMask*>(body)) mask->ForceSetBrightness();
}

void BuffAlone1047::OnRemove() {
  if (BodyMaskBase* body = m_Entity != nullptr ? m_Entity->m_Body.Get() : nullptr)
    body->RemoveElement(EElementType::eIce);
}

// ---- Effects on the bullet nodes ----------------------------------------------------------------

void BuffAlone2110::OnStart() { TryPlayFx(); }

void BuffAlone2110::OnRemove() { ClearFx(); }

void BuffAlone2110::TryPlayFx() {
  // Clearing first keeps a repeated call from losing track of effects still attached.
  ClearFx();
  BodyMaskBase* body = m_Entity != nullptr && m_Entity->IsAlive() ? m_Entity->m_Body.Get() : nullptr;
  // Both nodes are needed: a body with one bullet node gets no effect at all.
  if (body == nullptr || body->BulletList.size() < 2 || buff_data == nullptr) return;
  fxCache1 = AttachFX(buff_data->FxId, body->BulletList[0]);
  fxCache2 = AttachFX(buff_data->FxId, body->BulletList[1]);
}

engine::Ref<engine::GameObject> BuffAlone2110::AttachFX(int32_t fxId, engine::Transform* node) {
  auto* model = TableTool::LocalModelManager::Instance().Fx_fx();
  const TableTool::Fx_fx* fx = model != nullptr ? model->GetBeanById(fxId) : nullptr;
  if (fx == nullptr || node == nullptr) return {};
  engine::GameObject* o = GameLogic::EffectGet(fx->Path);
  if (o == nullptr) return {};
  o->transform()->SetParent(node, false);
  o->transform()->SetLocalPosition({0, 0, 0});
  o->transform()->SetRotation(engine::Quaternion());
  return engine::Ref<engine::GameObject>(o);
}

void BuffAlone2110::ClearFx() {
  for (engine::Ref<engine::GameObject>* cache : {&fxCache1, &fxCache2}) {
    // An object already inactive is not handed back, but its reference is dropped all the same, so
    // a second call finds nothing to return.
    if (engine::GameObject* o = cache->Get(); o != nullptr && o->activeSelf()) GameLogic::EffectCache(o);
    *cache = {};
  }
}
