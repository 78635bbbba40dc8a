// The entity's side of a hit and of its HP: whether it can be hit now, its
// knock-back reaction, hit sounds and effects, the ordinary and the forced
// HP change with the hit hooks and kill credit, and the death road.
#include <cmath>
#include <memory>
#include <string>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/RoomGenerateBase.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityCacheManager.h"
#include "entities/EntityData.h"
#include "entities/EntityLifeCtrl.h"
#include "entity_view/MeshMonsterDeath.h"
#include "framework/data/SoundManager.h"
#include "framework/driver/Updater.h"
#include "framework/startup/LuaClient.h"
#include "framework/util/MathZek.h"
#include "maps/MapCreator.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "tables/Character_Char.h"
#include "tables/Weapon_weapon.h"
#include "weapons/BulletBase.h"

// Passes the hit on to the life controller; no HP is changed in this method itself.
void EntityBase::ApplyHit(const HitStruct& hit) { EntityLifeCtrl::OnEntityHittedOnce(*this, hit); }

// An entity without its numbers counts as dead, so callers need no null test of their own. The
// lowest living HP is 1.
bool EntityBase::GetIsDead() const { return m_EntityData == nullptr || m_EntityData->CurrentHP < 1; }

// ---- Hit reaction ---------------------------------------------------------------

HittedData EntityBase::GetHittedData(bool bulletthrough, float bulletangle) {
  HittedData data;
  // All conditions must hold for a hit to count. With HittedInterval 0.5 and a last hit at 10.0, a
  // hit at 10.3 is refused and one at 10.5 passes. A refused hit comes back as a default record
  // marked eInvincible.
  const bool canHit = m_EntityData != nullptr &&
                      Zek::Util::Updater::AliveTime() - HittedLastTime >= m_EntityData->HittedInterval &&
                      !m_EntityData->GetInvincible() && !isParkourMode;
  if (!canHit) {
    data.type = EHittedType::eInvincible;
    return data;
  }
  return OnHittedData(data, bulletthrough, bulletangle);
}

HittedData EntityBase::GetHittedData(BulletBase* bullet) {
  if (bullet == nullptr) return GetHittedData(false, 0);
  const bool through = bullet->weapon != nullptr && bullet->weapon->bThroughWall();
  return GetHittedData(through, bullet->yaw);
}

void EntityBase::RemoveHPBar() {
  if (!m_LuaHpSlider.valid()) return;
  LuaClient::loadLuaFunc("{\"funcid\":11}", m_LuaHpSlider);
  // Dropping the reference makes a second call return at the valid() test, so the script's removal
  // runs once per bar.
  m_LuaHpSlider = engine::LuaRef();
}

HittedData EntityBase::OnHittedData(const HittedData& data, bool /*bulletthrough*/, float /*bulletangle*/) {
  return data;
}

bool EntityBase::SetHitted(const HittedData& data) {
  // Super armour refuses the reaction before any knock-back field is written, so the values of the
  // previous hit stay in place.
  if (mSuperArmor > 0) return false;
  HittedAngle = data.angle();
  // Angle 0 gives sine 0 and cosine 1, so the push runs along +z with the length of backtatio.
  // HittedY is therefore the z part of the direction, not a height.
  HittedX = Zek::Util::MathZek::Sin(HittedAngle) * data.backtatio;
  HittedY = Zek::Util::MathZek::Cos(HittedAngle) * data.backtatio;
  // A boss gets a zero direction and is not pushed, though HittedX and HittedY still hold the
  // computed values.
  HittedDirection = m_Type == EntityType::Boss ? engine::Vector3() : engine::Vector3(HittedX, 0, HittedY);
  if (!data.GetPlayHitted()) return true;
  if (m_AniCtrl != nullptr) {
    m_AniCtrl->SendEvent("Hitted");
    if (m_Type != EntityType::Hero && m_Body != nullptr) {
      m_Body->Hitted(HittedDirection, static_cast<int32_t>(data.hittype));
    }
  }
  return true;
}

void EntityBase::PlaySound(int32_t soundid) {
  if (soundid == 0) return;
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayHitted(soundid, position(), -1);
}

void EntityBase::PlayHittedSound() {
  if (m_Data != nullptr && m_Data->HittedEffectID != 0) PlaySound(m_Data->HittedEffectID);
}

// ---- HP change ------------------------------------------------------------------------

