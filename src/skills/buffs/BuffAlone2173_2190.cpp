/*
 * Three buffs that fire pooled bullets for their holder: poison arrows sent one after another at
 * nearby enemies, and two kinds of ice ring that turn round the holder. A firing reaches
 * ExcuteBuff and then CreateBullet, which dispatches a before-message, takes its settings back
 * from it, makes the bullets and dispatches an after-message for each one made. A ball can return
 * to its pool in mid flight, so the rings test InRing before they move or end one. Sequences and
 * the turning clock call back into the buff, so they must be stopped before it goes.
 */
#include "skills/buffs/BuffAlone2173_2190.h"

#include <algorithm>

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "framework/clocks/TimeClock.h"
#include "framework/events/EventCenter.h"
#include "framework/util/MathZek.h"
#include "framework/util/Utils.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/tween/Tweens.h"
#include "skills/SkillHelper.h"
#include "skills/messages/SkillMessages.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

SKILLS_REGISTER_CLASS(BuffAlone2173);
SKILLS_REGISTER_CLASS(BuffAlone2174);
SKILLS_REGISTER_CLASS(BuffAlone2190);

namespace {

using GameEvents::EventCenter;
using Zek::Util::Utils;

float TagPercent(EntityBase* e, const char* name) {
  return e != nullptr && e->m_EntityData ? e->m_EntityData->GetTagPercent(name) : 0.0f;
}

int32_t TagValue(EntityBase* e, const char* name) {
  return e != nullptr && e->m_EntityData ? e->m_EntityData->GetTagValue(name) : 0;
}

// The holder's attack times the volley's multiplier, taken up.
int64_t VolleyAttack(EntityBase* holder, float damageMul) {
  // Without a holder, its data or its attributes the volley hits for 0. A multiplier of 1.5 on an
  // attack of 101 gives 151.5, taken up to 152.
  if (holder == nullptr || !holder->m_EntityData || !holder->m_EntityData->attribute) return 0;
  return Zek::Util::MathZek::CeilToInt(damageMul *
                                       static_cast<float>(holder->m_EntityData->attribute->AttackValue.ValueLong()));
}

// A ball still held by its ring: one that hit something has gone back to
// its pool (and maybe out again as another shot), so it is left alone.
bool InRing(BulletBase* b, engine::GameObject* ring) {
  return b != nullptr && ring != nullptr && b->transform()->parent() == ring->transform();
}

// The outward flight of a ball under its ring, in the ring's space. It moves
// the ball only while the ring still holds it, so a ball back in its pool
// and out again as another shot is not dragged along.
engine::TweenPtr RingMove(const engine::Ref<BulletBase>& ball, const engine::Ref<engine::GameObject>& ring,
                          engine::Vector3 end, float seconds) {
  return engine::Tweens::To(
      [ball, ring, end] {
        BulletBase* b = ball.Get();
        return InRing(b, ring.Get()) ? b->transform()->localPosition() : end;
      },
      [ball, ring](const engine::Vector3& p) {
        if (BulletBase* b = ball.Get(); InRing(b, ring.Get())) b->transform()->SetLocalPosition(p);
      },
      end, seconds);
}

// Lets go of the ring before giving the bullet back, so InRing is false from here on and a later
// cleanup leaves the ball alone. Callers test InRing first, so b is not null.
void EndBall(BulletBase* b) {
  b->transform()->SetParent(nullptr, true);
  b->BulletDestroy();
}

// One ice ball made under the ring at place i, as both rings make them.
BulletBase* MakeIceBall(EntityBase* holder, int32_t bulletId, engine::GameObject* ring, int32_t i, float initAngle,
                        float radiusInit, int64_t attack, float crit) {
  BulletBase* b = BulletPools::Bullet().CreateBullet(holder, bulletId, holder->position(), 0);
  if (b == nullptr) return nullptr;
  engine::Transform* t = b->transform();
  // Parent first, since the angles and position below are local to the ring. With initAngle 90,
  // ball 3 sits at 270 degrees, radiusInit from the centre, and is turned to 360.
  t->SetParent(ring->transform(), true);
  t->SetLocalEulerAngles({0, initAngle * static_cast<float>(i) + 90, 0});
  t->SetLocalPosition(Utils::GetDirection(initAngle * static_cast<float>(i)) * radiusInit);
  b->mBulletTransmit.SetAttack(attack);
  b->mBulletTransmit.SetHitStructElement(EElementType::eIce);
  b->mBulletTransmit.SetCrit(crit);
  return b;
}

}  // namespace

// ---- Poison rain ----------------------------------------------------------------------------

BuffAlone2173::~BuffAlone2173() {
  Unsubscribe();
  // The queued callbacks hold this, so the sequence must not outlive the buff.
  if (seq) seq->Kill();
}

