// Volley weapons of ids 1200 to 1380.
#include "attacks/weapons/Weapon1200_3038.h"

#include "ai/AIProperties.h"
#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityMonsterBase.h"
#include "framework/data/SoundManager.h"
#include "framework/util/CommonFunctionHelper.h"
#include "maps/LayerManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "weapons/BulletHelper.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using engine::Vector3;

namespace {
// Does nothing without a shooter or a SoundManager, so the volleys can call it before or after
// their shots without a check of their own.
void Weapon1200_1380Sound(EntityBase* e, int32_t id) {
  if (e != nullptr && SoundManager::Instance != nullptr) SoundManager::Instance->PlayBulletCreate(id, e->position());
}
// A missing shooter counts as not elite, which spares the callers a null test.
bool Weapon1200_1380Elite(EntityBase* e) { return e != nullptr && e->IsElite(); }
// Falls back from the body's left bullet node to the shooter's own transform, and gives null when
// there is no shooter. The node is borrowed from the entity, so callers read it at once and don't
// keep it.
engine::Transform* Weapon1200_1380LeftNode(EntityBase* e) {
  BodyMaskBase* body = e != nullptr ? e->m_Body.Get() : nullptr;
  if (body != nullptr) return body->LeftBullet();
  return e != nullptr ? e->transform() : nullptr;
}
// Changes what the animation controller holds under the key "Hitted". The two boss weapons call it
// with "Hitted" on uninstall to put the normal name back.
void Weapon1200_1380HitClip(EntityBase* e, const char* clip) {
  if (e != nullptr && e->m_AniCtrl) e->m_AniCtrl->SetString("Hitted", clip);
}
}  // namespace

// Starts at 0 so that the first install brings it to 1, the value at which AttackStart shows the
// marker.
int32_t Weapon1200::index = 0;
// Starts at 1, so the first ring in the process is already turned by 5 degrees.
int32_t Weapon1214::index = 1;

// Counts the install before the attack starts. When one object installs once per attack, the count
// runs 1 (marker shown), 2 (nothing), 3 (set back to 0), so every third attack shows the marker.
void Weapon1200::OnInstall() {
  OnAttackStartStartAction = [this] { AttackStart(); };
  endHook_.Add(OnAttackEndEndAction, [this] { AttackEnd(); });
  index += 1;
}

// Both handlers capture this, so they must be gone before the weapon is. The shared count is left
// as it is, since it has to carry over to the next install.
void Weapon1200::OnUnInstall() {
  OnAttackStartStartAction = nullptr;
  endHook_.Remove(OnAttackEndEndAction);
}

// The cast gives null for an owner that is no monster. That ends the marker branch, while the
// reset at 3 works without any owner.
void Weapon1200::AttackStart() {
  auto* e = dynamic_cast<EntityMonsterBase*>(Owner());
  if (index == 1) {
    if (e == nullptr) return;
    EntityBase* target = e->m_HatredTarget();
    Vector3 d = target != nullptr ? target->position() - e->position() : e->transform()->forward();
    // Flattened before normalising, so that a height difference to the target neither tilts the
    // sweep nor shortens the direction.
    d.y = 0;
    d = d.Normalized();
    engine::RaycastHit hit;
    float length = 20;
    // The sweep begins 0.1 behind the shooter, so its reach is 20.1 and 0.1 is taken off the hit
    // distance. A wall hit at 6.1 gives a length of 6; with no hit the length stays 20.
    if (engine::Physics::SphereCast(e->position() - d * 0.1f, 0.2f, d, hit, 20.1f,
                                    LayerManager::Move_StoneMapOutWall()))
      length = hit.distance - 0.1f;
    e->updateTargetDistence(true, 1, Vector3());
    // The marker is asked for only after the call that turns it on, and may still be null. Only
    // its z scale takes the length.
    if (engine::GameObject* marker = e->TargetDistence()) marker->transform()->SetLocalScale(Vector3(1, 1, length));
  } else if (index == 3) {
    index = 0;
  }
}

void Weapon1200::AttackEnd() {
  // Same test as for showing: the marker is turned off only while the count still stands at 1.
  if (index != 1) return;
  if (EntityBase* e = Owner()) e->updateTargetDistence(false, 1, Vector3());
}

void Weapon1200::OnAttack(const std::vector<std::any>& /*args*/) { CreateBulletOverride(0); }

void Weapon1201::OnAttack(const std::vector<std::any>& /*args*/) {
  CreateBulletOverride(0);
  if (Weapon1200_1380Elite(Owner())) CreateBulletOverride(-15);
}

void Weapon1211::OnAttack(const std::vector<std::any>& /*args*/) {
  Weapon1200_1380Sound(Owner(), 2001075);
  CatalogueShots::Shots(*this, {-30, 0, 30});
}