void EntityBase::ChangeHP(EntityBase* source, int64_t HP) {
  // An entity at 0 HP takes neither damage nor healing here. ChangeHPMust has no such gate, which
  // is what makes it the forced change.
  if (m_EntityData == nullptr || m_EntityData->CurrentHP <= 0) return;
  // Taken before the change, because changeHp below is capped by the HP the entity had when the
  // hit came.
  const int64_t before = m_EntityData->CurrentHP;
  engine::Ref<EntityBase> keep(source);
  ChangeHPMust(source, HP);
  if (HP >= 0) return;
  hit_Entity = keep;
  // With 30 HP left and HP = -50, changeHp becomes 30 while hp further down keeps the full -50.
  // Each is set just before the hook that follows it, so handlers read fresh values.
  changeHp = -HP < before ? -HP : before;
  Event_Hit_ChangeHP.Invoke();
  hp = HP;
  Event_OnHitted.Invoke();
  UpdateHittedTime();
}

void EntityBase::ChangeHPMust(EntityBase* source, int64_t HP) {
  if (m_EntityData == nullptr) return;
  // The source may be torn down by what the change sets off.
  engine::Ref<EntityBase> src(source);
  // The numbers answer the amount really applied; the boss total and OnChangeHP use that amount
  // and not the requested HP.
  const int64_t applied = m_EntityData->ChangeHP(source, HP);
  if (m_Type == EntityType::Boss) GameLogic::BattleData().BossChangeHP(applied);
  if (GetIsDead()) {
    if (m_AniCtrl == nullptr) return;
    DeadCallBack(true, true, false);
  }
  // Runs for a killing change too, after DeadCallBack has torn down the logic, so the code called
  // from here must cope with a dead entity.
  OnChangeHP(src.Get(), applied);
  if (src != nullptr && !src->OnHitAction.empty()) src->OnHitAction.Invoke(this, HittedDirection);
  // HP is read afresh, since OnChangeHP and the hook above may have altered it or dropped the
  // numbers. An entity with HP above 0 leaves here and gives no kill credit.
  if (m_EntityData != nullptr && m_EntityData->CurrentHP > 0) return;
  if (m_Data != nullptr && m_Data->DeadSoundID != 0 && SoundManager::Instance != nullptr)
    SoundManager::Instance->PlayEntityDead(m_Data->DeadSoundID, position());
  SetCollider(false);
  if (src != nullptr && src->m_EntityData != nullptr) src->m_EntityData->ExcuteKillAdd();
}

// ---- Death ------------------------------------------------------------------------------

void EntityBase::KillDeadSeq() {
  if (mDeadSeq == nullptr) return;
  // The member is emptied before Kill, so anything the kill sets off finds no running sequence and
  // cannot kill it twice.
  std::shared_ptr<engine::Sequence> seq = std::move(mDeadSeq);
  mDeadSeq.reset();
  seq->Kill();
}

void EntityBase::DeadCallBack(bool isShowEff, bool isCount, bool isClear) {
  RemoveHPBar();
  if (isCount) ++GameLogic::killMonsterCount;
  if (m_MoveCtrl != nullptr) m_MoveCtrl->ResetRigidBody();
  if (m_AniCtrl != nullptr) m_AniCtrl->SendEvent("Dead");
  if (RoomGenerateBase* rooms = ReleaseManager::CurrentRoomGenerate()) rooms->MonsterDead(gameObject());
  DeInitLogic();
  float t = 0;
  if (m_AniCtrl != nullptr) {
    m_AniCtrl->DeadDown();
    t = m_AniCtrl->GetAnimationTime("Dead");
  }
  // The body goes after 80 percent of the death clip: a clip of 1.5 seconds gives a wait of 1.2.
  // Without an animator t is 0 and so is the wait.
  float wait = t * 0.8f;
  bool flung = false;
  BattleModuleData& run = GameLogic::BattleData();
  if (run.isEnterSurvivor() && !run.IsEnterGoldDungeon() && m_Type == EntityType::Soldier) {
    // Soldiers of a survivor run outside the gold dungeon do not wait for the clip; only a fling
    // sets a wait again below.
    wait = 0;
    // A body that carries the fling is flung instead, unless the room is cleared.
    if (!isClear) {
      if (MeshMonsterDeath* fling = MeshMonsterDeath::Of(*this)) {
        fling->PlayDeathAnimation();
        wait = 0.8f * fling->dur;
        flung = true;
      }
    }
  }
  // A sequence left from an earlier death call has to go first, or its callback would tear the
  // mesh down a second time.
  KillDeadSeq();
  // The callback runs later, when the entity may be gone. It holds this reference instead of a
  // bare pointer and tests it before use.
  engine::Ref<EntityBase> self(this);
  mDeadSeq = engine::Tweens::NewSequence();
  mDeadSeq->AppendInterval(wait);
  mDeadSeq->AppendCallback([self, isShowEff, flung] {
    if (self == nullptr) return;
    // The sequence ends with this call: forget it before the tear-down.
    self->mDeadSeq.reset();
    self->DeInitMesh(isShowEff);
    // The reference is tested again because DeInitMesh may have ended the entity. ResetPosition
    // undoes the fling only after the mesh is torn down.
    if (!flung || self == nullptr) return;
    if (MeshMonsterDeath* fling = MeshMonsterDeath::Of(*self)) fling->ResetPosition();
  });
}

