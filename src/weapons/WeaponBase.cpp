// The weapon base: install and removal on the owner, the attack-cycle end
// report, the default volley with its four groups and continued repeats,
// and the placement and creation forms every weapon class shares.
#include "weapons/WeaponBase.h"

#include <algorithm>
#include <cmath>

#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entity_view/AnimationCtrlBase.h"
#include "entity_view/AnimatorBase.h"
#include "entity_view/BodyMask.h"
#include "framework/links/SdkManager.h"
#include "framework/util/ContentUseLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "tables/Weapon_weapon.h"
#include "tables/generated/LocalModels.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletHelper.h"
#include "weapons/BulletPools.h"
#include "weapons/BulletTransmit.h"

using engine::Vector3;

namespace {

// Install saves and overwrites the animator strings under these two keys, and UnInstall writes the
// saved values back under the same keys.
constexpr const char* kAttackPrev = "AttackPrev";
constexpr const char* kAttackEnd = "AttackEnd";

}  // namespace

WeaponBase::WeaponBase() = default;

// The recover handler is bound to this object, so it must leave the owner's event before the
// object goes.
WeaponBase::~WeaponBase() {
  StopRecover();
  mSeqPool.Clear();
  if (action) action->DeInit();
}

// Resolved anew at each call and null once the entity is gone or the weapon has been rearmed, so
// callers test the result before using it.
EntityBase* WeaponBase::Owner() const { return ownerRef_.Get(); }

// ---- Life cycle -------------------------------------------------------------------------------

void WeaponBase::Init(EntityBase& entity, int32_t weaponid) {
  m_Entity = &entity;
  ownerRef_ = engine::Ref<EntityBase>(&entity);
  // Both the handle and the row must be set before Install, which gives up without either of them.
  BulletID = weaponid;
  m_WeaponID = weaponid;
  auto* model = TableTool::LocalModelManager::Instance().Weapon_weapon();
  m_Data = model != nullptr ? model->GetBeanById(weaponid) : nullptr;
  if (m_Data == nullptr) {
    // Nothing can be installed, placed or snapshotted without the row.
    Zek::link::SdkManager::Bugly_Report("WeaponBase", "Weapon " + std::to_string(weaponid) + " has no row");
    return;
  }
  Zek::Util::ContentUseLog::Loaded(Zek::Util::ContentUseLog::Kind::Weapon, weaponid);
  // OnInit runs once per Init, before anything on the owner changes. OnInstall comes at the end of
  // each Install, so it runs again when the weapon returns after a stun.
  OnInit();
  Install();
}

void WeaponBase::Install() {
  // A second call while installed must do nothing: it would add the stun handler twice and save
  // this weapon's own clips as the previous ones.
  if (bInit || m_Data == nullptr) return;
  EntityBase* owner = Owner();
  if (owner == nullptr) return;
  bInit = true;
  owner->OnDizzy.Add(engine::Event<bool>::Handler(this, &WeaponBase::OnDizzy));
  owner->WeaponHandUpdate();
  if (auto* animator = dynamic_cast<AnimatorBase*>(owner->m_AniCtrl.get())) {
    // The old names have to be read before the new ones are written, or UnInstall would have
    // nothing to go back to.
    prevAttackPrev = animator->GetString(kAttackPrev);
    prevAttackEnd = animator->GetString(kAttackEnd);
    animator->SetString(kAttackPrev, m_Data->AttackPrevString);
    animator->SetString(kAttackEnd, m_Data->AttackEndString);
  }
  // The end handler joins once; it stays after a removal.
  if (!attackEndHooked_) {
    // Guards against a second join after a reinstall. attackEndBefore_ would then hold this
    // weapon's own lambda, which would call itself without end.
    attackEndHooked_ = true;
    // The earlier handler is kept on the weapon, so the handler itself stays
    // small enough to be copied without the heap at every notice.
    attackEndBefore_ = OnAttackEndEndAction;
    OnAttackEndEndAction = [this] {
      if (attackEndBefore_) attackEndBefore_();
      OnAttackEnd();
    };
  }
  if (AnimationCtrlBase* ctrl = AnimatorBase::Ctrl(owner)) ctrl->InitWeaponSpeed(m_Data->AttackSpeed);
  // A queue that went before (the weapon was removed and now comes back)
  // starts over as a new one.
  if (action)
    action->Recycle();
  else
    action = std::make_unique<ActionBasic>();
  // Runs for a new queue and a recycled one alike, as UnInstall has called DeInit on the latter.
  action->Init(false);
  OnInstall();
}

