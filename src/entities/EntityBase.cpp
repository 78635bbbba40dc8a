/*
 * Carries an entity through its life: Init reads its row, builds its numbers, controllers and
 * body, then lets the subclass add its own parts before everything is started. Update steps it at
 * its check interval, and ExcuteCommend passes battle commands to the controllers in ctrlsList.
 * DeInit takes the logic apart first and the view second, then either pools or destroys the game
 * object. The isReuse flag decides in several places what survives between lives, and
 * collidercount is shared by all callers that switch the colliders. Controllers that want updates
 * are registered with the driver by raw pointer, so each must be unregistered before it is freed.
 */
#include "entities/EntityBase.h"

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityManager.h"
#include "maps/RVOManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "ai/AIProperties.h"
#include "entities/BodyMaskBase.h"
#include "entities/BuffCtrlBase.h"
#include "entities/EntityCacheManager.h"
#include "entities/EntityData.h"
#include "entities/EntityLifeCtrl.h"
#include "entities/HitEditBase.h"
#include "entity_view/AnimatorBase.h"
#include "framework/driver/Updater.h"
#include "framework/links/GameLogic.h"
#include "framework/links/SdkManager.h"
#include "framework/startup/LuaClient.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Time.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/res/Resources.h"
#include "save/LocalSave.h"
#include "tables/Character_Char.h"
#include "tables/generated/LocalModels.h"

namespace {

const bool kRegistered = [] {
  engine::ComponentTypes::Register<EntityBase>("EntityBase")
      .Field("checkFrequence", &EntityBase::checkFrequence)
      .Field("IsUseAnimatorInSurvivor", &EntityBase::IsUseAnimatorInSurvivor)
      .Field("isUseLoopAttackAnimation", &EntityBase::isUseLoopAttackAnimation)
      .Field("isForbidAttackRotate", &EntityBase::isForbidAttackRotate)
      .Field("HPOffsetY", &EntityBase::HPOffsetY);
  // CreateModel and both init paths look these components up by type.
  engine::ComponentTypes::Register<HitEditBase>("HitEdit");
  engine::ComponentTypes::Register<BodyMaskBase>("BodyMask");
  return true;
}();

// Adding and removing an update both build this label, so ClassID must stay the same between the
// two. Id 1801 with type T gives "1801.AddController<T>".
std::string ControllerLabel(int32_t charId, std::string_view type) {
  return std::to_string(charId) + ".AddController<" + std::string(type) + ">";
}

}  // namespace

EntityBase::EntityBase() {
  (void)kRegistered;
  mBabyGroundPos = {{-2, 0, 0}, {-1.5f, 0, -1.5f}, {0, 0, -1.5f}, {1.5f, 0, -1.5f}, {2, 0, 0}};
  mPartBodyList[1801] = {0, 10};
  for (int32_t id = 1802; id <= 1807; ++id) mPartBodyList[id] = {0, 8};
}

EntityBase::~EntityBase() {
  // A skill's effects unhook themselves from this entity's events as they
  // go, and the events are declared after the skill lists, so they would be
  // gone first: the skills go here, while every member still stands. Each
  // list is moved out before its skills die, so that a skill's teardown
  // finds the lists empty rather than half destroyed.
  { const auto skills = std::move(unlistedSkills_); }
  { const auto skills = std::move(skillsOverlyingList); }
  { const auto skills = std::move(skillsAttributeList); }
  { const auto skills = std::move(skillsAutoList); }
  { const auto skills = std::move(skillsList); }
}

void EntityBase::ReportError(std::string_view tag, std::string_view message) const {
  Zek::link::SdkManager::Bugly_Report(tag, message);
}

// Accepts a null entity, and an entity whose game object is gone, so that reporting a fault does
// not cause another one.
void EntityBase::ReportControllerFault(EntityBase* entity, std::string_view controller, std::string_view where,
                                       std::string_view what) {
  std::string message = std::string(controller) + "." + std::string(where) + " failed on entity ";
  if (entity != nullptr) {
    message += std::to_string(entity->ClassID);
    if (entity->gameObject() != nullptr) message += " (" + entity->gameObject()->name() + ")";
  } else {
    message += "(none)";
  }
  message += ": " + std::string(what);
  Zek::link::SdkManager::Bugly_Report("EntityBase", message);
}