void BuffAlone2173::Unsubscribe() { room_.Unsubscribe(); }

void BuffAlone2173::OnStart() {
  // Init has already filled mEffects when OnStart runs, so this makes the first periodic effect
  // due about 0.01 s from now instead of a full period later.
  ExcuteBuffByIdx(0);
  room_.Subscribe([this](const RoomGenerateBase::Room&) { OnEnterRoom(); });
}

void BuffAlone2173::ExcuteBuff(const BuffData&) {
  // Clear sets endTime to 0, which stops further volleys here even when bForever keeps IsEnd
  // false.
  if (endTime < 1) return;
  CreateBullet();
}

void BuffAlone2173::CreateBullet() {
  EntityManager* entities = SkillHelper::Registry();
  if (m_Entity == nullptr || entities == nullptr) return;
  int32_t count = TagValue(m_Entity, "RainBulletCount");
  if (count < 1) count = bulletCount;
  const std::vector<EntityBase*> near = entities->GetNearEntitiesWithNum(*m_Entity, 99, false, count + 1);
  if (near.empty()) return;
  // A new volley drops the arrows still waiting in the last one. This comes after the empty check,
  // so a firing that finds no enemy lets the running volley finish.
  if (seq) seq->Kill();
  seq.reset();
  engine::Log::Info("SkillAlone CreateBullet");

  GameEvents::Msgs::MsgOnSkillBeforePoison msg;
  msg.bulletCount = count;
  msg.scale = TagPercent(m_Entity, "RainRangeScale");
  msg.crit = TagPercent(m_Entity, "RainCritPlus");
  // An init tag of 0.5 with a plus tag of 0.2 gives 0.5 x 1.2 = 0.6. Without the init tag this is
  // 0, and the damageMul field is used instead.
  msg.damageMul = TagPercent(m_Entity, "RainDamageInit") * (1 + TagPercent(m_Entity, "RainDamagePlus"));
  if (msg.damageMul <= 0) msg.damageMul = damageMul;
  if (msg.scale <= 0) msg.scale = scale;
  if (msg.crit <= 0) msg.crit = crit;
  EventCenter::Dispatch(msg);

  // Targets by reference: one may die before its arrow is due.
  std::vector<engine::Ref<EntityBase>> targets;
  for (EntityBase* e : near) targets.emplace_back(e);
  seq = engine::Tweens::NewSequence();
  for (int32_t i = 0; i < msg.bulletCount; ++i) {
    // When a listener or the tag asks for more arrows than there are targets, the extra ones go to
    // the first: five arrows on three enemies take 0, 1, 2, 0, 0.
    const engine::Ref<EntityBase> target = targets[static_cast<size_t>(i) < targets.size() ? i : 0];
    // msg is captured by value because this function has returned before the later arrows fire.
    // The callback comes before the interval, so arrows leave at 0, 0.2 and 0.4 s.
    seq->AppendCallback([this, target, msg] { CreatePoisonBullet(target.Get(), msg); });
    seq->AppendInterval(0.2f);
  }
}

void BuffAlone2173::CreatePoisonBullet(EntityBase* target, const GameEvents::Msgs::MsgOnSkillBeforePoison& msg) {
  if (m_Entity == nullptr) return;
  const engine::Vector3 from = m_Entity->position();
  const engine::Vector3 aim = target != nullptr ? target->position() : mPos;
  const float yaw = Utils::getAngle((aim - from).Normalized());
  BulletBase* b = BulletPools::Bullet().CreateBullet(m_Entity, bulletId, from, yaw);
  if (b == nullptr) return;
  b->mBulletTransmit.SetAttack(VolleyAttack(m_Entity, msg.damageMul));
  b->mBulletTransmit.SetHitStructElement(EElementType::ePoison);
  if (engine::Transform* arrow = b->transform()->Find("B_5476/qiu_poison/arrow_rain"))
    arrow->SetLocalScale({1, msg.scale, 1});
  if (auto* capsule = b->gameObject()->GetComponent<engine::CapsuleCollider>()) capsule->SetRadius(msg.scale);
  b->mBulletTransmit.SetCrit(msg.crit);
  GameEvents::Msgs::MsgOnSkillAfterPoison after;
  after.bulletPosition = from;
  after.angle = yaw;
  EventCenter::Dispatch(after);
}

// Stops further volleys but leaves seq alone: arrows already queued still go out unless the buff
// is destroyed first.
void BuffAlone2173::Clear() {
  Unsubscribe();
  endTime = 0;
}

void BuffAlone2173::OnEnterRoom() { Clear(); }

void BuffAlone2173::OnRemove() { Clear(); }

// ---- Ice ring --------------------------------------------------------------------------------

BuffAlone2174::~BuffAlone2174() {
  Unsubscribe();
  KillMoves();
  if (seq) seq->Kill();
}