// The first two steps come before the bInit test on purpose. A weapon removed by a stun is no
// longer installed but still waits to come back, and an explicit removal must cancel that wait
// too.
void WeaponBase::UnInstall() {
  StopRecover();
  mSeqPool.Clear();
  if (!bInit) return;
  bInit = false;
  if (EntityBase* owner = Owner()) {
    owner->OnDizzy.Remove(engine::Event<bool>::Handler(this, &WeaponBase::OnDizzy));
    if (auto* animator = dynamic_cast<AnimatorBase*>(owner->m_AniCtrl.get())) {
      animator->SetString(kAttackPrev, prevAttackPrev);
      animator->SetString(kAttackEnd, prevAttackEnd);
      AnimationCtrlBase* ctrl = AnimatorBase::Ctrl(owner);
      // Hands over the reciprocal of the speed given at install: a row with 1.25 passes 1.25 on
      // the way in and 0.8 on the way out, and the two multiply to 1. A speed of 0 has no
      // reciprocal and is left out.
      if (ctrl != nullptr && m_Data != nullptr && m_Data->AttackSpeed != 0)
        ctrl->InitWeaponSpeed(1.0f / m_Data->AttackSpeed);
    }
  }
  // The queue holds delegates that fire further volleys, so it ends with the removal. This and
  // OnUnInstall run even if the owner no longer exists.
  if (action) action->DeInit();
  OnUnInstall();
}

bool WeaponBase::Rearm() {
  // A class that may keep state of its own is refused before anything is touched, so on false the
  // weapon is still exactly as it was.
  if (!RearmsAsNew()) return false;
  // Must come before the resets below: the removal needs ownerRef_, m_Data and the saved clip
  // names to undo its changes on the owner.
  UnInstall();
  // What the end of the object would do.
  StopRecover();
  mSeqPool.Clear();
  if (action) action->Recycle();
  // The state of a new object; the queue and the lists keep their room.
  m_WeaponID = 0;
  Target = nullptr;
  OnAttackStartStartAction = nullptr;
  OnAttackStartEndAction = nullptr;
  OnAttackEndStartAction = nullptr;
  OnAttackEndEndAction = nullptr;
  OnAttackInterruptAction = nullptr;
  OnBulletCache = nullptr;
  Event_EntityAttack_AttackEnd = nullptr;
  // A notice under way holds the list and goes on with it, as it would with
  // the list of a weapon that was dropped.
  if (attackEndListeners_.use_count() > 1)
    attackEndListeners_ = std::make_shared<AttackEndListeners>();
  else
    attackEndListeners_->clear();
  _attack_ani_end = false;
  m_Data = nullptr;
  m_Entity = nullptr;
  BulletID = 0;
  prevAttackPrev.clear();
  prevAttackEnd.clear();
  ParabolaSize = 1;
  _attackend_actionend = true;
  bInit = false;
  bDizzyRemove = true;
  // The end handlers were emptied above, so the next Install has to join again; with the flag left
  // set, OnAttackEnd would never be called from the new chain.
  attackEndHooked_ = false;
  recovering_ = false;
  ownerRef_ = nullptr;
  attackEndBefore_ = nullptr;
  return true;
}

void WeaponBase::OnDizzy(bool /*value*/) {
  // After SetDizzyCantRemove the weapon stays installed through a stun.
  if (!bDizzyRemove) return;
  UnInstall();
  // Left alone the weapon would stay removed for as long as the owner keeps
  // it: its repeats would never run again and its clips and speed stay
  // undone. It listens for the end of the stun on its own and comes back.
  EntityBase* owner = Owner();
  if (owner == nullptr) return;
  // Set after UnInstall, which calls StopRecover and would clear the flag again. Flag and
  // subscription change together, so StopRecover can tell whether there is a handler to take off.
  recovering_ = true;
  owner->OnDizzy.Add(engine::Event<bool>::Handler(this, &WeaponBase::OnDizzyRecover));
}