// ---- Creation --------------------------------------------------------------------

bool EntityBase::Init(int32_t id) {
  // 1. The row. An id without a row is refused before anything is made: the
  // later steps all read the row.
  const TableTool::Character_Char* row = TableTool::LocalModelManager::Instance().Character_Char()->GetBeanById(id);
  if (row == nullptr) {
    ReportError(ClassName, "Init: no Character_Char row for id " + std::to_string(id) + " on " +
                               (gameObject() != nullptr ? gameObject()->name() : std::string()));
    return false;
  }
  // Set before the later steps because InitCharacter, the body pool and the controller labels all
  // use it.
  ClassID = id;
  m_Data = row;
  UpdateName();
  // 2. The rigid body is frozen for an entity that cannot move; no template
  // gives entities one, so there is nothing to freeze.
  // 3. The type from the row
  if (m_Type == EntityType::Invalid) {
    // The row's type is a fallback: one given through SetEntityType before Init is kept. The name
    // contains the type and has to be rebuilt after the change.
    m_Type = static_cast<EntityType>(m_Data->TypeID);
    UpdateName();
  }
  // 4. The class's own first step
  OnInitBefore();
  // 5. The hit look
  m_HitEdit = GetComponent<HitEditBase>();
  if (m_HitEdit == nullptr) ReportError(ClassName, " dont have HitEdit!!!");
  // 6, 7. Numbers and actions
  if (!m_EntityData) m_EntityData = std::make_unique<EntityData>();
  m_EntityAction = std::make_unique<EntityAction>();
  // 8. The animation controller
  if (!(m_AniCtrl && isReuse)) {
    // The old controller is destroyed before its replacement is constructed; a plain assignment
    // would have both alive for a moment. A reused entity keeps the one it has.
    m_AniCtrl.reset();
    m_AniCtrl = std::make_unique<AnimatorBase>();
  }
  // 9. The hit controller
  mHitCtrl = std::make_unique<EntityHitCtrl>();
  mHitCtrl->Init(this);
  // 10 to 18.
  AddController<EntityLifeCtrl>();
  // Created by name through the class registry, so the concrete buff controller is whichever class
  // is registered under it.
  AddController(BuffCtrlBase::kTypeName);
  mAction.Init(this);
  // Writing the transform's own position back looks idle, but it fills the cached _position that
  // position() falls back on.
  SetPosition(transform()->position());
  // The order matters from here: the numbers exist before the body, the body before the subclass's
  // OnInit, and controllers made in OnInit before OnInitAfter starts them.
  InitCharacter();
  CreateModel();
  OnInit();
  OnInitAfter();
  if (GameLogic::BattleData().isEnterSourceChallenge()) UpdateChallengeValue();
  if (isReuse) {
    // Overwrites the count left by the previous life: it becomes 1 and SetCollider raises it to 2,
    // which switches the colliders on.
    collidercount = 1;
    SetCollider(true);
  }
  return true;
}

// Relies on an earlier Init, since the id is ignored and ClassID, m_Data and m_Type are used as
// they stand. OnInitBefore is not run again, and no animation controller is made because
// DeInitMesh leaves a reused entity its own.
void EntityBase::InitFromPool(int32_t /*id*/) {
  // Steps 2 and 5, then 9 to 18 with the existing hit controller.
  m_HitEdit = GetComponent<HitEditBase>();
  if (m_HitEdit == nullptr) ReportError(ClassName, " dont have HitEdit!!!");
  if (!mHitCtrl) mHitCtrl = std::make_unique<EntityHitCtrl>();
  mHitCtrl->Init(this);
  // Unlike Init, an action object that already exists is kept and merely initialised again below.
  if (!m_EntityAction) m_EntityAction = std::make_unique<EntityAction>();
  if (!m_EntityData) m_EntityData = std::make_unique<EntityData>();
  AddController<EntityLifeCtrl>();
  AddController(BuffCtrlBase::kTypeName);
  mAction.Init(this);
  SetPosition(transform()->position());
  InitCharacter();
  CreateModel();
  OnInit();
  OnInitAfter();
  if (GameLogic::BattleData().isEnterSourceChallenge()) UpdateChallengeValue();
  if (isReuse) {
    collidercount = 1;
    SetCollider(true);
  }
}