void EntityBase::ExcuteForceDead() {
  // Written straight into the numbers, so no HP hook, kill count or kill credit follows from this
  // death.
  if (m_EntityData != nullptr) m_EntityData->CurrentHP = 0;
  if (m_AniCtrl == nullptr) return;
  RemoveHPBar();
  if (m_MoveCtrl != nullptr) m_MoveCtrl->ResetRigidBody();
  m_AniCtrl->SendEvent("Dead");
  DeInitLogic();
  m_AniCtrl->DeadDown();
  KillDeadSeq();
  engine::Ref<EntityBase> self(this);
  mDeadSeq = engine::Tweens::NewSequence();
  // Even with no wait the tear-down goes through mDeadSeq, so KillDeadSeq can still cancel it.
  mDeadSeq->AppendInterval(0);
  mDeadSeq->AppendCallback([self] {
    if (self == nullptr) return;
    self->mDeadSeq.reset();
    self->DeInitMesh(false);
  });
}

void EntityBase::DeadWithoutClear() {
  EntityCacheManager* pools = ReleaseManager::CurrentEntityCache();
  if (pools != nullptr && gameObject() != nullptr) pools->CacheEntityBody(ClassID, gameObject(), kPoolCapPerId);
}

void EntityBase::MissBossHP() {
  if (m_Type == EntityType::Boss && m_Data != nullptr && m_Data->Divide == 0 && mDivideID.empty() && !bDivide) {
    // This lowers the counter in ShowHP by one on each call, so two calls need two ShowHP(true)
    // calls to bring the bar back.
    ShowHP(false);
  }
}

void EntityBase::CheckBuffAddWhenReborn() {
  if (m_EntityData == nullptr) return;
  if (m_EntityData->GetTagPercent("RebornAttack") > 0) GameLogic::SendBuffInternal(this, this, 7106, std::nullopt);
}

// ---- Colliders and flying ----------------------------------------------------------

void EntityBase::SetCanHit(bool value) {
  // The markers are switched only on a change; a call with the current value leaves them as they
  // are.
  if (value == bCanHit) return;
  bCanHit = value;
  if (CantHitTarget != nullptr) CantHitTarget->SetActive(!value);
  if (HitTarget != nullptr) HitTarget->SetActive(value);
}

void EntityBase::SetCanbeAttacked(bool value) {
  if (mHitCtrl) mHitCtrl->SetCollider(value);
}

void EntityBase::SetTrigger(bool on) {
  if (mHitCtrl) mHitCtrl->SetTrigger(on);
}
// Without a hit controller the getters here answer fixed values: trigger true, height and size 0,
// collider enabled false.
bool EntityBase::GetTrigger() const { return mHitCtrl ? mHitCtrl->GetTrigger() : true; }
float EntityBase::GetColliderHeight() const { return mHitCtrl ? mHitCtrl->GetColliderHeight() : 0.0f; }
float EntityBase::GetCollidersSize() const { return mHitCtrl ? mHitCtrl->GetCollidersSize() : 0.0f; }
void EntityBase::SetCollidersScale(float scale) {
  if (mHitCtrl) mHitCtrl->SetCollidersScale(scale);
}
void EntityBase::RemoveColliders() {
  if (mHitCtrl) mHitCtrl->RemoveColliders();
}
bool EntityBase::GetColliderEnable() const { return mHitCtrl ? mHitCtrl->GetColliderEnable() : false; }
void EntityBase::SetBodyScale(float scale) {
  if (mHitCtrl) mHitCtrl->SetBodyScale(scale);
}