// Notices with true are ignored; the first with false ends the wait. The recover handler leaves
// before Install adds the normal stun handler, so the two are not left listening side by side.
void WeaponBase::OnDizzyRecover(bool value) {
  if (value) return;
  StopRecover();
  Install();
}

// Does nothing when no recovery is pending, which lets the destructor, UnInstall and Rearm call it
// freely.
void WeaponBase::StopRecover() {
  if (!recovering_) return;
  recovering_ = false;
  if (EntityBase* owner = Owner())
    owner->OnDizzy.Remove(engine::Event<bool>::Handler(this, &WeaponBase::OnDizzyRecover));
}

// ---- Attack cycle ---------------------------------------------------------------------------

void WeaponBase::SetTarget(EntityBase* entity) { Target = entity; }

// The attack-end notice needs both the end of the clip and the end of the action, and whichever
// comes last sends it. If the clip ends while this flag is false, OnAttackEnd only records it, and
// the later change to true sends the notice. Setting true twice in a row sends nothing the second
// time.
void WeaponBase::SetAttackEndActionEnd(bool value) {
  const bool rising = value && !_attackend_actionend;
  _attackend_actionend = value;
  if (rising) Event2EntityAttack();
}

void WeaponBase::Event2EntityAttack() {
  // The action may end before the clip does. Nothing is sent then; OnAttackEnd makes the call once
  // the clip is over.
  if (!_attack_ani_end) return;
  if (Event_EntityAttack_AttackEnd) Event_EntityAttack_AttackEnd();
  // The list is held here so that it outlives the weapon should a listener
  // end it; one that left during an earlier call of this notice is skipped.
  // The copy is made in a kept list (one per nesting of this notice), so a
  // warm notice asks nothing of the heap.
  const std::shared_ptr<AttackEndListeners> list = attackEndListeners_;
  AttackEndListeners now = TakeNoticeCopy();
  // The copy fixes who is called in this round. A listener added by a callback waits for the next
  // notice, and one whose callback is replaced meanwhile still gets the old callback this time.
  now = *list;
  for (const auto& [owner, onEnd] : now) {
    // Looks in the live list, not in the copy, so an unsubscription made by an earlier callback
    // takes effect at once.
    const bool still =
        std::any_of(list->begin(), list->end(), [o = owner](const auto& listener) { return listener.first == o; });
    if (still && onEnd) onEnd();
  }
  // Moved back rather than dropped, so that its storage serves the next notice on this thread.
  GiveNoticeCopy(std::move(now));
}

namespace {
// Spare lists for the notice's copy; the weapon may end inside its own
// notice, so they are not the weapon's.
thread_local std::vector<std::vector<std::pair<const void*, std::function<void()>>>> g_noticeCopies;
}  // namespace

// Taking the spare off the stack means a notice raised inside another one gets a different list.
// With no spare left an empty list is returned, and it joins the spares when it is given back.
WeaponBase::AttackEndListeners WeaponBase::TakeNoticeCopy() {
  if (g_noticeCopies.empty()) return {};
  AttackEndListeners list = std::move(g_noticeCopies.back());
  g_noticeCopies.pop_back();
  return list;
}

void WeaponBase::GiveNoticeCopy(AttackEndListeners list) {
  // The callbacks go now, as the copy's would.
  list.clear();
  g_noticeCopies.push_back(std::move(list));
}

void WeaponBase::SubscribeAttackEnd(const void* owner, std::function<void()> onEnd) {
  // A known owner keeps its place in the calling order; only its callback changes. No owner
  // therefore appears twice in the list.
  for (auto& [o, f] : *attackEndListeners_)
    if (o == owner) {
      f = std::move(onEnd);
      return;
    }
  attackEndListeners_->emplace_back(owner, std::move(onEnd));
}