void EntityBase::UpdateName() {
  if (gameObject() == nullptr) return;
  // Before the row is known the object's current name stands in for the id. The random number
  // helps tell apart entities of the same id, and the copy in _namep stays usable in Type() once
  // the object is gone.
  const std::string id = m_Data != nullptr ? std::to_string(m_Data->CharID) : gameObject()->name();
  gameObject()->SetName("Entity_" + std::string(EntityTypeName(m_Type)) + "_" + id + "_" +
                        std::to_string(Zek::link::GameLogic::Random(1000, 9999)));
  _namep = gameObject()->name();
}

void EntityBase::InitCharacter() { m_EntityData->Init(this, ClassID); }

void EntityBase::CreateModel() {
  // 1. The body object.
  engine::Ref<engine::GameObject> body;
  EntityCacheManager* pools = ReleaseManager::CurrentEntityCache();
  if (isReuse) {
    // A reused entity prefers the body it still carries and asks the body pool only when it has
    // none.
    body = child;
    if (body == nullptr && pools != nullptr) body = pools->GetEntityBody(ClassID, false);
  }
  if (body == nullptr) {
    const std::string path = "Game/Models/" + m_Data->ModelID;
    auto source = engine::Resources::Load<engine::ObjectTemplate>(path);
    // Reached with a child only when the entity is not reused, because a reused one would have
    // taken that child as its body. The old body goes so that two never hang under one entity.
    if (child != nullptr) {
      engine::Destroy(child);
      child.Reset();
    }
    // A missing template is reported but does not stop the set-up: the entity goes on without a
    // body, and later steps test m_Body and child for null.
    if (source == nullptr) {
      ReportError(ClassName, "CreateModel: no body template " + path + " for id " + std::to_string(ClassID));
    } else {
      body = engine::Instantiate(source);
    }
  }
  // 2. The thunder line
  _hasThunderLine = false;
  if (body != nullptr) {
    body->SetActive(true);
    // The local position, rotation and scale are reset after parenting, so a body from the pool
    // sheds whatever offset it last had.
    body->transform()->SetParent(transform(), false);
    body->transform()->SetLocalPosition(engine::Vector3());
    body->transform()->SetLocalRotation(engine::Quaternion::Identity());
    body->transform()->SetLocalScale(engine::Vector3::One());
    child = body;
    m_Body = body->GetComponent<BodyMaskBase>();
  } else {
    m_Body.Reset();
  }
  // 3 to 5.
  if (m_Type != EntityType::Baby && !IsPartner) CreateHP();
  // Comes after child and m_Body are set, so the animation controller is initialised with the
  // entity's new body in place.
  if (m_AniCtrl) m_AniCtrl->Init(*this);
  OnCreateModel();
}

void EntityBase::OnInitAfter() {
  // 1. The boss bar, 0.3 s later.
  if (m_Type == EntityType::Boss && !bDivide && !bCall && ClassID > 5000) {
    const int32_t id = ClassID;
    // The callback captures the id by value, so it does not touch the entity when it fires.
    Invoke("BossBar", 0.3f, [id] { LuaClient::loadLuaFunc("{\"funcid\":18}", id); });
  }
  // 2, 3. Move and attack start
  if (m_MoveCtrl) m_MoveCtrl->Start();
  if (m_AttackCtrl) m_AttackCtrl->Start();
  if (m_HitEdit != nullptr) m_HitEdit->Init(this);
  // 4. The script layer sets up the bar it made for this entity.
  if (m_LuaHpSlider.valid()) LuaClient::loadLuaFunc("{\"funcid\":13}", m_LuaHpSlider);
  // 5 to 10.
  AddInitSkills();
  // Starts from the driver's clock, not from 0. UpdateProcess then adds frame times except while
  // dizzy, so it falls behind that clock by the time spent dizzy.
  AliveTime = Zek::Util::Updater::AliveTime();
  InitBossHP();
  if (m_Body != nullptr) m_Body->SetEntity(this);
  m_EntityData->InitAfter();
  StartInit();
}