void Weapon1212::OnAttack(const std::vector<std::any>& /*args*/) {
  for (int k = 0; k < 8; ++k) CreateBulletOverride(45.0f * static_cast<float>(k));
  Weapon1200_1380Sound(Owner(), 2001075);
}

void Weapon1214::OnAttack(const std::vector<std::any>& /*args*/) {
  // Twelve steps of 30 degrees close the circle. With index 1 the shots leave at 5, 35 and so on
  // up to 335; with index 7 they start at 35, so the pattern repeats after six volleys.
  for (int k = 0; k < 12; ++k) CreateBulletOverride(30.0f * static_cast<float>(k) + 5.0f * static_cast<float>(index));
  // Raised after the loop, so that all twelve shots of a ring share one turn.
  index += 1;
  Weapon1200_1380Sound(Owner(), 2001081);
}

void Weapon1215::OnAttack(const std::vector<std::any>& /*args*/) {
  Weapon1200_1380Sound(Owner(), 2001082);
  for (int i = 0; i < 4; ++i) CreateBulletOverride(static_cast<float>(GameLogic::Random(-25, 20)));
  for (int i = 0; i < 12; ++i) {
    // The yaw is drawn when the delegate runs, so each queued shot gets its own. The four shots
    // above have already left by then.
    action->AddActionDelegate([this] { CreateBulletOverride(static_cast<float>(GameLogic::Random(-45, 45))); });
    action->AddActionWait(0.0001f);
  }
}

void Weapon1218::OnAttack(const std::vector<std::any>& /*args*/) {
  Weapon1200_1380Sound(Owner(), 2001086);
  for (int i = 0; i < 6; ++i) {
    // The draw is a whole number and 6 itself is excluded, so the yaws run from -50 to 50 in steps
    // of 10; a draw of 3 gives 30.
    action->AddActionDelegate([this] { CreateBulletOverride(10.0f * static_cast<float>(GameLogic::Random(-5, 6))); });
    action->AddActionWait(0.0001f);
  }
}

void Weapon1220::OnAttack(const std::vector<std::any>& /*args*/) {
  Weapon1200_1380Sound(Owner(), 2001075);
  // The default count of 3 gives -30, 0 and 30. The start stays at -30 for other counts, so 5
  // would reach 90, and 0 fires nothing.
  for (int k = 0; k < attackCount; ++k) CreateBulletOverride(30.0f * static_cast<float>(k) - 30.0f);
}

// ---- 1301 -------------------------------------------------------------------------------------

Weapon1301::~Weapon1301() {
  // The shooter's event and the queued delegates both point at this object, so both are cut off
  // before it goes.
  Unsubscribe();
  if (mSpAction) mSpAction->DeInit();
}

// Can run again on the same object: the old subscription and queue are dropped first, or the
// shooter would hold the handler twice.
void Weapon1301::OnInit() {
  Unsubscribe();
  if (mSpAction) mSpAction->DeInit();
  mSpAction = std::make_unique<ActionBasic>();
  mSpAction->Init(false);
  if (EntityBase* e = Owner()) {
    e->OnWillDead.Add(engine::Event<>::Handler(this, &Weapon1301::StopQueue));
    // Remembers the entity that was really subscribed to, so that Unsubscribe doesn't depend on
    // what Owner() returns later.
    subscribed_ = e;
  }
}

// A second call finds the reference empty and does nothing, so init, uninstall and the destructor
// can all call it.
void Weapon1301::Unsubscribe() {
  if (EntityBase* e = subscribed_.Get()) e->OnWillDead.Remove(engine::Event<>::Handler(this, &Weapon1301::StopQueue));
  subscribed_ = nullptr;
}

// Reached from the shooter's will-die event, from uninstall, from the destructor's equivalent step
// and from the last delegate of the stream itself.
void Weapon1301::StopQueue() {
  if (mSpAction) mSpAction->DeInit();
}

void Weapon1301::OnUnInstall() {
  // A stream cut short never gets to the shot that restores the clip name, so it is restored here.
  Weapon1200_1380HitClip(Owner(), "Hitted");
  // The will-die handler belongs to this install; a handler left behind
  // would pile up with every attack the boss switches to this weapon for.
  Unsubscribe();
  StopQueue();
}

// Looks the property up until one is found and then keeps the borrowed pointer. Null means the
// owner has none, and OnAttack goes on with the values it already holds.
AIProperties::Comps::AIProperty5014* Weapon1301::Property() {
  if (property5014 == nullptr)
    property5014 = dynamic_cast<AIProperties::Comps::AIProperty5014*>(AIProperties::FindOn(Owner()));
  return property5014;
}