// An owner that is not in the list is no error. This may be called from inside a notice, because
// the notice walks its own copy.
void WeaponBase::UnsubscribeAttackEnd(const void* owner) {
  std::erase_if(*attackEndListeners_, [owner](const auto& listener) { return listener.first == owner; });
}

void WeaponBase::OnAttackEnd() {
  _attack_ani_end = true;
  // When the action is still running, the listeners wait for SetAttackEndActionEnd, while FireOver
  // below goes out at each clip end regardless.
  if (_attackend_actionend) Event2EntityAttack();
  EntityBase* owner = Owner();
  if (owner != nullptr && owner->m_EntityAction) owner->m_EntityAction->FireOver.Invoke();
}

void WeaponBase::ExcuteFireBefore() {
  EntityBase* owner = Owner();
  if (owner != nullptr && owner->m_EntityAction) owner->m_EntityAction->FireBefore.Invoke();
}

void WeaponBase::ExcuteFireAfter() {
  EntityBase* owner = Owner();
  if (owner != nullptr && owner->m_EntityAction) owner->m_EntityAction->FireAfter.Invoke();
}

// Gives 0, not 1, when the weapon has no row.
float WeaponBase::GetWeaponAttackSpeed() const { return m_Data != nullptr ? m_Data->AttackSpeed : 0; }

void WeaponBase::OnAttack(const std::vector<std::any>& /*args*/) {
  EntityBase* owner = Owner();
  if (owner == nullptr || !owner->m_EntityData) return;
  // The order seen by the owner is FireBefore, the first volley, FireOnce, any repeats, then
  // FireAfter. FireOnce comes once per attack, not once per volley.
  ExcuteFireBefore();
  const bool charged = owner->m_EntityAction && owner->m_EntityAction->IsCharged();
  CreateBullets(charged);
  if (owner->m_EntityAction) owner->m_EntityAction->FireOnce.Invoke();
  const int64_t count = owner->m_EntityData->attribute->Bullet_Continue.ValueLong();
  // The first volley has already gone, so a count of 0 or 1 still means one volley. Without
  // repeats FireAfter follows at once instead of going through the queue.
  if (count < 2 || !action) {
    ExcuteFireAfter();
    return;
  }
  // Starts at 1 because the first volley is done. A Bullet_Continue of 3 queues wait 0.1, volley,
  // wait 0.1, volley. The repeats pass false, so only the first volley can be charged.
  for (int64_t k = 1; k < owner->m_EntityData->attribute->Bullet_Continue.ValueLong(); ++k) {
    action->AddActionWait(0.1f);
    action->AddActionDelegate([this] { CreateBullets(false); });
  }
  // Queued behind the last repeat, so FireAfter comes only when the whole attack has been fired.
  action->AddActionDelegate([this] { ExcuteFireAfter(); });
}

// ---- The volley ------------------------------------------------------------------------------

void WeaponBase::FireGroup(int32_t count, int32_t bulletType, float bonus, bool isCharged,
                           const std::function<void(int32_t, Vector3&, float&)>& place, bool front, float /*extra*/) {
  // A count of zero or less fires nothing and never calls place. Otherwise place turns the index
  // into an offset and a yaw, and the bullet is created, given its attributes and aimed, in that
  // order.
  EntityBase* owner = Owner();
  for (int32_t i = 0; i < count; ++i) {
    Vector3 offset{};
    float yaw = 0;
    place(i, offset, yaw);
    engine::Transform* t = CreateBullet(offset, yaw, false);
    BulletBase* bullet = Snapshot(t, bulletType);
    // One bullet that could not be made is skipped; the rest of the group is still fired.
    if (bullet == nullptr) continue;
    bullet->SetTarget(Target.Get(), ParabolaSize);
    // The bonus is a fraction on top of the full attack: 0.25 gives a ratio of 1.25, and 0 leaves
    // it at 1.
    bullet->mBulletTransmit.AddAttackRatio(1 + bonus);
    // Only the first bullet of a front group reports its hit. The forward and backward lines both
    // count as front, so a volley with both has two reporting bullets.
    if (front && i == 0 && owner != nullptr && owner->m_EntityAction) {
      // Only the owner's handle is kept (small enough for the hook to hold
      // without a heap block); its hooks are read when the bullet hits.
      engine::Ref<EntityBase> ref(owner);
      bullet->OnTriggered = [ref](BulletBase* b) {
        EntityBase* shooter = ref.Get();
        if (shooter != nullptr && shooter->m_EntityAction)
          shooter->m_EntityAction->PlayerFrontBulletHitAction.Invoke(b);
      };
    }
    if (isCharged) ChangeBulletModel(bullet);
  }
}

