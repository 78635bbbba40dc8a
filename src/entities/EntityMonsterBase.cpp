/*
 * Carries a monster from set-up through contact hits to death, on top of EntityCallBase. OnInit
 * looks up the soldier row that the hit sound and the drops read later, and StartInit turns the
 * collider on and picks the drop strategy. After that UpdateProcess drives aiming and contact
 * damage through isinTrigger and triggerentity, while UpdateFixed runs the knock-back countdown,
 * the movement step and the room clamp in that order. OnChangeHP turns a death into kill counts, a
 * door check and goods. The warning indicators share one lazy maker; the create calls leave them
 * hidden and the update calls show and place them.
 */
#include "entities/EntityMonsterBase.h"

#include <cmath>
#include <set>

#include "ai/AIBase.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameManager.h"
#include "battle/GameNode.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomGenerateBase.h"
#include "battle/links/ServiceLink.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "entities/RegisterEntityType.h"
#include "entity_view/MonsterScaleAnimation.h"
#include "framework/driver/Updater.h"
#include "framework/links/GameLogic.h"
#include "framework/links/SdkManager.h"
#include "framework/visual/MarkerHelpers.h"
#include "maps/DeadGoodMgr.h"
#include "maps/DropBase.h"
#include "maps/MapCreator.h"
#include "platform/core/Log.h"
#include "platform/physics/LayerMask.h"
#include "platform/res/Instantiate.h"
#include "platform/res/Resources.h"
#include "platform/tween/Tweens.h"
#include "tables/generated/LocalModels.h"

namespace {

EntityManager* Registry() { return EntityManager::Current(); }

// While a registry exists its answer is final, even when it is null; the search up the parents
// runs only when there is no registry.
EntityBase* EntityOf(engine::GameObject* o) {
  if (o == nullptr) return nullptr;
  if (EntityManager* m = Registry()) return m->GetEntityByChild(o);
  return o->GetComponentInParent<EntityBase>();
}

bool SameTeam(EntityBase& a, EntityBase& b) { return GameLogic::IsSameTeam(a.gameObject(), b.gameObject()); }

// The constant exists for its initialiser, which registers the type under its name during static
// initialisation, so no other code here has to call it.
const bool kEntityMonsterBaseRegistered = [] {
  RegisterEntityType<EntityMonsterBase>("EntityMonsterBase");
  return true;
}();

}  // namespace

EntityMonsterBase::EntityMonsterBase() { ClassName = "EntityMonsterBase"; }
EntityMonsterBase::~EntityMonsterBase() = default;

// ---- Weighted draw ------------------------------------------------------------------------

void EntityMonsterBase::DropRandomData::InitDrop(const std::vector<std::string>& list) {
  for (const std::string& text : list) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos) continue;
    DropData d;
    // std::stoi throws on text that is no number or does not fit an int. The entry is then skipped
    // as a whole, before it reaches the list or the sum, so DropWeight stays equal to the sum of
    // the listed weights.
    try {
      d.GoodID = std::stoi(text.substr(0, comma));
      d.Weight = std::stoi(text.substr(comma + 1));
    } catch (...) {
      continue;
    }
    mDropList.push_back(d);
    DropWeight += d.Weight;
  }
}

// Walks the list and takes each weight off the drawn number until it falls inside an entry. With
// weights 30 and 70 a draw of 45 misses the first, becomes 15 and lands in the second. An empty
// list gives 0, and so does an entry with a negative id.
int32_t EntityMonsterBase::DropRandomData::GetRandom() const {
  int32_t r = Zek::link::GameLogic::Random(0, DropWeight);
  for (const DropData& d : mDropList) {
    if (r < d.Weight) return d.GoodID < 0 ? 0 : d.GoodID;
    r -= d.Weight;
  }
  return 0;
}

// ---- Life cycle ------------------------------------------------------------------------------

void EntityMonsterBase::OnInitBefore() {
  EntityCallBase::OnInitBefore();
  // The name is picked once here, so m_bElite has to be settled before this hook runs.
  HPSliderName = m_bElite ? "HPSlider_Elite" : "HPSlider_Monster";
}