void BuffAlone2174::Unsubscribe() { room_.Unsubscribe(); }

void BuffAlone2174::OnStart() {
  // The ring is made after the first effects have run, so a first effect finds no ring and
  // CreateBullet returns; volleys start with the periodic effects.
  if (EncircleBallParent.Get() == nullptr) EncircleBallParent = engine::GameObject::Create("2174Bullets");
  room_.Subscribe([this](const RoomGenerateBase::Room&) { OnEnterRoom(); });
}

void BuffAlone2174::ExcuteBuff(const BuffData&) { CreateBullet(); }

void BuffAlone2174::CreateBullet() {
  engine::GameObject* ring = EncircleBallParent.Get();
  if (m_Entity == nullptr || ring == nullptr) return;
  GameEvents::Msgs::MsgOnSkillBeforeIceBall msg;
  msg.bulletCount = bulletCount;
  msg.duration = duration;
  msg.damageMul = damageMul;
  EventCenter::Dispatch(msg);
  // Two balls sit opposite each other at 0 and 180 degrees; with other counts neighbours are 90
  // degrees apart.
  initAngle = msg.bulletCount == 2 ? 180.0f : 90.0f;
  ring->transform()->SetParent(m_Entity->transform(), false);
  ring->transform()->SetLocalPosition({0, bulletHeight, 0});
  const int64_t attack = VolleyAttack(m_Entity, msg.damageMul);
  for (int32_t i = 0; i < msg.bulletCount; ++i) {
    BulletBase* b = MakeIceBall(m_Entity, bulletId, ring, i, initAngle, radiusInit, attack, crit);
    if (b == nullptr) continue;
    _bulletBases.emplace_back(b);
    GameEvents::Msgs::MsgOnSkillAfterIceBall after;
    after.bulletPosition = m_Entity->position();
    EventCenter::Dispatch(after);
  }
  // Killing the old sequence also drops its pending Clear. Balls left from that volley stay in
  // _bulletBases, fly again with the new ones and are ended by the new Clear.
  if (seq) seq->Kill();
  seq = engine::Tweens::NewSequence();
  const float flight = msg.duration;
  seq->AppendCallback([this, flight] {
    // The flights are tweens of their own, started from inside this callback, so killing seq does
    // not stop them; moves_ keeps them for KillMoves.
    KillMoves();
    for (size_t k = 0; k < _bulletBases.size(); ++k) {
      // Skipped and not erased, so that k goes on matching the place angle of the balls after it.
      if (!InRing(_bulletBases[k].Get(), EncircleBallParent.Get())) continue;
      // The end point is measured from the ring's centre: radiusAdd 2 over 4 s is 8 units out,
      // reached from radiusInit 1.
      moves_.push_back(RingMove(_bulletBases[k], EncircleBallParent,
                                Utils::GetDirection(initAngle * static_cast<float>(k)) * radiusAdd * flight, flight));
    }
  });
  seq->AppendInterval(flight);
  seq->AppendCallback([this] { Clear(); });
}

void BuffAlone2174::OnBuffUpdate(float delta) {
  if (engine::GameObject* ring = EncircleBallParent.Get()) ring->transform()->Rotate({0, angleSpeed * delta, 0});
}

void BuffAlone2174::KillMoves() {
  for (const engine::TweenPtr& t : moves_)
    if (t) t->Kill();
  moves_.clear();
}

// Runs as the last step of seq as well as from outside, so it does not touch seq. After a room
// change the sequence may still run on, and then finds an empty list.
void BuffAlone2174::Clear() {
  KillMoves();
  for (const engine::Ref<BulletBase>& ref : _bulletBases)
    if (InRing(ref.Get(), EncircleBallParent.Get())) EndBall(ref.Get());
  _bulletBases.clear();
}

void BuffAlone2174::OnEnterRoom() { Clear(); }

void BuffAlone2174::OnRemove() {
  Unsubscribe();
  // Must come before the ring is destroyed: InRing needs the ring to tell which balls it still
  // holds, and EndBall takes those out from under it.
  Clear();
  if (seq) seq->Kill();
  seq.reset();
  if (engine::GameObject* ring = EncircleBallParent.Get()) engine::Destroy(ring);
  EncircleBallParent = {};
  BuffAloneBase::OnRemove();
}

// ---- Ice ring on its own clock ----------------------------------------------------------------

BuffAlone2190::~BuffAlone2190() {
  Unsubscribe();
  KillBallSequences();
  // The clock calls StartEncircl on this buff, so it may not stay registered after it. Index 0
  // means no clock.
  if (encircleClockIndex != 0) Zek::Util::TimeClock::Unregister(encircleClockIndex);
}

void BuffAlone2190::Unsubscribe() { room_.Unsubscribe(); }