void WeaponBase::CreateBullets(bool isCharged) {
  EntityBase* owner = Owner();
  // The row is needed for the spread angle and the entity data for the bullet counts; without
  // either no group is fired.
  if (owner == nullptr || !owner->m_EntityData || m_Data == nullptr) return;
  EntityAttributeBase& a = *owner->m_EntityData->attribute;
  const float angle = m_Data->RandomAngle;
  // Called once per group, not per bullet, so the bullets of a line stay parallel while the
  // separate groups stray independently of each other.
  auto deviation = [angle] { return GameLogic::Random(-angle, angle); };

  // Forward line.
  {
    const float r = deviation();
    const auto n = static_cast<int32_t>(a.Bullet_Forward.ValueLong());
    FireGroup(
        n, 0, a.ForwardAttackValue.Value, isCharged,
        [n, r](int32_t i, Vector3& off, float& yaw) {
          // Centres the line on the muzzle with 0.3 between neighbours: n = 3 gives -0.3, 0 and
          // 0.3, and n = 2 gives -0.15 and 0.15.
          off = {0.3f * static_cast<float>(i) - 0.15f * static_cast<float>(n - 1), 0, 0};
          yaw = r;
        },
        true, 0);
  }
  // Backward line.
  {
    const float r = deviation();
    const auto n = static_cast<int32_t>(a.Bullet_Backward.ValueLong());
    FireGroup(
        n, 1, a.ForwardAttackValue.Value, isCharged,
        [n, r](int32_t i, Vector3& off, float& yaw) {
          off = {0.3f * static_cast<float>(i) - 0.15f * static_cast<float>(n - 1), 0, 0};
          // The backward line uses the same offsets as the forward one and is only turned round;
          // its bonus is also the forward one.
          yaw = r + 180;
        },
        true, 0);
  }
  // Diagonal fan: n bullets on one side, then their mirror images.
  {
    const float r = deviation();
    const auto n = static_cast<int32_t>(a.Bullet_ForSide.ValueLong());
    // Dividing by n + 1 keeps the outermost bullet short of the full angle. An angle of 90 with n
    // = 2 gives a step of 30, so the bullets lie 30 and 60 off the centre.
    const float s = owner->m_EntityData->GetSideBulletAngle() / static_cast<float>(n + 1);
    FireGroup(
        2 * n, 3, a.ForSideAttackValue.Value, isCharged,
        [n, r, s](int32_t i, Vector3& off, float& yaw) {
          off = {};
          // The remainder makes the second half repeat the steps of the first. With n = 0 the
          // group is empty, so this lambda and its division by n are never reached.
          const float one = r - s * static_cast<float>(i % n + 1);
          // The whole yaw is negated, deviation included. With r = 2 and s = 30 the first pair is
          // -28 and 28, so both sides mirror each other exactly.
          yaw = i < n ? one : -one;
        },
        false, 0);
  }
  // Side pairs: n to the right, then n to the left at the same offsets.
  {
    const float r = deviation();
    const auto n = static_cast<int32_t>(a.Bullet_Side.ValueLong());
    FireGroup(
        2 * n, 2, a.SideAttackValue.Value, isCharged,
        [n, r](int32_t i, Vector3& off, float& yaw) {
          const int32_t k = i % n;
          // Spaces the bullets 0.7 apart along z, centred on zero: n = 3 gives -0.7, 0 and 0.7,
          // while a single pair has no offset. As in the fan, n = 0 never gets here.
          off = {0, 0, 0.7f * static_cast<float>(k) - 0.35f * static_cast<float>(n - 1)};
          yaw = i < n ? r + 90 : r - 90;
        },
        false, 0);
  }
}

