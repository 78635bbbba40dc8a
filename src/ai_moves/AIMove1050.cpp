// Moves 1050 and 1051: the burrow with its ring volley and the aimed shot.
#include "ai_moves/AIMove1050.h"

#include <string>

#include "ai_moves/AIMoveRegistry.h"
#include "ai_moves/AIMoveSteps.h"
#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entity_view/AttackControl.h"
#include "entity_view/BodyMask.h"
#include "framework/scene/GameTools.h"
#include "framework/util/Utils.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "tables/Character_Char.h"
#include "weapons/RedLineCtrl.h"

using engine::Vector3;

namespace {
constexpr int32_t kRingBullet1050 = 5071;
constexpr int32_t kAimedBullet = 1074;
constexpr float kSpawnSpeed = 1.5f;
}  // namespace

// ---- 1050 ----

AIMove1050::AIMove1050(EntityBase* entity) : AIMoveBase(entity, "AIMove1050") {}

// The sequence callbacks and the entity's event both hold this object, so both are cut before it
// goes away.
AIMove1050::~AIMove1050() {
  DeInitSeq();
  Unhook();
}

void AIMove1050::Unhook() {
  if (!hooked_) return;
  hooked_ = false;
  if (EntityBase* e = Entity()) e->OnSkillActionEnd.Remove(engine::Callback<void()>(this, &AIMove1050::OnSkillEnd));
}

// Killing comes before the reset because dropping the pointer alone need not stop a sequence that
// is still held elsewhere.
void AIMove1050::DeInitSeq() {
  if (seq) seq->Kill();
  seq.reset();
}

// The count restarts at zero because OnSkillEnd uses it to tell sinking from surfacing. The
// destination is put on the floor, and without a map the entity comes up where it is.
void AIMove1050::OnInitBase() {
  skillendcount = 0;
  target = Hero();
  const Vector3 p = Map() != nullptr ? Map()->RandomPosition() : Position();
  endpos = Vector3(p.x, 0, p.z);
  SetAnimation();
}

// Starts the sinking half and schedules the surfacing half. The clip first plays reversed, and its
// end reaches OnSkillEnd, which hides the entity below the floor. The sequence later moves it to
// endpos and plays the clip forwards, whose end brings the volley. Each change made to the entity
// has a flag that OnEnd reads to undo it.
void AIMove1050::SetAnimation() {
  EntityBase* e = Entity();
  sankAt_ = Vector3(Position().x, 0, Position().z);
  AIMoveSteps::SetClip(e, "Skill", "Spawn");
  AIMoveSteps::AddStateSpeed(e, "Skill", kSpawnSpeed);
  sped_ = true;
  AIMoveSteps::SetRevert(e, "Skill", true);
  reversed_ = true;
  AIMoveSteps::Anim(e, "Skill");
  AIMoveSteps::SetClip(e, "SkillEnd", "");
  if (!hiddenHP_) {
    e->ShowHP(false);
    hiddenHP_ = true;
  }
  if (!colliderOff_) {
    e->SetCollider(false);
    colliderOff_ = true;
  }
  // Removing an earlier hook first keeps the callback registered once. A double hook would advance
  // skillendcount twice for one clip and fire the volley too early.
  Unhook();
  e->OnSkillActionEnd.Add(engine::Callback<void()>(this, &AIMove1050::OnSkillEnd));
  hooked_ = true;
  DeInitSeq();
  seq = engine::Tweens::NewSequence();
  // The half second on top of the clip time leaves room for the sinking clip to end, and so for
  // the first OnSkillEnd, before the entity is moved.
  seq->AppendInterval(AIMoveSteps::AnimTime(e, "Skill") + 0.5f);
  seq->AppendCallback([this] {
    EntityBase* me = Entity();
    if (me == nullptr) return;
    // The move to endpos also brings the height back from -100 to 0, and comes before the forward
    // clip so that the entity rises at its new place.
    me->SetPosition(endpos);
    AIMoveSteps::SetRevert(me, "Skill", false);
    reversed_ = false;
    AIMoveSteps::SetClip(me, "SkillEnd", "SpinAttack");
    AIMoveSteps::Anim(me, "Skill");
  });
  seq->AppendInterval(0.2f);
  seq->AppendCallback([this] {
    // The collider returns 0.2 s after the entity has reappeared. The flag is cleared here so that
    // OnEnd does not switch it on a second time.
    if (!colliderOff_) return;
    colliderOff_ = false;
    if (EntityBase* me = Entity()) me->SetCollider(true);
  });
}

void AIMove1050::OnSkillEnd() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  ++skillendcount;
  // First end: the sinking clip is done. Only the height changes, so an end during the wait can
  // still put the entity back on the floor where it sank.
  if (skillendcount == 1) {
    const Vector3 p = e->position();
    e->SetPosition(Vector3(p.x, -100, p.z));
  } else if (skillendcount == 2) {
    const Vector3 at = e->position() + Vector3(0, 1, 0);
    // Sixteen steps of 22.5 degrees close the circle: the headings run from 0 to 337.5.
    for (int i = 0; i < 16; ++i) AIMoveSteps::Bullet(e, kRingBullet1050, at, 22.5f * static_cast<float>(i));
    // The end waits in `seq`, so an earlier end stops it with the rest.
    DeInitSeq();
    // Replaces the surfacing sequence. Had its collider callback not run yet, colliderOff_ would
    // still be set and OnEnd would restore the collider.
    seq = engine::Tweens::NewSequence();
    seq->AppendInterval(0.5f);
    seq->AppendCallback([this] { End(); });
  }
}