void EntityBase::AddInitSkills() {
  if (m_Data == nullptr) return;
  for (int32_t id : m_Data->Skills) AddSkillAuto(id);
}

void EntityBase::AddSkillAuto(int32_t skillId) { AddSkillAuto(skillId, {}); }

// ---- Identity ----------------------------------------------------------------------

EntityType EntityBase::Type() {
  if (m_Type == EntityType::Invalid) {
    ReportError("EntityBase", "EntityType Invalid " + (gameObject() != nullptr ? gameObject()->name() : _namep));
    return EntityType::Invalid;
  }
  return m_Type;
}

void EntityBase::SetEntityType(EntityType type) {
  m_Type = type;
  UpdateName();
}

void EntityBase::SetRoomType(int32_t roomType) {
  // An entity with bCall set keeps its type even in a room of type 3.
  if (roomType == 3 && !bCall) {
    m_Type = EntityType::Boss;
    UpdateName();
  }
}

void EntityBase::SetEntityDivide(int32_t roomType) {
  // Here bDivide decides and bCall is not looked at, so the two calls can give different results
  // for the same entity.
  if (roomType == 3 && bDivide) {
    m_Type = EntityType::Boss;
    UpdateName();
  }
}

bool EntityBase::IsSurvivorElite() const { return m_Data != nullptr && m_Data->IsSurvivorElite; }

void EntityBase::SetDivideID(std::string id) {
  // The first non-empty id wins and later calls are ignored, so the entity is entered with the
  // manager under one id.
  if (!mDivideID.empty()) return;
  mDivideID = std::move(id);
  if (EntityManager* registry = EntityManager::Current())
    registry->AddDivide(mDivideID, {mDivideID, m_Data != nullptr ? m_Data->CharID : ClassID, m_Type});
}

engine::Vector3 EntityBase::position() const {
  // Once the entity is dead or its object is gone, the last position given to SetPosition is
  // returned instead.
  if (IsAlive() && gameObject() != nullptr) return transform()->position();
  return _position;
}

void EntityBase::SetPosition(engine::Vector3 pos) {
  if (IsAlive() && gameObject() != nullptr) transform()->SetPosition(pos);
  _position = pos;
}

AIProperties::BaseAIProperty* EntityBase::AIProperty() {
  // A search that finds nothing is repeated at the next call, so a property component added later
  // is still picked up.
  if (_aiProperty == nullptr) _aiProperty = engine::Ref<engine::Component>(AIProperties::FindOn(this));
  return static_cast<AIProperties::BaseAIProperty*>(_aiProperty.Get());
}

EntityBase* EntityBase::m_HatredTarget() {
  EntityBase* cached = m_HatredTargetP.Get();
  // A cached hero stays the target even at 0 HP, while another entity is dropped once its HP runs
  // out. The replacement is stored as well; if it is null, the next call searches again.
  if (cached != nullptr &&
      (cached->IsSelf() || (cached->m_EntityData != nullptr && cached->m_EntityData->CurrentHP > 0))) {
    return cached;
  }
  EntityManager* registry = EntityManager::Current();
  EntityBase* found = registry != nullptr ? registry->GetNearTarget(*this) : nullptr;
  m_HatredTargetP = found;
  return found;
}

void EntityBase::SetHatredTarget(EntityBase* target) {
  // The hero's target can be set to anything, including null to clear it. For other entities null
  // or a dead target is ignored, and the current one stays.
  if (IsSelf()) {
    m_HatredTargetP = target;
    return;
  }
  if (target != nullptr && target->IsAlive() && target->m_EntityData != nullptr &&
      target->m_EntityData->CurrentHP >= 1) {
    m_HatredTargetP = target;
  }
}

// ---- Step ----------------------------------------------------------------------------