void WeaponBase::ChangeBulletModel(BulletBase* bulletBase) {
  EntityBase* owner = Owner();
  if (bulletBase == nullptr || owner == nullptr || !owner->m_EntityAction) return;
  const int32_t fx = owner->m_EntityAction->ChargedBulletEffectId();
  // An id of 0 means that charged shots keep the normal model.
  if (fx == 0) return;
  bulletBase->BulletModelShow(false);
  engine::Ref<engine::GameObject> effect = owner->PlayEffect(fx);
  if (engine::GameObject* e = effect.Get()) {
    e->transform()->SetParent(bulletBase->transform(), false);
    // The effect becomes a child of the bullet and is put on its origin without rotation, so it
    // flies along with it.
    e->transform()->SetLocalPosition({});
    e->transform()->SetLocalRotation(engine::Quaternion());
  }
  // Bullets come from a pool, so the change has to be undone at the end of the flight: the effect
  // goes back to its cache and the model is shown again. Otherwise a later shot would reuse a
  // hidden bullet. The assignment replaces any hook set earlier, for example by OnBulletCreate.
  bulletBase->OnOverDistanced = [effect, bulletBase] {
    if (engine::GameObject* e = effect.Get()) GameLogic::EffectCache(e);
    bulletBase->BulletModelShow(true);
  };
}

// ---- Placement -------------------------------------------------------------------------------

engine::Transform* WeaponBase::GetWeaponNode(engine::Transform* body, int32_t weaponnode) {
  if (body == nullptr) return nullptr;
  auto* mask = body->gameObject()->GetComponent<BodyMask>();
  if (mask == nullptr) return nullptr;
  // Only 1 selects the right hand; any other value gives the left.
  return weaponnode == 1 ? mask->RightWeapon : mask->LeftWeapon;
}

void WeaponBase::SetFlying(bool fly) {
  EntityBase* owner = Owner();
  engine::GameObject* hand = owner != nullptr ? owner->m_WeaponHand.Get() : nullptr;
  if (hand == nullptr) return;
  auto renderers = hand->GetComponentsInChildren<engine::MeshRenderer>(true);
  // Just the first renderer found is changed. Without a hand object, a renderer or a material the
  // call has no effect.
  if (renderers.empty() || !renderers.front()->material()) return;
  renderers.front()->material()->SetRenderQueue(fly ? 3000 : 2000);
}

float WeaponBase::AimYaw(engine::Transform* from) const {
  EntityBase* owner = Owner();
  if (owner == nullptr) return 0;
  if (owner->IsSelf()) {
    // Only the player's own entity aims at its hatred target. Other shooters, and a player without
    // a target, fire along the way they face. The angle is measured from the given transform, so
    // it must already be in place.
    if (EntityBase* target = owner->m_HatredTarget())
      return EntityBase::GetBulletEulerAngles(from, target->transform()).y;
  }
  return owner->eulerAngles().y;
}

engine::GameObject* WeaponBase::TakeBullet(bool underMuzzle, Vector3 offsetpos) {
  EntityBase* owner = Owner();
  if (owner == nullptr || m_Data == nullptr) return nullptr;
  // OnGetGunMuzzle returns null in this class; a derived weapon supplies the muzzle. It is used
  // for the player's own shots only.
  engine::Transform* muzzle = OnGetGunMuzzle();
  engine::GameObject* o = nullptr;
  engine::Transform* node = nullptr;
  if (owner->IsSelf()) {
    o = BulletPools::PlayerBulletGet(BulletID);
    // A hero weapon without a muzzle starts from the owner's bullet node.
    node = muzzle != nullptr ? muzzle : owner->GetBulletCreateNode(m_Data->CreateNode);
    if (auto* body = dynamic_cast<BodyMask*>(owner->m_Body.Get())) {
      const float scale = body->GetBodyScale();
      // The offset is applied in the space of a node on the scaled body. At a body scale of 1.5 an
      // offset of 0.3 becomes 0.2, which the scale brings back to 0.3 in the world.
      if (scale != 0) offsetpos = offsetpos / scale;
    }
  } else {
    o = BulletPools::BulletGet(BulletID);
    node = owner->GetBulletCreateNode(m_Data->CreateNode);
  }
  if (o == nullptr) return nullptr;
  engine::Transform* t = o->transform();
  // The node serves only as a frame for the offset. Callers that pass false set a world position
  // themselves afterwards.
  if (underMuzzle) {
    if (node != nullptr) t->SetParent(node, true);
    t->SetLocalPosition(offsetpos);
  }
  // The bullet then moves under the pool's parent, so it does not follow the shooter's hand once
  // it has been fired.
  if (engine::GameObject* pool = GameNode::m_PoolParent()) t->SetParent(pool->transform(), true);
  return o;
}

