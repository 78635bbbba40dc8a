/*
 * Implements the shared base of the map goods and several concrete traps, floors and pickups.
 * Physics contacts arrive at OnTriggerEnter and OnTriggerExit and are passed on as
 * ChildTriggerEnter and ChildTriggetExit, where HeroOf filters out whatever is not the hero.
 * Effects on him go through the replaceable Rules from Get() or directly through GameLogic, while
 * timed behaviour advances in UpdateProcess. Rules and the bomb's two hooks are static, so a
 * replacement affects every goods until the reset entry restores the defaults.
 */
#include "maps/GoodsBase.h"

#include "maps/LayerManager.h"

#include "battle/DamageTrackerMgr.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "entities/EntityType.h"
#include "framework/data/GameConfig.h"
#include "framework/data/MapGoodData.h"
#include "framework/driver/Updater.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/res/ComponentTypes.h"

namespace {
std::vector<EntityBase*> RoundOthers(EntityBase& hero, float range) {
  ReleaseManager* release = GameLogic::Release();
  // Without a release manager the list is empty, so a bomb hits nobody but still goes.
  if (release == nullptr) return {};
  return release->Entity().GetRoundSelfEntities(hero, range, false);
}

const engine::ResetRegistry::Entry kGoodsBaseReset("maps.GoodsBase", [] {
  GoodsBase::Reset();
  Goods2018::SkillHit() = [](EntityBase* target, int64_t hp) { GameLogic::SendHit_Skill(target, hp); };
  Goods2018::Around() = &RoundOthers;
});

const bool kGoodsBaseRegistered = [] {
  engine::ComponentTypes::Register<Goods1003>("Goods1003");
  engine::ComponentTypes::Register<Goods1004>("Goods1004");
  engine::ComponentTypes::Register<Goods1005>("Goods1005");
  engine::ComponentTypes::Register<Goods1005EffectCtrl>("Goods1005EffectCtrl");
  engine::ComponentTypes::Register<Goods2018>("Goods2018");
  engine::ComponentTypes::Register<Goods1002>("Goods1002");
  engine::ComponentTypes::Register<Goods1104>("Goods1104");
  engine::ComponentTypes::Register<Goods2017>("Goods2017");
  engine::ComponentTypes::Register<Goods1101>("Goods1101");
  return true;
}();
}  // namespace

GoodsBase::Rules GoodsBase::Rules::Defaults() {
  Rules r;
  // Null while there is no self object, so callers check the hero before using him. The entity
  // rules below dereference their argument unchecked.
  r.Hero = [] {
    engine::GameObject* self = GameLogic::Self();
    return self != nullptr ? self->GetComponent<EntityBase>() : nullptr;
  };
  r.CanTrapHit = [](EntityBase* e) { return e->m_EntityData != nullptr && e->m_EntityData->GetCanTrapHit(); };
  r.Alive = [](EntityBase* e) { return !e->GetIsDead(); };
  r.Flying = [](EntityBase* e) { return e->GetFlying(); };
  r.TrapHit = [](EntityBase* e, int64_t hp) { GameLogic::SendHit_Trap(e, hp); };
  r.TrapDamage = [] { return GameConfig::MapGood().GetTrapHit(); };
  r.Now = [] { return Zek::Util::Updater::AliveTime(); };
  r.Frame = [] { return engine::Time::frameCount(); };
  return r;
}

GoodsBase::Rules& GoodsBase::Get() {
  (void)kGoodsBaseRegistered;
  static Rules rules = Rules::Defaults();
  return rules;
}

EntityBase* GoodsBase::HeroOf(engine::GameObject* o) {
  EntityBase* hero = Get().Hero();
  if (hero == nullptr || o == nullptr) return nullptr;
  // The hero's pickup magnet and collector reach far beyond its body: they
  // are not the hero standing on a goods.
  if (o->layer() == LayerManager::PlayerAbsorb() || o->layer() == LayerManager::PlayerAbsorbImme()) return nullptr;
  // Climbs from the touched object to its root, so a collider several levels below the hero still
  // counts as him.
  for (engine::Transform* t = o->transform(); t != nullptr; t = t->parent())
    if (t->gameObject() == hero->gameObject()) return hero;
  return nullptr;
}

void GoodsBase::OnTriggerEnter(engine::Collider* other) {
  if (other != nullptr) ChildTriggerEnter(other->gameObject());
}

void GoodsBase::OnTriggerExit(engine::Collider* other) {
  if (other != nullptr) ChildTriggetExit(other->gameObject());
}

// ---- 1004 ---------------------------------------------------------------------------------------