void EntityBase::SetFlyWater(bool fly) {
  // The flag is kept even when there is no hit controller to tell.
  bFlyWater = fly;
  if (mHitCtrl) mHitCtrl->SetFlyOne(std::string(Entity2Water), fly);
}

void EntityBase::SetFlyStone(bool fly) {
  bFlyStone = fly;
  if (mHitCtrl) mHitCtrl->SetFlyOne(std::string(Entity2Stone), fly);
  OnSetFlying(fly);
}

void EntityBase::SetFlying(bool fly) {
  SetFlyWater(fly);
  SetFlyStone(fly);
  OnSetFlying(fly);
}

void EntityBase::SetObstacleCollider(bool value) {
  // Without obstacles the body passes over stone and water alike. Turning them back on does not
  // simply clear both flags but restores what the entity's numbers allow, and both are false when
  // there are no numbers.
  if (!value) {
    SetFlyStone(true);
    SetFlyWater(true);
    return;
  }
  SetFlyStone(m_EntityData != nullptr && m_EntityData->IsFlyStone());
  SetFlyWater(m_EntityData != nullptr && m_EntityData->IsFlyWater());
}

// ---- Relative moves -------------------------------------------------------------------

void EntityBase::SetPositionBy(engine::Vector3 delta) {
  if (gameObject() == nullptr || !gameObject()->IsAlive() || !GetCanPositionBy()) return;
  SetPositionBy_P = delta;
  engine::Vector3 step = delta;
  // A zero vector in move_target means that no target is set, and the step is then not limited by
  // it.
  if (move_target.x != 0 || move_target.y != 0 || move_target.z != 0) {
    const engine::Vector3 here = position();
    const engine::Vector3 after = here + delta;
    auto dist = [](engine::Vector3 a, engine::Vector3 b) {
      const engine::Vector3 d = a - b;
      return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    };
    // Keeps a step from overshooting the target. From the origin with the target at (3, 0, 0), a
    // delta of (5, 0, 0) is cut to (3, 0, 0), while (2, 0, 0) passes unchanged.
    if (dist(here, after) > dist(here, move_target)) step = move_target - here;
  }
  // The body stops at the walls its map children meet and slides along them.
  if (mHitCtrl) step = mHitCtrl->WallStep(step);
  SetPositionByInternal(step);
}

void EntityBase::SelfMoveBy(engine::Vector3 delta) {
  // Dizziness blocks only the entity's own moves; a push through SetPositionBy still works.
  if (m_EntityData != nullptr && m_EntityData->IsDizzy()) return;
  SetPositionBy(delta);
}

void EntityBase::SetPositionByInternal(engine::Vector3 delta) {
  engine::Transform* t = transform();
  t->SetPosition(t->position() + delta);
  Event_PositionBy.Invoke(delta);
  OnSetPositionBy(delta);
  // Read back from the transform after the hooks, so a correction a handler made to the position
  // is in the cached value too.
  _position = t->position();
}

void EntityBase::SetBabayPosition(engine::Vector3 pos) {
  if (m_EntityData != nullptr) m_EntityData->SetBabyPosition(pos);
}

void EntityBase::DivideAction(float x, float z) {
  const engine::Vector3 here = position();
  const engine::Vector3 pushed = here + engine::Vector3(x, 0, z);
  MapCreator* map = ReleaseManager::CurrentMap();
  // The pushed point is mapped to a room cell and back to a world point, so the push ends on a
  // cell of the map; without a map the raw offset is used. Subtracting the start turns the point
  // into a move.
  dividemove = (map != nullptr ? map->GetWorldPosition(map->GetRoomXYInside(pushed)) : pushed) - here;
  divide_frame = 0;
  const std::string label = std::to_string(m_Data != nullptr ? m_Data->CharID : ClassID) + ".DivideAction";
  Zek::Util::Updater::AddUpdate(label, Zek::Util::Updater::UpdateCallback(this, &EntityBase::OnDivideUpdate));
}

void EntityBase::OnDivideUpdate(float /*delta*/) {
  // The move is spread evenly: 2 units over 10 frames give 0.2 a frame. Each share passes the
  // target and wall limits of SetPositionBy, so the way covered can be shorter than dividemove.
  SetPositionBy(dividemove * (1.0f / static_cast<float>(divide_maxframe)));
  ++divide_frame;
  if (divide_frame >= divide_maxframe) {
    Zek::Util::Updater::RemoveUpdate("DivideAction",
                                     Zek::Util::Updater::UpdateCallback(this, &EntityBase::OnDivideUpdate));
  }
}