BulletBase* WeaponBase::FinishBullet(engine::GameObject* o) {
  EntityBase* owner = Owner();
  // Reparenting under a scaled body can change the local scale, so it is reset here, after the
  // last change of parent.
  o->transform()->SetLocalScale(Vector3::One());
  BulletBase* bullet = o->GetComponent<BulletBase>();
  if (bullet == nullptr) {
    Zek::link::SdkManager::Bugly_Report("WeaponBase", "Bullet " + std::to_string(BulletID) + " has no bullet part");
    return nullptr;
  }
  // The hook runs before Init, so a derived class can prepare the bullet but must not count on
  // what Init sets up.
  OnBulletCreate(bullet);
  bullet->Init(owner, BulletID);
  if (owner != nullptr && owner->m_EntityData) {
    // The shooter's previous last bullet must be handed over before this one takes its place.
    bullet->SetLastBullet(owner->m_EntityData->mLastBullet);
    bullet->BecomeLastBulletOf(owner);
  }
  // Runs for each bullet, not for each volley: a volley of five calls it five times.
  CreateGunMuzzle();
  return bullet;
}

engine::Transform* WeaponBase::CreateBullet(Vector3 offsetpos, float rota, bool withTrail) {
  engine::GameObject* o = TakeBullet(true, offsetpos);
  if (o == nullptr) return nullptr;
  // Trails are cleared after the bullet has been moved, or they could draw a streak from where it
  // last lay to the muzzle.
  if (withTrail) BulletHelper::ClearTrails(o);
  engine::Transform* t = o->transform();
  t->SetRotation(engine::Quaternion::Yaw(AimYaw(t) + rota));
  // A bullet object without a BulletBase counts as not created, so callers have only null to
  // check.
  return FinishBullet(o) != nullptr ? t : nullptr;
}

engine::Transform* WeaponBase::CreateBulletBase(Vector3 startPoint, float angle, bool withTrail) {
  engine::GameObject* o = TakeBullet(false, {});
  if (o == nullptr) return nullptr;
  engine::Transform* t = o->transform();
  // The position comes before the rotation because AimYaw measures the angle to the target from
  // where the bullet stands.
  t->SetPosition(startPoint);
  t->SetRotation(engine::Quaternion::Yaw(AimYaw(t) + angle));
  if (withTrail) BulletHelper::ClearTrails(o);
  return FinishBullet(o) != nullptr ? t : nullptr;
}

engine::Transform* WeaponBase::CreateBulletAlong(Vector3 startPoint, Vector3 dir, bool withTrail) {
  engine::GameObject* o = TakeBullet(false, {});
  if (o == nullptr) return nullptr;
  engine::Transform* t = o->transform();
  t->SetPosition(startPoint);
  if (withTrail) BulletHelper::ClearTrails(o);
  // A zero vector gives no facing; the bullet then keeps the rotation it had.
  if (dir.x != 0 || dir.y != 0 || dir.z != 0) t->SetForward(dir);
  return FinishBullet(o) != nullptr ? t : nullptr;
}

// ---- Creation --------------------------------------------------------------------------------