void Weapon1301::OnAttack(const std::vector<std::any>& /*args*/) {
  EntityBase* e = Owner();
  if (e == nullptr || !mSpAction) return;
  if (AIProperties::Comps::AIProperty5014* p = Property()) {
    offsetAngle = p->offsetAngle;
    bulletCount = p->attack1BulletCount;
  }
  Weapon1200_1380Sound(e, 2005001);
  engine::Transform* node = Weapon1200_1380LeftNode(e);
  // Position and yaw are taken once and captured by value, so the whole stream leaves from one
  // point even if the shooter moves or turns meanwhile.
  const Vector3 at = node != nullptr ? node->position() : e->position();
  const float f = e->eulerAngles().y;
  for (int32_t i = 0; i < bulletCount; ++i) {
    mSpAction->AddActionDelegate([this, at, f, i] {
      EntityBase* shooter = Owner();
      // With a yaw of 90 and a step of 30, shot 0 goes to 90, shot 1 to 120, and shot 12 to 450,
      // which is the direction of shot 0 again.
      BulletPools::Bullet().CreateBullet(shooter, 1301, at, offsetAngle * static_cast<float>(i) - f + 180.0f);
      if (i == 0) Weapon1200_1380HitClip(shooter, "");
      // 149 is the last shot of the default 150. A shorter stream doesn't come this far and leaves
      // the restoring to OnUnInstall.
      if (i == 149) Weapon1200_1380HitClip(shooter, "Hitted");
    });
    // The default 150 shots take 9 seconds in all.
    mSpAction->AddActionWait(0.06f);
  }
  mSpAction->AddActionDelegate([this] { StopQueue(); });
}

// ---- 1303 -------------------------------------------------------------------------------------

void Weapon1303::DropRing() {
  // Does nothing when no ring is held or it is already destroyed, so it can be called before each
  // new fan and again on uninstall.
  if (engine::GameObject* o = targetRing.Get()) engine::Destroy(o);
  targetRing = nullptr;
}

void Weapon1303::OnInstall() {
  // The order and the offset are settled at install because OnAttack reads both again: the shots
  // have to follow the same directions as the fans. An offset of 45 turns 0, 90, 180 and 270 into
  // the diagonals.
  CommonFunc::CommonFunctionHelper::RandomIndex(randomIndex);
  angleOffset = GameLogic::RandomPercent(0.5f) ? 0.0f : 45.0f;
  for (int32_t v : randomIndex) {
    action->AddActionDelegate([this, v] {
      DropRing();
      targetRing = BulletHelper::InitTargetRing(90);
      engine::GameObject* o = targetRing.Get();
      if (o == nullptr) return;
      o->SetActive(true);
      if (EntityBase* e = Owner()) o->transform()->SetPosition(e->position());
      o->transform()->SetEulerAngles(Vector3(0, angleOffset + 90.0f * static_cast<float>(v), 0));
      o->transform()->SetLocalScale(Vector3::One() * 13.0f);
    });
    action->AddActionWait(0.4f);
    action->AddActionDelegate([this] { DropRing(); });
  }
}

void Weapon1303::OnAttack(const std::vector<std::any>& /*args*/) {
  EntityBase* e = Owner();
  BodyMaskBase* body = e != nullptr ? e->m_Body.Get() : nullptr;
  const float bodyYaw = body != nullptr ? body->transform()->eulerAngles().y : (e != nullptr ? e->eulerAngles().y : 0);
  for (int32_t v : randomIndex) {
    // The fans were placed by world angle, so the body's yaw is taken off here. With offset 45, v
    // = 2 and a body yaw of 30 the result is 195. The yaw is read once, for all four shots.
    const float r = angleOffset + 90.0f * static_cast<float>(v) - bodyYaw;
    action->AddActionDelegate([this, r] { CreateBulletOverride(r); });
    action->AddActionWait(1);
  }
}

// An uninstall can fall between a fan's appearance and the queued step that removes it; without
// this the fan would stay on the floor.
void Weapon1303::OnUnInstall() { DropRing(); }

// ---- 1311 to 1321 -----------------------------------------------------------------------------

void Weapon1311::OnAttack(const std::vector<std::any>& args) {
  if (Weapon1200_1380Elite(Owner()))
    CatalogueShots::Shots(*this, {-20, 0, 20});
  else
    WeaponBase::OnAttack(args);
}

void Weapon1314::OnAttack(const std::vector<std::any>& /*args*/) {
  // Drawn outside the delegates, so that all five shots follow one line.
  const float yaw = static_cast<float>(GameLogic::Random(-5, 5));
  for (int i = 0; i < 5; ++i) {
    action->AddActionDelegate([this, yaw] {
      engine::Log::Info("1215r = " + std::to_string(static_cast<int32_t>(yaw)));
      CreateBulletOverride(yaw);
    });
    action->AddActionWait(0.1f);
  }
}