void EntityBase::Update() {
  // Controllers removed since the last step are freed here rather than at removal, when one of
  // their own functions might still be running.
  removedCtrls_.clear();
  timer += engine::Time::deltaTime();
  // The timer must exceed the interval, and the excess is dropped. At an interval of 0.1 and
  // frames of 0.04 the sums are 0.04, 0.08 and 0.12, so every third frame steps. While paused the
  // timer still restarts but nothing is stepped.
  if (!(timer > checkFrequence)) return;
  if (!Zek::link::GameLogic::Paused()) {
    UpdateProcess(Zek::Util::Updater::delta());
    UpdateFixed();
    OnUpdateAction.Invoke();
  }
  timer = 0;
}

void EntityBase::UpdateProcess(float /*delta*/) {
  if (!m_EntityData) return;
  const float frame = Zek::Util::Updater::delta();
  if (!m_EntityData->IsDizzy()) AliveTime += frame;
  if (IsSelf() && LocalSave::HasInstance()) LocalSave::Instance().BattleIn_UpdateBattleInTime(frame);
  BattleModuleData& run = GameLogic::BattleData();
  if (run.Challenge_MonsterHide()) {
    EntityBase* hero = EntityManager::CurrentSelf();
    if (hero != nullptr && hero != this) {
      const engine::Vector3 d = position() - hero->position();
      const bool visible = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) <= run.Challenge_MonsterHideRange();
      // Acting only on a change is essential: ShowEntity moves collidercount by one per call, so
      // repeating it each step would push the count ever further from 0.
      if (visible != showchallenge) {
        showchallenge = visible;
        ShowEntity(visible);
      }
    }
  }
  DeadSlideStep();
}

void EntityBase::ShowEntity(bool visible) {
  ShowHP(visible);
  ShowMesh(visible);
  SetCollider(visible);
}

void EntityBase::SetCollider(bool enable) {
  // Requests are counted, so each disable needs its own enable. From 1, two disables give -1, one
  // enable gives 0 and the colliders stay off, and a second gives 1 and turns them on.
  collidercount += enable ? 1 : -1;
  if (mHitCtrl) mHitCtrl->SetCollider(collidercount > 0);
  SetFlyStone(bFlyStone);
  SetFlyWater(bFlyWater);
}

void EntityBase::UpdateHittedTime() { HittedLastTime = Zek::Util::Updater::AliveTime(); }

// ---- Commands and controllers ---------------------------------------------------

void EntityBase::ExcuteCommend(EBattleAction action, const BattleCommandData& payload) {
  // The count is fixed at the start, so a controller added by a command does not receive that same
  // command. The check inside the loop covers a list that became shorter meanwhile.
  const size_t n = ctrlsList.size();
  if (n == 0) return;
  ++commandDepth_;
  for (size_t i = 0; i < n; ++i) {
    if (i >= ctrlsList.size()) break;
    // Held for the call, so a controller removed by its own command stays
    // alive until it returns.
    const std::shared_ptr<EntityCtrlBase> ctrl = ctrlsList[i];
    try {
      ctrl->ExcuteCommend(action, payload);
    } catch (const std::exception& e) {
      // Catching here lets the remaining controllers still get the command and lets the loop reach
      // the decrement of commandDepth_.
      ReportControllerFault(this, ctrl->TypeName(), "ExcuteCommend", e.what());
    } catch (...) {
      ReportControllerFault(this, ctrl->TypeName(), "ExcuteCommend", "unknown exception");
    }
  }
  --commandDepth_;
}

void EntityBase::AddController(std::shared_ptr<EntityCtrlBase> controller) {
  if (!controller) return;
  // OnStart runs before SetEntity, so a controller must not count on this call having given it its
  // entity yet.
  controller->OnStart(controller->mActionsList);
  controller->SetEntity(this);
  if (controller->UseUpdate()) {
    Zek::Util::Updater::AddUpdate(ControllerLabel(ClassID, controller->TypeName()),
                                  Zek::Util::Updater::UpdateCallback(controller.get(), &EntityCtrlBase::GuardedUpdate));
  }
  ctrlsList.push_back(std::move(controller));
}