void EntityMonsterBase::OnCreateModel() {
  EntityCallBase::OnCreateModel();
  // One of the two scalings runs per model, chosen by the survivor flag; both change the
  // attributes in m_EntityData and do nothing while it is null.
  if (GameLogic::BattleData().isEnterSurvivor())
    ExcuteSoldierUpInSurvivor();
  else
    ExcuteSoldierUp();
}

void EntityMonsterBase::OnInit() {
  // 1, 2.
  EntityCallBase::OnInit();
  // Has to come before the facing step below, which goes through m_AttackCtrl.
  MakeControllers();
  // 3.
  m_SoldierData = TableTool::LocalModelManager::Instance().Soldier_soldier()->GetBeanById(ClassID);
  // A missing row does not stop the set-up. Code that reads m_SoldierData must keep testing it for
  // null; here the hit sound and the drop radius then fall back to 0.
  if (m_SoldierData == nullptr) {
    // Told once per id: a room or wave of them does not repeat it.
    static std::set<int32_t> told;
    if (told.insert(ClassID).second)
      Zek::link::SdkManager::Bugly_Report("EntityMonsterBase",
                                          "Soldier_soldier dont have " + std::to_string(ClassID) + " monster");
  }
  // 4. Started by the entity base after OnInit.
  // 5.
  if (EntityManager* m = Registry()) m->Add(this);
  // 6, 7.
  if (m_AttackCtrl) m_AttackCtrl->SetRotate(initAngle);
  // Stays off until StartInit turns it on. HitEntity refuses to hit while the collider is off, so
  // the monster deals no contact damage in between.
  SetCollider(false);
  // 8.
  Initalize(child.Get());
  // 9.
  if (m_Data != nullptr && m_Data->Divide == 0) GameLogic::EnemyCount(1);
  // 10.
  if (!(m_Type == EntityType::Soldier && GameLogic::BattleData().isEnterSurvivor())) {
    // Soldiers in survivor-style runs skip this advance creation. Their indicators can still
    // appear, because each accessor builds its own on first use.
    CreateTargetDistence();
    CreateTargetCircle();
    CreateTargetFan();
    CreateTargetQuad();
    CreateAdjustableFan();
    CreateAdjustableRing();
  }
  // 11.
  if (GameLogic::BattleData().isEnterSurvivor() && !GameLogic::BattleData().IsEnterGoldDungeon() &&
      m_Type == EntityType::Soldier && (ClassID < 3401 || ClassID > 3499))
    (void)MonsterScaleAnimation::Of(*this, true);
}

void EntityMonsterBase::StartInit() {
  EntityCallBase::StartInit();
  SetCollider(true);
  mDrop = DropBase::ForMode(static_cast<int32_t>(GameLogic::BattleData().GetMode()));
  // The strategy gets MaxHP as it stands at this moment, so HP scaling has to be applied earlier.
  // Both the row and the strategy itself may be null, which is why later uses test mDrop.
  if (mDrop) mDrop->Init(m_SoldierData, m_EntityData != nullptr ? m_EntityData->MaxHP : 0);
}

void EntityMonsterBase::OnDeInitLogic() {
  // The pool holds the delayed HP bar sequence from StartCall, so it is emptied before the base
  // takes the monster down.
  mSequencePool.Clear();
  isinTrigger = false;
  EntityCallBase::OnDeInitLogic();
}

void EntityMonsterBase::UpdateProcess(float delta) {
  EntityCallBase::UpdateProcess(delta);
  // Tested after the base step, since the monster may be dead by then and must neither aim nor
  // deal contact damage.
  if (GetIsDead()) return;
  // Aiming here and moving in UpdateFixed are both stepped only while rvoAgentId is negative; with
  // an id of 0 or more this class leaves them alone.
  if (rvoAgentId < 0 && m_AttackCtrl) m_AttackCtrl->StepAim();
  TriggerUpdate();
}