BulletBase* WeaponBase::Snapshot(engine::Transform* t, int32_t bulletType) {
  // Passes null through, so the creation methods can wrap it directly around a placement call.
  if (t == nullptr) return nullptr;
  BulletBase* bullet = t->gameObject()->GetComponent<BulletBase>();
  if (bullet == nullptr) return nullptr;
  // Records the owner's attributes on the bullet under the current BulletID. The volley passes
  // type 0 for forward, 1 for backward, 2 for side and 3 for diagonal; single bullets use 0.
  bullet->SetBulletAttributeFor(Owner(), BulletID, false, bulletType);
  return bullet;
}

BulletBase* WeaponBase::CreateBulletOverride(Vector3 offsetpos, float rota, bool withTrail) {
  const float angle = m_Data != nullptr ? m_Data->RandomAngle : 0;
  // The deviation is added to the requested turn: a rota of 90 with a RandomAngle of 5 lands
  // between 85 and 95, relative to the aim. Without a row there is no deviation.
  BulletBase* bullet = Snapshot(CreateBullet(offsetpos, rota + GameLogic::Random(-angle, angle), withTrail), 0);
  if (bullet != nullptr) bullet->SetTarget(Target.Get(), 1);
  return bullet;
}

BulletBase* WeaponBase::CreateBulletOverrideScaled(Vector3 offsetpos, float rota, Vector3 scale) {
  const float angle = m_Data != nullptr ? m_Data->RandomAngle : 0;
  engine::Transform* t = CreateBullet(offsetpos, rota + GameLogic::Random(-angle, angle), false);
  if (t == nullptr) return nullptr;
  // The scale goes to the collider, not to the transform, and is applied before the attributes are
  // taken.
  if (auto* b = t->gameObject()->GetComponent<BulletBase>()) b->UpdateBoxColloder(scale);
  BulletBase* bullet = Snapshot(t, 0);
  if (bullet != nullptr) bullet->SetTarget(Target.Get(), 1);
  return bullet;
}

BulletBase* WeaponBase::CreateBulletWithAngle(Vector3 startPoint, float rota, bool withTrail) {
  engine::Transform* t = CreateBulletBase(startPoint, rota, withTrail);
  BulletBase* bullet = Snapshot(t, 0);
  // Aims at a point 100 units ahead along the bullet's final facing. Using t here needs no test of
  // its own, as a bullet implies that its transform exists.
  if (bullet != nullptr) bullet->SetTargetPosition(Target.Get(), startPoint + t->forward() * 100.0f, startPoint);
  return bullet;
}

BulletBase* WeaponBase::CreateBulletWithDir(Vector3 startPoint, Vector3 dir, bool withTrail) {
  // Keeps the flight level. The direction is not normalised, so its length scales the distance
  // below: a length of 2 puts the target point 200 units away.
  dir.y = 0;
  BulletBase* bullet = Snapshot(CreateBulletAlong(startPoint, dir, withTrail), 0);
  if (bullet != nullptr) bullet->SetTargetPosition(Target.Get(), startPoint + dir * 100.0f, startPoint);
  return bullet;
}

BulletBase* WeaponBase::CreateBulletAdvance(Vector3 startPoint, Vector3 targetPosition, bool isIgnoreY,
                                            bool withTrail) {
  // Lifts or lowers the target to the start height, so the shot flies level; otherwise the
  // direction keeps its slope.
  if (isIgnoreY) targetPosition.y = startPoint.y;
  const Vector3 dir = (targetPosition - startPoint).Normalized();
  BulletBase* bullet = Snapshot(CreateBulletAlong(startPoint, dir, withTrail), 0);
  if (bullet == nullptr) return nullptr;
  // Here the real target position is passed on, not a point 100 units out as in the two methods
  // above.
  bullet->SetTargetPosition(Target.Get(), targetPosition, startPoint);
  bullet->SetTarget(Target.Get(), 1);
  return bullet;
}

namespace {
// The class census counts the weapons made by name.
[[maybe_unused]] const bool kWeaponClassCensus =
    (engine::ClassRegistry<EntityWeapon>::Instance().CountIn("weapon"), true);
}  // namespace