void Weapon1320::OnAttack(const std::vector<std::any>& /*args*/) {
  Weapon1200_1380Sound(Owner(), 2001081);
  // k = 0 gives -80, k = 4 straight ahead and k = 8 gives 80.
  for (int k = 0; k < 9; ++k) CreateBulletOverride(-80.0f + 20.0f * static_cast<float>(k));
}

void Weapon1321::OnAttack(const std::vector<std::any>& /*args*/) {
  for (int k = 0; k < 9; ++k) {
    const float yaw = -80.0f + 20.0f * static_cast<float>(k);
    action->AddActionDelegate([this, yaw] { CreateBulletOverride(yaw); });
    action->AddActionWait(0.1f);
  }
}

// ---- 1380 -------------------------------------------------------------------------------------

Weapon1380::~Weapon1380() {
  // As in Weapon1301, the subscription and the queue hold this object and must be released first.
  Unsubscribe();
  if (mSpAction) mSpAction->DeInit();
}

void Weapon1380::OnInit() {
  Unsubscribe();
  if (mSpAction) mSpAction->DeInit();
  mSpAction = std::make_unique<ActionBasic>();
  mSpAction->Init(false);
  if (EntityBase* e = Owner()) {
    e->OnWillDead.Add(engine::Event<>::Handler(this, &Weapon1380::StopQueue));
    subscribed_ = e;
  }
}

void Weapon1380::Unsubscribe() {
  if (EntityBase* e = subscribed_.Get()) e->OnWillDead.Remove(engine::Event<>::Handler(this, &Weapon1380::StopQueue));
  subscribed_ = nullptr;
}

void Weapon1380::StopQueue() {
  if (mSpAction) mSpAction->DeInit();
}

void Weapon1380::OnUnInstall() {
  // Sets the normal clip name again, although nothing in this class's own volley changes it.
  Weapon1200_1380HitClip(Owner(), "Hitted");
  Unsubscribe();
  StopQueue();
}

void Weapon1380::Ring() {
  EntityBase* e = Owner();
  if (e == nullptr) return;
  Weapon1200_1380Sound(e, 2001081);
  for (int k = 0; k < 12; ++k) {
    // The node is read anew for each ring, so the rings follow a moving shooter, unlike the stream
    // of Weapon1301.
    engine::Transform* node = Weapon1200_1380LeftNode(e);
    const Vector3 at = node != nullptr ? node->position() : e->position();
    // This index is the object's own member, not the static one of Weapon1214, so other shooters
    // don't turn these rings.
    BulletPools::Bullet().CreateBullet(e, 1214, at, 30.0f * static_cast<float>(k) + 5.0f * static_cast<float>(index));
  }
  index += 1;
}

void Weapon1380::OnAttack(const std::vector<std::any>& /*args*/) {
  if (!mSpAction) return;
  // Each attack starts over at 5 degrees. Its eight rings are turned 5, 10 and so on up to 40; the
  // seventh, at 35, covers the directions of the first.
  index = 1;
  for (int i = 0; i < 8; ++i) {
    mSpAction->AddActionDelegate([this] { Ring(); });
    mSpAction->AddActionWait(0.4f);
  }
  mSpAction->AddActionDelegate([this] { StopQueue(); });
}

// Weapon1202, 1223, 1224, 1236, 1312 and 3038 are complete in the header and appear in this source
// only through these lines.
WEAPONS_REGISTER_CLASS(Weapon1200)
WEAPONS_REGISTER_CLASS(Weapon1201)
WEAPONS_REGISTER_CLASS(Weapon1202)
WEAPONS_REGISTER_CLASS(Weapon1211)
WEAPONS_REGISTER_CLASS(Weapon1212)
WEAPONS_REGISTER_CLASS(Weapon1214)
WEAPONS_REGISTER_CLASS(Weapon1215)
WEAPONS_REGISTER_CLASS(Weapon1218)
WEAPONS_REGISTER_CLASS(Weapon1220)
WEAPONS_REGISTER_CLASS(Weapon1223)
WEAPONS_REGISTER_CLASS(Weapon1224)
WEAPONS_REGISTER_CLASS(Weapon1236)
WEAPONS_REGISTER_CLASS(Weapon1301)
WEAPONS_REGISTER_CLASS(Weapon1303)
WEAPONS_REGISTER_CLASS(Weapon1311)
WEAPONS_REGISTER_CLASS(Weapon1312)
WEAPONS_REGISTER_CLASS(Weapon1314)
WEAPONS_REGISTER_CLASS(Weapon1320)
WEAPONS_REGISTER_CLASS(Weapon1321)
WEAPONS_REGISTER_CLASS(Weapon1380)
WEAPONS_REGISTER_CLASS(Weapon3038)