void EntityMonsterBase::UpdateFixed() {
  // The order matters: the countdown sets this step's HittedV before the movement step, and the
  // clamp comes last so that it corrects wherever the step ended.
  UpdateHittedBack();
  if (!GetIsDead() && rvoAgentId < 0 && m_MoveCtrl) m_MoveCtrl->StepMove();
  KeepInsideRoom();
}

namespace {
// How far inside the room's corners a monster's step ends: the outer wall
// fills the band along them, and a body in it is out of the hero's reach.
constexpr float kInsideWall = 1.0f;
}  // namespace

void EntityMonsterBase::KeepInsideRoom() {
  // A monster's knock-back step is not stopped by the walls, and a dash ends
  // on the outer wall's face: pushed further, a monster stood inside the
  // outer wall, where the hero's shots break on the wall and the room never
  // cleared. Every step ends a body inside the corners, as a summon stands.
  // Parkour rooms scroll past the map's corners and keep their own.
  if (GetIsDead() || GameLogic::BattleData().IsEnterParkourMode()) return;
  MapCreator* map = ReleaseManager::CurrentMap();
  if (map == nullptr || map->width <= 0 || map->height <= 0) return;
  const engine::Vector3 at = position();
  const engine::Vector3 inside = map->CheckPosInMap(at, kInsideWall);
  // Only x and z are compared, so a difference in height alone never moves the monster, and one
  // already inside is not repositioned at all.
  if (inside.x != at.x || inside.z != at.z) SetPosition(inside);
}

// ---- Knock-back -------------------------------------------------------------------------------

bool EntityMonsterBase::SetHitted(const HittedData& data) {
  // A hit that the base turns down gives no push either.
  if (!EntityCallBase::SetHitted(data)) return false;
  StartHittedBack(data.backtatio);
  return true;
}

// A push starts only from the Normal state, so a second hit during a push neither restarts nor
// strengthens it. HittedReal is the peak value: a ratio of 0.5 gives 0.5 * 30 = 15.
void EntityMonsterBase::StartHittedBack(float backRatio) {
  if (backRatio > 0 && !isHitWithoutBack && m_State == EntityState::Normal) {
    HittedBackIndex = HittedArgsLength;
    HittedReal = backRatio * HittedMax;
    m_State = EntityState::Hitted;
  }
}

// Fades the push out by one notch per fixed step. With HittedReal 15 the index runs 3, 2, 1, 0 and
// HittedV becomes 15, 10, 5, 0; the fifth call finds -1, resets the body and returns to Normal.
// Without that return StartHittedBack would refuse every later push.
void EntityMonsterBase::UpdateHittedBack() {
  if (m_State != EntityState::Hitted) return;
  if (HittedBackIndex < 0) {
    HittedV = 0;
    if (m_MoveCtrl) m_MoveCtrl->ResetRigidBody();
    m_State = EntityState::Normal;
    return;
  }
  HittedV = HittedReal * static_cast<float>(HittedBackIndex) / static_cast<float>(HittedArgsLength);
  --HittedBackIndex;
}

// ---- Contact damage --------------------------------------------------------------------------

void EntityMonsterBase::OnOverlapEnterExtra(engine::GameObject* o) {
  // Overlap events count only while GetTrigger() is true, whereas the collision events in the
  // header go straight to TriggerEnter without this test.
  if (GetTrigger()) TriggerEnter(o);
}
void EntityMonsterBase::OnOverlapExitExtra(engine::GameObject* o) {
  if (GetTrigger()) TriggerExit(o);
}

void EntityMonsterBase::TriggerEnter(engine::GameObject* o) {
  if (o == nullptr) return;
  const int layer = o->layer();
  if (layer != engine::LayerMask::NameToLayer("Player") && layer != engine::LayerMask::NameToLayer("Fly")) return;
  EntityBase* e = EntityOf(o);
  if (e != nullptr && SameTeam(*this, *e)) return;
  // Only one contact is tracked, so a newcomer replaces the previous one. An object without an
  // entity stores null and still sets the flag; TriggerUpdate then deals no hit.
  triggerentity = e;
  isinTrigger = true;
}