void SpikeRule::Report(engine::GameObject* other) {
  EntityBase* hero = GoodsBase::HeroOf(other);
  GoodsBase::Rules& r = GoodsBase::Get();
  if (hero == nullptr || r.Flying(hero) || !r.Alive(hero) || !r.CanTrapHit(hero)) return;
  const float now = r.Now();
  // Either condition lets a hit through. After a hit at 10.0 a report at 10.5 is refused and one
  // at 11.0 passes; but if the goods last stepped in frame 100, a report in frame 102 hits
  // whatever the time. The start value of -1000 lets the first report through at once.
  if (now - lastHitTime >= 1.0f || r.Frame() - lastStepFrame >= 2) {
    lastHitTime = now;
    r.TrapHit(hero, -r.TrapDamage());
  }
}

// ---- 1003 ---------------------------------------------------------------------------------------

void Goods1003::UpdateProcess() { Cycle(Zek::Util::Updater::delta()); }

void Goods1003::Cycle(float dt) {
  // This clock also runs while the trap is up, so rises are 4 s apart: up at 4, down at about 6,
  // up again at 8.
  currenttime += dt;
  if (currenttime >= delaytime) {
    // Subtracting keeps the overshoot: 4.02 leaves 0.02, so late steps do not add up to a drift.
    currenttime -= delaytime;
    state = 1;
    OnUp();
  } else if (state == 1) {
    firecurrenttime += dt;
    if (firecurrenttime >= firetime) {
      firecurrenttime = 0;
      state = 0;
      OnDown();
    }
  }
}

void Goods1003::OnUp() {
  if (auto* box = gameObject()->GetComponentInChildren<engine::BoxCollider>()) {
    engine::Vector3 c = box->center();
    box->SetCenter({c.x, c.y, 0});
  }
  GameLogic::MapEffectGet("Effect/Goods/Goods1003");
}

void Goods1003::OnDown() {
  // The box stays enabled and is put out of reach 10000 along z; OnUp brings it back to z 0. Both
  // keep x and y.
  if (auto* box = gameObject()->GetComponentInChildren<engine::BoxCollider>()) {
    engine::Vector3 c = box->center();
    box->SetCenter({c.x, c.y, 10000});
  }
}

void Goods1003::ChildTriggerEnter(engine::GameObject* other) {
  // A fixed 20, unlike the spikes, which ask for the room's trap damage.
  if (EntityBase* hero = HeroOf(other)) Get().TrapHit(hero, -20);
}

// ---- 1005 ---------------------------------------------------------------------------------------

void Goods1005::Awake() {
  engine::Transform* child = transform()->Find("Goods1005");
  if (child == nullptr) return;
  effect = child->gameObject()->GetComponent<Goods1005EffectCtrl>();
  // Added only when the child has none, so it never carries two controllers. Without the child,
  // effect stays null.
  if (effect == nullptr) effect = child->gameObject()->AddComponent<Goods1005EffectCtrl>();
}

void Goods1005EffectCtrl::UpdateProcess() { transform()->Rotate({0, kDegreesPerStep, 0}); }

void Goods1005EffectCtrl::OnTriggerEnter(engine::Collider* other) {
  // Stricter than HeroOf alone: parts of the hero on other layers do not count.
  if (other == nullptr || other->gameObject()->layer() != LayerManager::Player()) return;
  if (EntityBase* hero = GoodsBase::HeroOf(other->gameObject())) GoodsBase::Get().TrapHit(hero, -20);
}

// ---- 2018 ---------------------------------------------------------------------------------------

std::function<void(EntityBase*, int64_t)>& Goods2018::SkillHit() {
  static std::function<void(EntityBase*, int64_t)> hit = [](EntityBase* target, int64_t hp) {
    GameLogic::SendHit_Skill(target, hp);
  };
  return hit;
}

std::function<std::vector<EntityBase*>(EntityBase&, float)>& Goods2018::Around() {
  static std::function<std::vector<EntityBase*>(EntityBase&, float)> around = &RoundOthers;
  return around;
}