EntityCtrlBase* EntityBase::AddController(std::string_view className) {
  auto& registry = engine::ClassRegistry<EntityCtrlBase>::Instance();
  if (!registry.Contains(className)) {
    ReportError(ClassName, "AddController: no controller class " + std::string(className) + " for entity " +
                               std::to_string(ClassID));
    return nullptr;
  }
  std::shared_ptr<EntityCtrlBase> made(registry.Create(className).release());
  // Taken before the move because the shared pointer is empty afterwards. The list owns the
  // controller, and the returned pointer must not be deleted.
  EntityCtrlBase* raw = made.get();
  AddController(std::move(made));
  return raw;
}

void EntityBase::RemoveControllerAt(size_t index) {
  // The index must be in range. The local pointer keeps the controller alive through OnRemove, and
  // removedCtrls_ then holds it until the next Update. OnRemove must not shift the list, since the
  // index is used again for the erase.
  const std::shared_ptr<EntityCtrlBase> ctrl = ctrlsList[index];
  if (ctrl->UseUpdate()) {
    Zek::Util::Updater::RemoveUpdate(ControllerLabel(ClassID, ctrl->TypeName()),
                                     Zek::Util::Updater::UpdateCallback(ctrl.get(), &EntityCtrlBase::GuardedUpdate));
  }
  ctrl->OnRemove();
  ctrlsList.erase(ctrlsList.begin() + static_cast<std::ptrdiff_t>(index));
  removedCtrls_.push_back(ctrl);
}

void EntityBase::RemoveControllers() {
  // Goes from the newest controller to the oldest. The list keeps its entries until the loop ends,
  // so OnRemove can still find the other controllers in it.
  for (size_t i = ctrlsList.size(); i-- > 0;) {
    const std::shared_ptr<EntityCtrlBase> ctrl = ctrlsList[i];
    if (ctrl->UseUpdate()) {
      Zek::Util::Updater::RemoveUpdate(ControllerLabel(ClassID, ctrl->TypeName()),
                                       Zek::Util::Updater::UpdateCallback(ctrl.get(), &EntityCtrlBase::GuardedUpdate));
    }
    ctrl->OnRemove();
    removedCtrls_.push_back(ctrl);
  }
  ctrlsList.clear();
}

BuffCtrlBase* EntityBase::BuffCtrl() {
  // A miss is not stored, so asking before the buff controller has been added does not keep a
  // later call from finding it.
  if (!buffCtrl) {
    for (const auto& c : ctrlsList) {
      if (c->TypeName() == BuffCtrlBase::kTypeName) {
        buffCtrl = std::dynamic_pointer_cast<BuffCtrlBase>(c);
        break;
      }
    }
  }
  return buffCtrl.get();
}

int32_t EntityBase::getBuffHurtCount(int32_t buffID) const {
  for (const auto& c : ctrlsList) {
    if (c->TypeName() != BuffCtrlBase::kTypeName) continue;
    // The first buff controller gives the answer; without one the count is 0.
    if (const auto* b = dynamic_cast<const BuffCtrlBase*>(c.get())) return b->checkBuffHurtCount(buffID);
    break;
  }
  return 0;
}

bool EntityBase::getBuffType(int32_t buffID) const {
  for (const auto& c : ctrlsList) {
    if (c->TypeName() != BuffCtrlBase::kTypeName) continue;
    if (const auto* b = dynamic_cast<const BuffCtrlBase*>(c.get()); b != nullptr && b->CheckBuffByID(buffID)) {
      return true;
    }
  }
  return false;
}

// ---- Tear-down --------------------------------------------------------------------

void EntityBase::DeInit() {
  // Logic goes first because it still uses the body and game object, which DeInitMesh may pool or
  // destroy.
  DeInitLogic();
  DeInitMesh(false);
  OnDeInit();
}