void EntityMonsterBase::TriggerExit(engine::GameObject* o) {
  // Only the tracked entity's own object ends the contact. The exit of one that has since been
  // replaced changes nothing.
  if (triggerentity != nullptr && o == triggerentity->gameObject()) isinTrigger = false;
}

void EntityMonsterBase::TriggerUpdate() {
  if (!isinTrigger) return;
  // 1.
  if (GetIsDead() || (triggerentity != nullptr && triggerentity->GetIsDead()) || !GetMeshShow()) {
    // Once the flag is dropped, contact damage resumes only after a new enter event or a
    // TriggerStart call.
    isinTrigger = false;
    return;
  }
  // 2.
  if (triggerentity != nullptr && (triggerentity->position() - position()).Magnitude() > 1 && !GetColliderEnable()) {
    // Distance ends the contact only while the collider is off; with it on, the monster waits for
    // the exit event.
    isinTrigger = false;
    return;
  }
  // 3.
  const float now = Zek::Util::Updater::AliveTime();
  // triggertime is not reset when a contact ends, so stepping out and back in brings no early hit.
  // After a hit at 10.0 and a new contact at 10.5, the next one still waits until the clock is
  // past 11.2.
  if (triggerentity != nullptr && now - triggertime > kContactInterval) {
    // Stamped before the attempt, so a hit that HitEntity turns down, for example because the
    // collider is off, also uses up the interval.
    triggertime = now;
    HitEntity(triggerentity.Get());
  }
}

void EntityMonsterBase::HitEntity(EntityBase* e) {
  if (e == nullptr || GetIsDead() || (triggerentity != nullptr && triggerentity->GetIsDead()) || !GetColliderEnable())
    return;
  // Sending the hit can kill or remove either side, so both are held through Ref and tested again
  // before each later use.
  engine::Ref<EntityBase> self(this);
  engine::Ref<EntityBase> target(e);
  const int32_t sound = m_SoldierData != nullptr ? m_SoldierData->BodyHitSoundID : 0;
  const int64_t bodyHit = m_EntityData != nullptr ? m_EntityData->GetBodyHit() : 0;
  // Damage travels as a negative HP change: a body hit of 50 is sent as -50. Without entity data
  // the amount is 0.
  GameLogic::SendHit_Body(e, this, -bodyHit, sound);
  if (self == nullptr) return;
  OnHitEntity(target.Get());
  // Parkour: running into a monster costs the hero the hit and the monster
  // its whole life.
  if (target != nullptr && target->IsSelf() && target->GetParkModeEnable() && self != nullptr &&
      m_EntityData != nullptr)
    GameLogic::SendHit_Skill(target.Get(), this, -m_EntityData->MaxHP);
}

// ---- Death --------------------------------------------------------------------------------------

void EntityMonsterBase::OnChangeHP(EntityBase* /*entity*/, int64_t HP) {
  // Once the room's door is open, an HP change has no effect here: no goods, no kill count and no
  // further door check. Without a sequencer the steps below still run, except for the door check.
  RoomGenerateBase* sequencer = GameLogic::RoomSequencer();
  // 1.
  if (sequencer != nullptr && sequencer->openDoorStatus) return;
  // 2.
  if (mDrop) {
    // Comes before the death test, so a hit that leaves the monster alive can drop goods too. The
    // killing hit can give these as well as the death goods.
    std::vector<BattleDropData> hitted = mDrop->GetHittedList(HP);
    if (!hitted.empty()) CreateDeadGoods(hitted);
  }
  // 3.
  if (!GetIsDead()) return;
  // 4.
  if (m_Type == EntityType::Boss) {
    GameLogic::BattleData().AddKillBoss(ClassID);
    EntityBase* hero = EntityManager::CurrentSelf();
    // The hero may be gone or have no listener, so both are tested. The listeners run before the
    // door check and before the death goods are made.
    if (hero != nullptr && !hero->OnBossDeadAction.empty()) hero->OnBossDeadAction.Invoke(this);
  } else {
    GameLogic::BattleData().AddKillMonsters(ClassID);
  }
  // 5.
  isinTrigger = false;
  // 6.
  if (!GameLogic::BattleData().isEnterSurvivor() && sequencer != nullptr) {
    ServiceLink::Get().dotLogStrMsg(8025, "RoomTest OnChangeHP");
    // The door status is read again because the hit drops and the boss listeners have run since
    // step 1.
    if (!sequencer->openDoorStatus) sequencer->CheckOpenDoor();
  }
  // 7.
  if (!mDivideID.empty()) {
    if (EntityManager* m = Registry()) m->RemoveDivide(mDivideID);
  }
  // 8.
  if (m_Data != nullptr && m_Data->Divide == 0) CreateGoods();
  // 9.
  RemoveMove();
}