void Goods2018::ChildTriggerEnter(engine::GameObject* other) {
  EntityBase* hero = HeroOf(other);
  if (hero == nullptr) return;
  GameLogic::PlayEffect(6310004, hero->position());
  if (hero->m_EntityData != nullptr && hero->m_EntityData->attribute != nullptr) {
    const int64_t maxHP = hero->m_EntityData->MaxHP;
    // Both values are read once, before any hit lands. With 1000 maximum HP and an attack of 150,
    // a soldier takes -1000 and a boss 150 * 20 = -3000; other entity types are left alone.
    const auto attack = static_cast<float>(hero->m_EntityData->attribute->AttackValue.ValueLong());
    // A copy: the hits may change the registry's lists.
    const std::vector<EntityBase*> around = Around()(*hero, bombRadius);
    for (EntityBase* e : around) {
      if (e == nullptr) continue;  // the query gives the living only
      if (e->Type() == EntityType::Soldier) {
        DamageTrackerMgr::Instance().SetDamageName("Goods2018");
        SkillHit()(e, -maxHP);
      } else if (e->Type() == EntityType::Boss) {
        DamageTrackerMgr::Instance().SetDamageName("Goods2018");
        SkillHit()(e, -static_cast<int64_t>(attack * toBossDamageMul));
      }
    }
  }
  // The bomb goes even when the hero has no entity data and nobody was hit.
  engine::Destroy(gameObject());
}

// ---- 1002 ---------------------------------------------------------------------------------------

void Goods1002::ChildTriggerEnter(engine::GameObject* other) {
  EntityBase* hero = HeroOf(other);
  // A hero who flies in is not marked as standing, and landing later without a new contact starts
  // no buff.
  if (hero == nullptr || Get().Flying(hero)) return;
  standing = true;
  Step(Get().Now());
}

void Goods1002::ChildTriggetExit(engine::GameObject* other) {
  if (HeroOf(other) != nullptr) standing = false;
}

void Goods1002::Step(float now) {
  // Contact and update both come through here, so leaving and returning within 0.1 s earns no
  // extra buff. A hero who takes off keeps standing set, and the buffs resume when he lands.
  if (!standing || now - lastBuff < 0.1f) return;
  EntityBase* hero = Get().Hero();
  if (hero == nullptr || Get().Flying(hero)) return;
  lastBuff = now;
  GameLogic::SendBuff(hero, 1020, {});
}

// ---- 1104 ---------------------------------------------------------------------------------------

void Goods1104::OnUp() {
  // Replaces the box shift of Goods1003 by switching the "spikes" collider itself.
  if (engine::Transform* child = transform()->Find("spikes"))
    if (auto* box = child->gameObject()->GetComponent<engine::Collider>()) box->SetEnabled(true);
}

void Goods1104::OnDown() {
  if (engine::Transform* child = transform()->Find("spikes"))
    if (auto* box = child->gameObject()->GetComponent<engine::Collider>()) box->SetEnabled(false);
}

void Goods1104::UpdateProcess() {
  Goods1003::UpdateProcess();
  // Stamped on each step, so SpikeRule can tell when the steps have stopped.
  spikes.lastStepFrame = Get().Frame();
}

void Goods1104::ChildTriggerEnter(engine::GameObject* other) {
  if (Up()) spikes.Report(other);
}

// ---- 2017 ---------------------------------------------------------------------------------------

void Goods2017::ChildTriggerEnter(engine::GameObject* other) {
  EntityBase* hero = HeroOf(other);
  if (hero == nullptr || !Get().Alive(hero) || !Get().CanTrapHit(hero)) return;
  GameLogic::SendBuff(hero, hero, 3023, {});
  // With parent set, the whole parent object goes, not just this one; Age removes the same object.
  engine::Destroy(parent != nullptr ? parent : gameObject());
}

void Goods2017::UpdateProcess() { Age(engine::Time::deltaTime()); }

void Goods2017::Age(float dt) {
  alive += dt;
  if (alive >= duration) engine::Destroy(parent != nullptr ? parent : gameObject());
}

// ---- 1101 ---------------------------------------------------------------------------------------

namespace {
void MoveButton(GoodsBase& goods, float y) {
  // Only the height changes; goods without a "button" child are left as they are.
  if (engine::Transform* button = goods.transform()->Find("button")) {
    engine::Vector3 p = button->localPosition();
    button->SetLocalPosition({p.x, y, p.z});
  }
}
}  // namespace

void Goods1101::ChildTriggerEnter(engine::GameObject* other) {
  if (HeroOf(other) == nullptr) return;
  // The button sinks even when there is no map to receive the event.
  MoveButton(*this, y_down);
  ReleaseManager* release = GameLogic::Release();
  MapCreator* map = release != nullptr ? release->MapCreatorIfAny() : nullptr;
  if (map == nullptr) return;
  // A copy: a listener may change the list.
  const auto listeners = map->Event_Button1101;
  for (const auto& listener : listeners)
    if (listener) listener();
}

void Goods1101::ChildTriggetExit(engine::GameObject* other) {
  if (HeroOf(other) != nullptr) MoveButton(*this, y_up);
}