void BuffAlone2190::KillBallSequences() {
  for (const engine::SequencePtr& s : ballSeqs_)
    if (s) s->Kill();
  ballSeqs_.clear();
}

void BuffAlone2190::OnStart() {
  if (encircleBallParent.Get() == nullptr && m_Entity != nullptr) {
    encircleBallParent = engine::GameObject::Create("Bullets2190", m_Entity->transform());
    encircleBallParent->transform()->SetLocalPosition({0, bulletHeight, 0});
  }
  ExcuteBuffByIdx(0);
  room_.Subscribe([this](const RoomGenerateBase::Room&) { OnEnterRoom(); });
}

void BuffAlone2190::ExcuteBuff(const BuffData&) {
  if (encircleBallParent.Get() != nullptr) CreateBullet();
}

void BuffAlone2190::CreateBullet() {
  engine::GameObject* ring = encircleBallParent.Get();
  if (m_Entity == nullptr || ring == nullptr) return;
  // Both values are rebuilt from a constant at each volley, so tags do not pile up: a duration tag
  // of 0.5 gives 2.5 s each time.
  duration = 2 + TagPercent(m_Entity, "IceBulletDuration");
  damageMul = 1 + TagPercent(m_Entity, "IceBulletDamagePlus");
  if (const int32_t count = TagValue(m_Entity, "IceBulletCount"); count >= 1) bulletCount = count;
  GameEvents::Msgs::MsgOnSkillBeforeIceBall msg;
  msg.bulletCount = bulletCount;
  msg.duration = duration;
  msg.damageMul = damageMul;
  EventCenter::Dispatch(msg);
  initAngle = msg.bulletCount == 2 ? 180.0f : 90.0f;
  const int64_t attack = VolleyAttack(m_Entity, msg.damageMul);
  // Sequences of balls already gone are done: keep only the live ones.
  std::erase_if(ballSeqs_, [](const engine::SequencePtr& s) { return !s || !s->IsActive(); });
  for (int32_t i = 0; i < msg.bulletCount; ++i) {
    BulletBase* b = MakeIceBall(m_Entity, bulletId, ring, i, initAngle, radiusInit, attack, crit);
    if (b == nullptr) continue;
    const engine::Ref<BulletBase> ball(b);
    _bulletBases.push_back(ball);
    engine::SequencePtr s = engine::Tweens::NewSequence();
    // The flight is followed by a wait of the same length: with radiusAdd 5 and 2 s, a ball flies
    // out to 10 units, stays there 2 s and ends after 4 s. A new volley leaves earlier balls on
    // their own sequences.
    s->Append(RingMove(ball, encircleBallParent,
                       Utils::GetDirection(initAngle * static_cast<float>(i)) * radiusAdd * msg.duration,
                       msg.duration));
    s->AppendInterval(msg.duration);
    s->AppendCallback([this, ball] {
      // Taken off the list whether or not the ring still holds it, so a ball that hit something
      // does not stay listed.
      std::erase(_bulletBases, ball);
      if (InRing(ball.Get(), encircleBallParent.Get())) EndBall(ball.Get());
    });
    ballSeqs_.push_back(std::move(s));
    GameEvents::Msgs::MsgOnSkillAfterIceBall after;
    after.bulletPosition = m_Entity->position();
    EventCenter::Dispatch(after);
  }
  if (encircleClockIndex == 0)
    encircleClockIndex =
        Zek::Util::TimeClock::Register("EncircleClock2190", encircleDeltaTime, [this] { StartEncircl(); });
}

void BuffAlone2190::StartEncircl() {
  engine::GameObject* ring = encircleBallParent.Get();
  if (ring == nullptr) return;
  // The angle is set from the summed time, not added to the last angle; one step is 0.0167 x 360,
  // about 6 degrees.
  encircleTime += encircleDeltaTime;
  ring->transform()->SetLocalRotation(engine::Quaternion::Yaw(encircleTime * angleSpeed));
}

void BuffAlone2190::Clear() {
  // A cleared ball's pending flight must not end it a second time.
  KillBallSequences();
  for (const engine::Ref<BulletBase>& ref : _bulletBases)
    if (InRing(ref.Get(), encircleBallParent.Get())) EndBall(ref.Get());
  _bulletBases.clear();
  if (encircleClockIndex != 0) Zek::Util::TimeClock::Unregister(encircleClockIndex);
  // With the index at 0 and the ring reference empty, a second Clear, on removal after a room
  // change, has nothing left to undo. The empty reference also stops ExcuteBuff.
  encircleClockIndex = 0;
  if (engine::GameObject* ring = encircleBallParent.Get()) engine::Destroy(ring);
  encircleBallParent = {};
  Unsubscribe();
  endTime = 0;
}

void BuffAlone2190::OnEnterRoom() { Clear(); }

void BuffAlone2190::OnRemove() { Clear(); }