// OnChangeHP calls this only for monsters whose Divide is 0, so split copies leave no death goods.
// The goods dropped on hits have no such test.
void EntityMonsterBase::CreateGoods() {
  if (_DisableGoodsCreate) return;
  // The hook runs before the list is built, so an override can still change what OnGetGoodList
  // reads.
  OnCreateDeadGoods();
  CreateDeadGoods(OnGetGoodList());
}

void EntityMonsterBase::CreateDeadGoods(const std::vector<BattleDropData>& list) {
  if (list.empty()) return;
  const float radius = m_SoldierData != nullptr ? static_cast<float>(m_SoldierData->DropRadius) : 0.0f;
  const engine::Vector3 at = position();
  ReleaseManager* release = GameLogic::Release();
  if (release != nullptr) {
    release->Mode().CreateGoods(at, list, static_cast<int32_t>(radius));
    return;
  }
  // Outside a run there is no goods parent: the spray starts on its own.
  DeadGoodMgr::Instance().StartDrop(at.x, at.y, at.z, list, static_cast<int>(radius));
}

void EntityMonsterBase::DeadCallBack(bool isShowEff, bool isCount, bool /*isClear*/) {
  // A split copy with an animation controller plays its fall and is taken down at once, without
  // the base's death handling. One without a controller goes the ordinary way.
  if (m_Data != nullptr && m_Data->Divide != 0 && m_AniCtrl) {
    m_AniCtrl->DeadDown();
    DeInit();
    return;
  }
  // The caller's isClear is not passed on; the base gets false in every case.
  EntityCallBase::DeadCallBack(isShowEff, isCount, false);
}

// ---- Other -------------------------------------------------------------------------------------

std::optional<int64_t> EntityMonsterBase::GetBossHP() { return m_EntityData != nullptr ? m_EntityData->MaxHP : 0; }

void EntityMonsterBase::StartCall() {
  ShowHP(false);
  // The callback runs 0.3 s later, when the monster may already be gone. It holds a Ref and tests
  // it instead of capturing a bare this.
  engine::Ref<EntityBase> self(this);
  auto seq = engine::Tweens::NewSequence();
  seq->AppendInterval(0.3f);
  seq->AppendCallback([self] {
    if (self != nullptr) self->ShowHP(true);
  });
  mSequencePool.Add(seq);
}

void EntityMonsterBase::InitDivideID() {
  // Without a game object the divide id stays as it was.
  if (gameObject() != nullptr) SetDivideID(std::to_string(gameObject()->GetInstanceID()));
}

// ---- Indicators -----------------------------------------------------------------------------------

namespace {
// kOnBody hangs the indicator on the model child, turned by 180 degrees. kParked makes it without
// a parent and hands it to the effect cache. kOnRoot puts it under the game root.
enum Placement { kOnBody = 0, kParked = 1, kOnRoot = 2 };
}

