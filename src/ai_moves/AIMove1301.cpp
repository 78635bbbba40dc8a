// Moves 1301 and 1302: the wall-bouncing fire run and the fire-trail ram.
#include "ai_moves/AIMove1301.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ai_moves/AIMoveRegistry.h"
#include "ai_moves/AIMoveSteps.h"
#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entity_view/AttackControl.h"
#include "entity_view/EntityMove1007Ctrl.h"
#include "framework/data/SoundManager.h"
#include "framework/sound/AutoDespawnSound.h"
#include "framework/util/MathZek.h"
#include "framework/util/Utils.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/BulletHelper.h"

using engine::Vector3;

namespace {
constexpr int32_t kFireBullet1301 = 5065;
constexpr float kFireGap = 0.3f;
constexpr int32_t kFireEffect1302 = 6000012;
constexpr float kRunPhase = 2;
constexpr float kCycle = 3.8f;
// Walls hold a walking body a slide skin short of their faces: the capsule
// reaches that far beyond the body to touch the wall it stands at.
constexpr float kContactReach = 2 * engine::Physics::kSlideSkin;

// The angle between two directions in degrees; 0 when either is zero.
float AngleBetween(Vector3 a, Vector3 b) {
  const float n = a.Magnitude() * b.Magnitude();
  if (n <= 0) return 0;
  // Rounding can push the cosine of two parallel directions just past 1, where acos gives no
  // number, hence the clamp.
  const float c = std::clamp((a.x * b.x + a.y * b.y + a.z * b.z) / n, -1.0f, 1.0f);
  return std::acos(c) * 57.29578f;
}

// Turns degrees into a flat unit direction: 0 points along +z and 90 along +x.
Vector3 Heading(float degrees) {
  return Vector3(Zek::Util::MathZek::Sin(degrees), 0, Zek::Util::MathZek::Cos(degrees)).Normalized();
}
}  // namespace

bool AIMove1301::IsWall(const engine::GameObject* other) {
  return other != nullptr &&
         (engine::LayerMask::GetMask({"MapOutWall", "Stone", "Waters"}) & (1 << other->layer())) != 0;
}

// Builds a child object at the entity's center whose capsule reports contacts to CollisionEnter.
// The relay's callback holds a plain pointer to this move, so the object must not outlive it;
// OnEnd destroys it.
void AIMove1301::MakeContact(const char* name) {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  engine::GameObject* o = engine::GameObject::Create(name).Get();
  o->transform()->SetParent(e->transform(), false);
  o->transform()->SetLocalPosition(Vector3());
  o->transform()->SetLocalRotation(engine::Quaternion::Identity());
  o->AddComponent<engine::Rigidbody>();
  o->AddComponent<engine::CapsuleCollider>()->SetRadius(e->GetCollidersSize() + kContactReach);
  auto* relay = o->AddComponent<EntityMove1007Ctrl>();
  relay->CollisionEnterAction = [this](const engine::Collision& c) {
    if (Entity() != nullptr) CollisionEnter(c);
  };
  mCollision = o;
}

// Keeps the three forms of the heading in step: moveDirection for the next bounce, the move record
// for the steps, and the shown facing.
void AIMove1301::Head(Vector3 direction) {
  moveDirection = direction;
  m_MoveData.direction = direction;
  m_MoveData.angle = Zek::Util::Utils::getAngle(direction.x, direction.z);
  if (AttackControl* aim = Aim()) aim->RotateHero(m_MoveData.angle);
}

// The entity must not be null here; both OnUpdate methods check it first. The timer is tested
// before it grows, so the gap is rounded up to whole ticks: at 0.125 s a tick, a shot comes every
// third tick, 0.375 s apart.
void AIMove1301::Fire() {
  EntityBase* e = Entity();
  if (timer > kFireGap) {
    AIMoveSteps::Bullet(e, kFireBullet1301, e->position(), 0);
    timer = 0;
  }
  timer += Delta();
}

void AIMove1301::OnInitBase() {
  AIMoveSteps::Anim(Entity(), "Run");
  MakeContact("CollisionCtrl1007");
  Head(Heading(GameLogic::Random(0.0f, 360.0f)));
}

void AIMove1301::CollisionEnter(const engine::Collision& collision) {
  if (!IsWall(collision.gameObject())) return;
  const float turn = GameLogic::Random(-60.0f, 60.0f);
  const float back = Zek::Util::Utils::getAngle(-moveDirection.x, -moveDirection.z);
  // The new heading is the reverse of the old one, up to 60 degrees to either side: a run along +x
  // leaves the wall within 60 degrees of -x.
  Head(Heading(back + turn));
}

void AIMove1301::OnUpdate() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  // The entity is moved by an offset scaled with the frame time, so its pace does not depend on
  // the frame rate.
  e->SetPositionBy(m_MoveData.direction * AIMoveSteps::Speed(e) * Delta());
  AIMoveSteps::Anim(e, "Run");
  Fire();
}

void AIMove1301::OnEnd() {
  if (engine::GameObject* o = mCollision.Get()) engine::Destroy(o);
  mCollision = nullptr;
  AIMoveSteps::Anim(Entity(), "Idle");
}

// ---- 1302 -------------------------------------------------------------------------------

