/*
 * Keeps one static list of effect objects with the contact components found on them, and sends the
 * skill hits those components make. Add fills an entry and runs Init on each component; Remove
 * takes the entry out and runs DeInit; the room step either removes an object or hides it briefly
 * through its components' own sequences. A contact goes from OnTriggerEnter through the virtual
 * TriggerEnter to Attack, which works out the damage from the owner. Init has to come first,
 * because without an owner both contacts and attacks return early.
 */
#include "skills/effects/SkillAloneAttrGoodBase.h"

#include <cmath>

#include "battle/DamageTrackerMgr.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Sequence.h"
#include "skills/SkillHelper.h"
#include "tables/generated/LocalModels.h"
#include "tables/generated/Weapon_weapon.h"

namespace {

// Also used when the owner's weapon has no row in the weapon table.
constexpr int32_t kNoWeaponAttack = 20;
constexpr float kBlinkSeconds = 0.2f;

}  // namespace

std::vector<SkillAloneAttrGoodBase::EffectClass>& SkillAloneAttrGoodBase::mList() {
  static std::vector<EffectClass> registry;  // in registration order
  return registry;
}

// Linear search by object identity. It does not test its argument for null, so Add and Remove do
// that themselves.
std::vector<SkillAloneAttrGoodBase::EffectClass>::iterator SkillAloneAttrGoodBase::Find(engine::GameObject* object) {
  std::vector<EffectClass>& all = mList();
  for (auto it = all.begin(); it != all.end(); ++it)
    if (it->o.Get() == object) return it;
  return all.end();
}

std::optional<std::vector<SkillAloneAttrGoodBase*>> SkillAloneAttrGoodBase::Add(EntityBase* owner,
                                                                                engine::GameObject* object,
                                                                                bool bGotoRoomDeInit,
                                                                                std::vector<float> args) {
  if (object == nullptr || Find(object) != mList().end()) return std::nullopt;
  EffectClass entry;
  entry.o = engine::Ref<engine::GameObject>(object);
  entry.bGotoRoomDeInit = bGotoRoomDeInit;
  const std::vector<SkillAloneAttrGoodBase*> parts = object->GetComponentsInChildren<SkillAloneAttrGoodBase>(true);
  for (SkillAloneAttrGoodBase* c : parts) entry.list.emplace_back(c);
  // Init takes its arguments by value, so each component keeps its own copy. The entry joins the
  // list only afterwards, so a Remove called from an OnInit finds nothing and returns false.
  for (SkillAloneAttrGoodBase* c : parts) c->Init(owner, args);
  mList().push_back(std::move(entry));
  return parts;
}

bool SkillAloneAttrGoodBase::Remove(engine::GameObject* object) {
  auto it = Find(object);
  if (object == nullptr || it == mList().end()) return false;
  // Copied because the erase below invalidates the iterator. Erasing before the DeInit calls means
  // that a Remove of the same object from an OnDeInit returns false instead of tearing it down
  // twice.
  const EffectClass entry = *it;
  mList().erase(it);
  for (const auto& c : entry.list)
    if (SkillAloneAttrGoodBase* part = c.Get()) part->DeInit();
  return true;
}

void SkillAloneAttrGoodBase::OnGotoNextRoom() {
  std::vector<engine::Ref<engine::GameObject>> mRemoveList;
  // The loop walks a copy and only collects the objects that must go; they are removed after it,
  // so no erase happens under the iteration.
  const std::vector<EffectClass> all = mList();
  for (const EffectClass& entry : all) {
    if (entry.bGotoRoomDeInit) {
      mRemoveList.push_back(entry.o);
      continue;
    }
    for (const auto& c : entry.list)
      if (SkillAloneAttrGoodBase* part = c.Get()) part->OntoNextRoom();
  }
  for (const engine::Ref<engine::GameObject>& o : mRemoveList) {
    // The components are torn down and the entry is gone before the pool gets the object back.
    Remove(o.Get());
    GameLogic::EffectCache(o.Get());
  }
}