engine::GameObject* EntityMonsterBase::Indicator(engine::Ref<engine::GameObject>& field, const char* path,
                                                 const char* name, int placement) {
  // Each field is filled once and then reused, so name, parent and rotation are set only on
  // creation.
  if (field != nullptr) return field.Get();
  auto source = engine::Resources::Load<engine::ObjectTemplate>(path);
  // The field stays null when the template is missing, so the next call tries again. Callers have
  // to test the result for null, as the update methods do.
  if (source == nullptr) return nullptr;
  engine::Transform* parent = nullptr;
  if (placement == kOnBody && child != nullptr) parent = child->transform();
  if (placement == kOnRoot) {
    engine::GameObject* root = GameNode::m_Root();
    parent = root != nullptr ? root->transform() : nullptr;
  }
  field = engine::Instantiate(source, parent);
  if (field == nullptr) return nullptr;
  field->SetName(name);
  engine::Transform* t = field->transform();
  t->SetLocalScale(engine::Vector3::One());
  if (placement == kOnBody) {
    // This placement leaves the local position as instantiated; CreateTargetDistence zeroes it
    // through Reset.
    t->SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));
  } else {
    t->SetLocalRotation(engine::Quaternion::Identity());
    t->SetLocalPosition(engine::Vector3());
    if (placement == kParked) GameLogic::EffectCache(field.Get());
  }
  return field.Get();
}

engine::GameObject* EntityMonsterBase::TargetDistence() {
  return Indicator(m_TargetDistenceP, "Game/UI/Target_distence", "TargetDistence", kOnBody);
}
engine::GameObject* EntityMonsterBase::TargetCircle() {
  return Indicator(m_TargetCircleP, "Game/UI/Target_circle", "TargetCircle", kParked);
}
engine::GameObject* EntityMonsterBase::TargetQuad() {
  return Indicator(m_TargetQuadP, "Game/UI/Target_quad", "TargetQuad", kParked);
}
engine::GameObject* EntityMonsterBase::TargetAdjustableFan() {
  return Indicator(m_TargetAdjustableFanP, "Game/UI/Target_AdjustableFan", "TargetAdjustableFan", kParked);
}
engine::GameObject* EntityMonsterBase::TargetAdjustableRing() {
  return Indicator(m_TargetAdjustableRingP, "Game/UI/Target_AdjustableRing", "TargetAdjustableRing", kParked);
}
engine::GameObject* EntityMonsterBase::TargetFan() {
  return Indicator(m_TargetFanP, "Game/UI/Target_fan", "TargetFan", kOnRoot);
}

namespace {
// The parent is set first because scale and position are local to it. A null parent means keeping
// the present one, which the circle, the quad and the two adjustable shapes rely on.
void Reset(engine::GameObject* o, engine::Transform* parent) {
  if (o == nullptr) return;
  o->SetActive(false);
  if (parent != nullptr) o->transform()->SetParent(parent, false);
  o->transform()->SetLocalScale(engine::Vector3::One());
  o->transform()->SetLocalPosition(engine::Vector3());
}
// A zero body scale leaves the vector as it is instead of dividing by it.
engine::Vector3 Divided(engine::Vector3 v, float s) { return s != 0 ? v / s : v; }
}  // namespace

void EntityMonsterBase::CreateTargetDistence() {
  Reset(TargetDistence(), child != nullptr ? child->transform() : nullptr);
}
void EntityMonsterBase::CreateTargetCircle() { Reset(TargetCircle(), nullptr); }
// The fan is made under the game root and moved here to the body's foot mask. Without a body it
// stays under the root.
void EntityMonsterBase::CreateTargetFan() { Reset(TargetFan(), m_Body != nullptr ? m_Body->FootMask() : nullptr); }
void EntityMonsterBase::CreateTargetQuad() { Reset(TargetQuad(), nullptr); }
void EntityMonsterBase::CreateAdjustableFan() { Reset(TargetAdjustableFan(), nullptr); }
void EntityMonsterBase::CreateAdjustableRing() { Reset(TargetAdjustableRing(), nullptr); }