void AIMove1302::OnInitBase() {
  EntityBase* e = Entity();
  lastwall = nullptr;
  Head(Heading(GameLogic::Random(0.0f, 360.0f)));
  MakeContact("CollisionCtrl1302");
  if (e != nullptr) {
    engine::GameObject* fx = BulletHelper::CreateBulletFx(e, kFireEffect1302, e->position(), e->position());
    fireBullet = fx;
    fireParticleSystem = nullptr;
    if (fx != nullptr) {
      // The effect hangs on the entity at local zero, so the flames follow the run without being
      // moved each tick.
      fx->transform()->SetParent(e->transform(), false);
      fx->transform()->SetLocalPosition(Vector3());
      fireParticleSystem = fx->GetComponentInChildren<engine::ParticleSystem>();
    }
  }
  isStart = true;
}

void AIMove1302::TurnDirection() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  const float y = e->eulerAngles().y;
  // The opposite of the entity's present facing, plus up to 30 degrees either way. A facing of 40
  // gives -140; 200 gives 380, the same heading as 20.
  const float h = (y < 180 ? y - 180 : y + 180) + GameLogic::Random(-30.0f, 30.0f);
  Move_NextX = Zek::Util::MathZek::Sin(h);
  Move_NextY = Zek::Util::MathZek::Cos(h);
  m_MoveData.direction = Vector3(Move_NextX, 0, Move_NextY).Normalized();
  m_MoveData.angle = Zek::Util::Utils::getAngle(Move_NextX, Move_NextY);
  moveDirection = m_MoveData.direction;
  if (AttackControl* aim = Aim()) aim->RotateHero(m_MoveData.angle);
}

void AIMove1302::CollisionEnter(const engine::Collision& collision) {
  engine::GameObject* other = collision.gameObject();
  if (!IsWall(other)) return;
  lastwall = other;
  TurnDirection();
}

void AIMove1302::OnUpdate() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  moveTimer += Delta();
  // One cycle is 2 s of running and firing, then 1.8 s of standing, until the timer passes 3.8 and
  // starts over. The fire, sound and stuck timers grow only in the running part.
  if (moveTimer < kRunPhase) {
    e->SetPositionBy(m_MoveData.direction * AIMoveSteps::Speed(e) * Delta());
    AIMoveSteps::Anim(e, "Run");
    Fire();
    audioTimer += Delta();
    // isStart is cleared only once a sound object came back, so a failed play is tried again next
    // tick and a successful one is not repeated.
    if (audioTimer > shootAudioDelayTime && isStart && SoundManager::Instance != nullptr) {
      SoundManager::Obj sound = SoundManager::Instance->PlayBulletCreate(soundIdShoot, e->position());
      if (engine::GameObject* s = sound.Get()) {
        despawn = s;
        // The sound loops for the whole ram, so its own despawn time is pushed out of reach; OnEnd
        // brings it back to 0.
        if (auto* part = s->GetComponent<AutoDespawnSound>()) part->SetDespawnTime(std::numeric_limits<float>::max());
        if (auto* audio = s->GetComponent<engine::AudioSource>()) audio->SetLoop(true);
        isStart = false;
      }
    }
    if (fireParticleSystem != nullptr && fireBullet.Get() != nullptr && fireParticleSystem->isStopped())
      fireParticleSystem->Play(true);
    movePauseTimer += Delta();
    // Catches a body stuck at a wall without a new contact. It turns only if it is less than about
    // 2.24 from the last sample (the squared distance is under 5) and its facing changed by less
    // than 10 degrees. The facing test spares a body that has just bounced, which is also close to
    // its last point.
    if (movePauseTimer > maxPauseTime) {
      const Vector3 forward = (e->m_Body != nullptr ? e->m_Body->transform() : e->transform())->forward();
      const Vector3 moved = lastPoint - e->position();
      if (moved.x * moved.x + moved.y * moved.y + moved.z * moved.z < 5 && AngleBetween(lastDirection, forward) < 10)
        TurnDirection();
      movePauseTimer = 0;
      lastPoint = e->position();
      // This facing was read before any turn above, so the next check compares against the old
      // heading and sees that turn as a change.
      lastDirection = forward;
    }
  } else if (moveTimer < kCycle) {
    // The particle system is touched only while its effect object still exists. The running part
    // plays it again once it has stopped.
    if (fireParticleSystem != nullptr && fireBullet.Get() != nullptr) fireParticleSystem->Stop(true);
    AIMoveSteps::Anim(e, "Idle");
  } else {
    moveTimer = 0;
  }
}

void AIMove1302::OnEnd() {
  // The base end goes first and removes the contact object and sends "Idle"; what follows releases
  // only what this move added.
  AIMove1301::OnEnd();
  if (engine::GameObject* s = despawn.Get()) {
    if (auto* audio = s->GetComponent<engine::AudioSource>()) {
      // Without this the looping sound would play on after the move, as its despawn time was set
      // out of reach.
      audio->SetLoop(false);
      audio->Stop();
    }
    if (auto* part = s->GetComponent<AutoDespawnSound>()) part->SetDespawnTime(0);
  }
  despawn = nullptr;
  // The effect is handed to EffectCache rather than destroyed, and both pointers are cleared so
  // that nothing here uses it afterwards.
  if (engine::GameObject* fx = fireBullet.Get()) GameLogic::EffectCache(fx);
  fireBullet = nullptr;
  fireParticleSystem = nullptr;
}

AI_MOVE_REGISTER(AIMove1301);
AI_MOVE_REGISTER(AIMove1302);