void SkillAloneAttrGoodBase::InitData() { mList().clear(); }

void SkillAloneAttrGoodBase::DeInitData() {
  const std::vector<EffectClass> all = mList();
  // Emptied before the hand-back, so a Remove reached from there finds no entry.
  mList().clear();
  for (const EffectClass& entry : all)
    if (entry.o) GameLogic::EffectCache(entry.o.Get());
}

void SkillAloneAttrGoodBase::Init(EntityBase* owner, std::vector<float> arguments) {
  m_Entity = engine::Ref<EntityBase>(owner);
  args = std::move(arguments);
  particles = gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true);
  meshes = gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true);
  for (engine::MeshRenderer* m : meshes) m->SetSortingLayerName("Hit");
  // Runs last, so a subclass's OnInit can already use the owner, the arguments and the collected
  // renderers.
  OnInit();
}

void SkillAloneAttrGoodBase::DeInit() {
  KillSequence();
  OnDeInit();
}

void SkillAloneAttrGoodBase::KillSequence() {
  if (seq) seq->Kill();
  seq = nullptr;
}

void SkillAloneAttrGoodBase::OntoNextRoom() {
  // Drops a blink still running. If rooms change again after 0.15 s, the old callback would show
  // the object 0.05 s later instead of after the full 0.2 s.
  KillSequence();
  gameObject()->SetActive(false);
  // The callback holds a reference to the object rather than to this component, and does nothing
  // if the object is gone by then.
  engine::Ref<engine::GameObject> self(gameObject());
  seq = engine::Tweens::NewSequence();
  seq->AppendInterval(kBlinkSeconds);
  seq->AppendCallback([self] {
    if (engine::GameObject* o = self.Get()) o->SetActive(true);
  });
  for (engine::ParticleSystem* p : particles) p->Clear();
}

void SkillAloneAttrGoodBase::OnTriggerEnter(engine::Collider* other) {
  engine::GameObject* o = other != nullptr ? other->gameObject() : nullptr;
  // Only colliders on the "Player" layer count. The collider may sit on a child, so the entity is
  // looked up from it, and the team test then drops the owner's own side.
  if (o == nullptr || o->layer() != engine::LayerMask::NameToLayer("Player")) return;
  EntityBase* e = SkillHelper::GetEntityByChild(o);
  EntityBase* owner = m_Entity.Get();
  if (e == nullptr || owner == nullptr || GameLogic::IsSameTeam(owner->gameObject(), e->gameObject())) return;
  TriggerEnter(e);
}

void SkillAloneAttrGoodBase::Attack(EntityBase* target, float hitratio) {
  Attack(target, hitratio, "SkillAloneAttrGoodBase");
}

void SkillAloneAttrGoodBase::Attack(EntityBase* target, float hitratio, const char* name) {
  EntityBase* owner = m_Entity.Get();
  if (target == nullptr || owner == nullptr || !owner->m_EntityData) return;
  int32_t extra = kNoWeaponAttack;
  if (owner->m_Weapon) {
    auto* model = TableTool::LocalModelManager::Instance().Weapon_weapon();
    const TableTool::Weapon_weapon* row = model != nullptr ? model->GetBeanById(owner->m_Weapon->m_WeaponID) : nullptr;
    extra = row != nullptr ? row->Attack : kNoWeaponAttack;
  }
  const float attack = static_cast<float>(owner->m_EntityData->GetAttack(extra));
  // The label is set right before the hit, so it is in place when the hit is sent.
  DamageTrackerMgr::Instance().SetDamageName(name);
  // The minus sign makes it a loss of health. An attack of 150 at ratio 0.25 gives -37.5, which
  // truncates to -37; rounding down would give -38.
  GameLogic::SendHit_Skill(target, static_cast<int64_t>(std::trunc(-(attack * hitratio))));
}

// Only the first argument counts: {0.5, 3} hits at 0.5, and an empty list hits at 1.
void SkillAloneAttrGoodBase::AttackByArg(EntityBase* target) { Attack(target, args.empty() ? 1.0f : args.front()); }