void EntityMonsterBase::updateTargetDistence(bool active, float scale, engine::Vector3 pos) {
  updateTargetDistenceScale(active, engine::Vector3::One() * scale, pos);
}
void EntityMonsterBase::updateTargetDistenceScale(bool active, engine::Vector3 scale, engine::Vector3 pos) {
  engine::GameObject* o = TargetDistence();
  if (o == nullptr) return;
  o->SetActive(active);
  o->transform()->SetLocalScale(scale);
  o->transform()->SetLocalPosition(pos);
}
void EntityMonsterBase::updateTargetDistanceNoFollow(bool active, float scale, engine::Vector3 pos,
                                                     engine::Vector3 rota) {
  engine::GameObject* o = TargetDistence();
  if (o == nullptr) return;
  o->SetActive(active);
  // Detached so that the mark stays put while the monster moves on, which is why the position and
  // rotation below are world values. Among these methods only CreateTargetDistence hangs it on the
  // child again; until then the other distance updates place it without a parent.
  o->transform()->SetParent(nullptr, true);
  o->transform()->SetLocalScale(engine::Vector3::One() * scale);
  o->transform()->SetPosition(pos);
  o->transform()->SetRotation(engine::Quaternion::Euler(rota.x, rota.y, rota.z));
}
void EntityMonsterBase::updateTargetCircle(bool active, float scale, engine::Vector3 pos) {
  engine::GameObject* o = TargetCircle();
  if (o == nullptr) return;
  o->SetActive(active);
  o->transform()->SetLocalScale(engine::Vector3::One() * scale);
  o->transform()->SetLocalPosition(pos);
}
void EntityMonsterBase::updateTargetFan(bool active, float scale, engine::Vector3 pos) {
  engine::GameObject* o = TargetFan();
  if (o == nullptr) return;
  o->SetActive(active);
  const float body = m_Data != nullptr ? m_Data->BodyScale : 1.0f;
  // Dividing cancels the scale inherited from the body: a wanted size of 3 on a body of scale 1.5
  // is set as 2, and 2 * 1.5 gives 3 again.
  o->transform()->SetLocalScale(Divided(engine::Vector3::One() * scale, body));
  o->transform()->SetLocalPosition(pos);
}
void EntityMonsterBase::updateTargetQuad(bool active, float scale, engine::Vector3 pos, engine::Vector3 rotation) {
  engine::GameObject* o = TargetQuad();
  if (o == nullptr) return;
  o->SetActive(active);
  o->transform()->SetLocalScale(engine::Vector3::One() * scale);
  o->transform()->SetLocalPosition(pos);
  // The position is local to the parent but the rotation is a world one, so the parent's turning
  // does not add to it.
  o->transform()->SetRotation(engine::Quaternion::Euler(rotation.x, rotation.y, rotation.z));
}
void EntityMonsterBase::updateTargetAdjustableFan(bool active, float angle, float scale, engine::Vector3 pos,
                                                  engine::Vector3 rotation) {
  engine::GameObject* o = TargetAdjustableFan();
  if (o == nullptr) return;
  o->SetActive(active);
  const float body = m_Data != nullptr ? m_Data->BodyScale : 1.0f;
  // Divided by the body scale like the plain fan; the circle, the quad and the ring take their
  // scale as given.
  o->transform()->SetLocalScale(Divided(engine::Vector3::One() * scale, body));
  o->transform()->SetLocalPosition(pos);
  o->transform()->SetRotation(engine::Quaternion::Euler(rotation.x, rotation.y, rotation.z));
  // The opening angle is passed on only when the fan is shown. An object without the ring
  // component is still placed and scaled.
  if (active)
    if (auto* fan = o->GetComponentInChildren<::TargetTipRing>(true)) fan->UpdateFill(angle);
}
void EntityMonsterBase::updateTargetAdjustableRing(bool active, float inner, float scale, engine::Vector3 pos,
                                                   engine::Vector3 rotation) {
  engine::GameObject* o = TargetAdjustableRing();
  if (o == nullptr) return;
  o->SetActive(active);
  o->transform()->SetLocalScale(engine::Vector3::One() * scale);
  o->transform()->SetLocalPosition(pos);
  o->transform()->SetRotation(engine::Quaternion::Euler(rotation.x, rotation.y, rotation.z));
  // The leading :: is needed, because inside this class the plain name means the indicator method
  // and not the component type.
  if (active)
    if (auto* ring = o->GetComponentInChildren<::TargetAdjustableRing>(true)) ring->UpdateFill(inner);
}