// The sequence and the hook go first, so no late callback can move the entity or change its clip
// while it is being restored. The flags then limit the undoing to what is still changed, which
// makes this usable at any stage of the burrow.
void AIMove1050::OnEnd() {
  EntityBase* e = Entity();
  DeInitSeq();
  Unhook();
  if (e == nullptr) return;
  if (sped_) {
    AIMoveSteps::AddStateSpeed(e, "Skill", -kSpawnSpeed);
    sped_ = false;
  }
  AIMoveSteps::SetClip(e, "SkillEnd", "");
  // Ended before it came up: back on the floor where it sank, or where it
  // was to come up once it had moved there.
  if (e->position().y != 0) {
    const Vector3 p = e->position();
    e->SetPosition(Vector3(p.x, 0, p.z));
  }
  if (reversed_) {
    AIMoveSteps::SetRevert(e, "Skill", false);
    reversed_ = false;
  }
  if (colliderOff_) {
    colliderOff_ = false;
    e->SetCollider(true);
  }
  if (hiddenHP_) {
    hiddenHP_ = false;
    e->ShowHP(true);
  }
}

// ---- 1051 ----

AIMove1051::AIMove1051(EntityBase* entity, float redshowtime_, float delaytime_)
    : AIMoveBase(entity, "AIMove1051"), redshowtime(redshowtime_), delaytime(delaytime_) {}

// Covers a move destroyed in the middle of its aim. Both helpers do nothing if OnEnd has already
// released their object.
AIMove1051::~AIMove1051() {
  EffectCache();
  LineCache();
}

void AIMove1051::OnInitBase() {
  EntityBase* e = Entity();
  bCreateBullet = false;
  engine::GameObject* t = GameLogic::FindTarget(e->gameObject());
  target = t != nullptr ? t->GetComponent<EntityBase>() : nullptr;
  updatetime = 0;
  // Returns an effect left from an earlier run before the pointer is overwritten below.
  EffectCache();
  const int32_t weapon = e->m_Data != nullptr ? e->m_Data->WeaponID : 0;
  // The path is built from the weapon's number: an ID of 12 gives
  // "Game/WeaponHand/WeaponHand12Effect". Without character data the ID is 0.
  effect = GameLogic::EffectGet("Game/WeaponHand/WeaponHand" + std::to_string(weapon) + "Effect");
  if (effect != nullptr) {
    auto* body = dynamic_cast<BodyMask*>(e->m_Body.Get());
    // Falls back to the entity's own transform when the body has no left weapon.
    engine::Transform* hand = body != nullptr && body->LeftWeapon != nullptr ? body->LeftWeapon : e->transform();
    GameTools::SetParentNormal(effect->transform(), hand);
  }
}

// The pointer is cleared because the pool may hand the object to another owner; a second call must
// not return it again.
void AIMove1051::EffectCache() {
  if (effect == nullptr) return;
  GameLogic::EffectCache(effect);
  effect = nullptr;
}

void AIMove1051::LineCache() {
  if (!mLineCtrl) return;
  mLineCtrl->DeInit();
  mLineCtrl.reset();
}

void AIMove1051::OnUpdate() {
  EntityBase* e = Entity();
  if (e == nullptr || target == nullptr || !target->IsAlive()) return;
  updatetime += Delta();
  // Turns toward the target only during this phase; afterwards the facing is left alone, which
  // gives the target delaytime to step aside. With redshowtime 1 and delaytime 0.3, the line shows
  // from 0.2 s, aiming stops at 1.0 s, the shot follows after 1.3 s and the move ends after 1.7 s.
  if (updatetime < redshowtime) {
    if (AttackControl* aim = Aim()) {
      const Vector3 d = target->position() - e->position();
      aim->RotateHero(Zek::Util::Utils::getAngle(d.x, d.z));
    }
    if (updatetime > 0.2f) {
      // The line is created on the first tick that needs it and then only updated.
      if (!mLineCtrl) {
        mLineCtrl = std::make_unique<RedLineCtrl>();
        mLineCtrl->Init(e, true, 0, 0);
      }
      mLineCtrl->Update();
    }
  }
  // The flag limits the move to one shot, since the time condition stays true until the end.
  if (!bCreateBullet && updatetime > redshowtime + delaytime) {
    bCreateBullet = true;
    EffectCache();
    LineCache();
    engine::Transform* from = e->m_Body != nullptr ? e->m_Body->LeftBullet() : e->transform();
    // Fires along the entity's current yaw, not at the target's present position.
    AIMoveSteps::Bullet(e, kAimedBullet, from->position(), e->eulerAngles().y);
  }
  if (updatetime > redshowtime + delaytime + 0.4f) End();
}

void AIMove1051::OnEnd() {
  EffectCache();
  LineCache();
}

AI_MOVE_REGISTER(AIMove1050);
AI_MOVE_REGISTER(AIMove1051, float, float);