void EntityBase::DeInitLogic() {
  // 1 to 3.
  Event_DeInit.Invoke();
  IsTargetLock = false;
  if (EntityManager* registry = EntityManager::Current()) registry->RemoveLogic(this);
  // 4. Move and attack end
  if (m_AttackCtrl) m_AttackCtrl->DeInit();
  if (m_MoveCtrl) m_MoveCtrl->DeInit();
  if (m_HitEdit != nullptr) m_HitEdit->DeInit();
  mAction.DeInit();
  // 5. A reused body keeps its view for the next life.
  if (!isReuse && m_Body != nullptr) m_Body->DeInit();
  // 6. The script HP bar is made and forgotten by the HP-bar messages.
  // 7. The weapon uninstalled
  if (m_Weapon) {
    // The weapon is uninstalled while the entity's numbers, controllers and skills still exist;
    // they are torn down further below.
    m_Weapon->UnInstall();
    m_Weapon.reset();
  }
  // 8, 9. Numbers and the body's physics
  if (m_EntityData) m_EntityData->DeInit();
  if (m_MoveCtrl) m_MoveCtrl->ResetRigidBody();
  // 10. The rings
  DeInitRings();
  // 11 to 13. Colliders, controllers and skills go
  SetCollider(false);
  if (mHitCtrl) mHitCtrl->RemoveColliders();
  RemoveControllers();
  UnInstallAllSkills();
  // 14. The split push.
  Zek::Util::Updater::RemoveUpdate("DivideAction",
                                   Zek::Util::Updater::UpdateCallback(this, &EntityBase::OnDivideUpdate));
  // 15. The class's own last step
  OnDeInitLogic();
}

void EntityBase::DeInitMesh(bool showeffect) {
  KillDeadSeq();
  // 1. The death effect, unless its pool node is crowded.
  if (showeffect && child != nullptr) {
    engine::Ref<engine::GameObject> node = GameNode::GetPoolByName(deadEffPath);
    // The limit itself still passes: with exactly kDeadEffectPoolLimit children one more effect is
    // added, and after that none until the node empties a little.
    if (node != nullptr && node->transform()->childCount() <= static_cast<size_t>(kDeadEffectPoolLimit)) {
      engine::Ref<engine::GameObject> effect = GameLogic::MapEffectGet(deadEffPath);
      if (effect != nullptr) {
        // Without a body mask the effect is placed at the body's root instead of its death node.
        engine::Transform* at = m_Body != nullptr ? m_Body->DeadNode() : child->transform();
        effect->transform()->SetPosition(at->position());
        effect->transform()->SetParent(node->transform(), true);
      }
    }
  }
  // 2 to 4.
  if (m_AniCtrl) {
    m_AniCtrl->DeInit();
    // A reused entity keeps its animation controller, which is what the test in Init looks for.
    if (!isReuse) m_AniCtrl.reset();
  }
  if (m_Body != nullptr) m_Body->CacheEffect();
  // 5. Nothing for a body already gone
  if (gameObject() == nullptr || !gameObject()->IsAlive() || gameObject()->IsDestroyRequested()) return;
  if (rvoAgentId > 0) RVOManager::Instance()->RemoveAgent(this);
  // With no entity cache at hand, even a reusable entity is destroyed.
  EntityCacheManager* pools = isReuse ? ReleaseManager::CurrentEntityCache() : nullptr;
  if (pools != nullptr) {
    pools->CacheEntity(ClassID, gameObject(), kPoolCapPerId);
  } else {
    engine::Destroy(gameObject());
  }
}

void EntityBase::OnDestroy() {
  // Whatever a life left registered with the driver goes with the object.
  mAction.DeInit();
  // After a normal tear-down the list is already empty and this does nothing. For an object
  // destroyed directly, it takes the raw controller pointers out of the driver before they dangle.
  RemoveControllers();
}

// ---- Contacts ------------------------------------------------------------------------------------

void EntityBase::OnTriggerEnter(engine::Collider* other) {
  // Subclass hooks receive the other game object, not its collider, and are not called for a null
  // collider.
  if (other != nullptr) OnOverlapEnterExtra(other->gameObject());
}

void EntityBase::OnTriggerExit(engine::Collider* other) {
  if (other != nullptr) OnOverlapExitExtra(other->gameObject());
}

void EntityBase::OnCollisionEnter(const engine::Collision& collision) {
  // A collision may arrive without a game object, so the hook is called only when there is one.
  if (engine::GameObject* o = collision.gameObject()) CollisionEnterExtra(o);
}

void EntityBase::OnCollisionExit(const engine::Collision& collision) {
  if (engine::GameObject* o = collision.gameObject()) CollisionExitExtra(o);
}
