// The pets' element looks, hit-effect mapping, hit sound and explosion end.
#include "weapons/PetBullets.h"

#include "entities/EntityBabyBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "framework/driver/Updater.h"
#include "framework/util/MathZek.h"
#include "maps/LayerManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "tables/generated/LocalModels.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/BulletWorld.h"

using engine::Vector3;

namespace pet_bullets {

// Gives the pets' bullets the look of their shooter's element and runs the laser and the exploding
// lob. The element is looked up from the shooter on each call, then turned into a model name or
// effect id. Bullets 9002 and 9004 also hook the shooter's hit-effect action from OnInit until
// OnDeInit, so the effects it shows are mapped as well. The laser is measured once at init and
// then animates its width, while the lob creates bullet 900401 when it ends.
EElementType ElementOf(const EntityBase* shooter) {
  if (shooter == nullptr || !shooter->m_EntityData) return EElementType::eNone;
  const EntityData& d = *shooter->m_EntityData;
  return d.ArrowHeadType != EElementType::eNone ? d.ArrowHeadType : d.ArrowTrailType;
}

std::string ElementModel(const std::string& model, EElementType element) {
  switch (element) {
    case EElementType::eThunder:
      return model + "_Thunder";
    case EElementType::eFire:
      return model + "_Fire";
    case EElementType::eIce:
      return model + "_Ice";
    case EElementType::ePoison:
      return model + "_Poison";
    default:
      return model;
  }
}

// Effect 50 becomes 5003 for thunder, 5001 for fire, 5002 for ice and 5004 for poison. An id has
// to stay at or below 21474836 for the result to fit in int32_t.
int32_t ElementEffect(int32_t effectid, EElementType element) {
  switch (element) {
    case EElementType::eThunder:
      return effectid * 100 + 3;
    case EElementType::eFire:
      return effectid * 100 + 1;
    case EElementType::eIce:
      return effectid * 100 + 2;
    case EElementType::ePoison:
      return effectid * 100 + 4;
    default:
      return effectid;
  }
}

// A model of an earlier life, built for another element, goes.
void DropEarlierModel(engine::Transform* t) {
  // A single child is the model in use and stays. With two or more, child 0 is taken as the older
  // one, and one call removes just that one.
  if (t != nullptr && t->childCount() > 1) engine::Destroy(t->GetChild(0)->gameObject());
}

}  // namespace pet_bullets

using pet_bullets::DropEarlierModel;
using pet_bullets::ElementEffect;
using pet_bullets::ElementModel;
using pet_bullets::ElementOf;

// The caller gets a reference, so the composed name lives in a member; the next call overwrites
// it.
const std::string& Bullet9002::HandleBulletModel() {
  elementModel_ = ElementModel(BulletBase::HandleBulletModel(), ElementOf(GetEntity()));
  return elementModel_;
}

int32_t Bullet9002::HandleBulletModel(int32_t effectid) { return ElementEffect(effectid, ElementOf(GetEntity())); }

void Bullet9002::OnInit() {
  DropEarlierModel(transform());
  // Drops a subscription from an earlier life first, so that one bullet does not map the same
  // effect id twice.
  Unhook();
  if (EntityBase* shooter = GetEntity()) {
    // The cast picks the int32_t overload, because HandleBulletModel also names the model getter.
    shooter->OnShowHittedEffectAction.Add(EntityBase::SkillIdDelegate::Handler(
        this, static_cast<int32_t (Bullet9002::*)(int32_t)>(&Bullet9002::HandleBulletModel)));
    hooked_ = shooter;
  }
}

// Works from the remembered shooter rather than GetEntity, so the handler is removed from the
// entity it was added to. A shooter that is already gone is skipped, and a second call does
// nothing.
void Bullet9002::Unhook() {
  if (EntityBase* s = hooked_.Get())
    s->OnShowHittedEffectAction.Remove(EntityBase::SkillIdDelegate::Handler(
        this, static_cast<int32_t (Bullet9002::*)(int32_t)>(&Bullet9002::HandleBulletModel)));
  hooked_ = nullptr;
}

void Bullet9002::OnDeInit() {
  Unhook();
  BulletBase::OnDeInit();
}

// Plays the row's dead sound at the bullet's own position, not at the entity hit; a sound id of 0
// means silence.
void Bullet9002::OnHitHero(EntityBase*) {
  if (m_Data != nullptr && m_Data->DeadSoundID != 0)
    BulletWorld::PlayDead(m_Data->DeadSoundID, transform()->position());
}

const std::string& Bullet9003::HandleBulletModel() {
  elementModel_ = ElementModel(BulletBase::HandleBulletModel(), ElementOf(GetEntity()));
  return elementModel_;
}

void Bullet9003::OnInit() {
  DropEarlierModel(transform());
  // The model name is the first part of the node paths, so it must carry the same element suffix
  // as the model that was loaded. A node that is not found stays null, and the later steps check
  // for that.
  const std::string beam = HandleBulletModel() + "/wurenji_03_jiguang_jiguang_01/";
  engine::Transform* t = transform();
  mStart = t->Find(beam + "Glow");
  mEnd = t->Find(beam + "wurenji_03_jiguang_shouji_02");
  engine::Transform* l = t->Find(beam + "Trail_Line");
  engine::Transform* lbg = t->Find(beam + "Trail_Line1");
  line = l != nullptr ? l->gameObject()->GetComponent<engine::LineRenderer>() : nullptr;
  linebg = lbg != nullptr ? lbg->gameObject()->GetComponent<engine::LineRenderer>() : nullptr;
  if (line != nullptr) line->SetSortingLayerName("Hit");
  const int32_t outer = 1 << LayerManager::MapOutWall();
  const int32_t stone = 1 << LayerManager::Stone();
  // A row that passes inside walls leaves stones out of the ray altogether; otherwise both layers
  // are hit and CheckBulletLength decides which of them stop the beam.
  layerMask = m_Data != nullptr && m_Data->bThroughInsideWall() ? outer : (outer | stone);
  CheckBulletLength();
  UpdateLineWidth();
  mPool.Clear();
  starttime = 0;
  bNearEnd = false;
  const float life = m_Data != nullptr ? static_cast<float>(m_Data->AliveTime) / 1000.0f : 0;
  engine::SequencePtr seq = mPool.Get();
  // A life of 2000 ms with a line_update_time of 0.2 starts narrowing after 1.8 s, so the beam
  // reaches zero width as its life runs out.
  seq->AppendInterval(life - line_update_time);
  seq->AppendCallback([this] {
    bNearEnd = true;
    starttime = 0;
  });
}

// Casts a ray 1 m above the bullet along bulletAngle and takes the nearest hit that stops the
// beam, or 50 without one. With a stone at 7 and the outer wall at 12 the length is 7, or 12 when
// the row goes through walls.
void Bullet9003::CheckBulletLength() {
  if (mTransform == nullptr) return;
  const Vector3 p = mTransform->position();
  const float sx = Zek::Util::MathZek::Sin(bulletAngle);
  const float cz = Zek::Util::MathZek::Cos(bulletAngle);
  float d = 50;
  const bool throughWall = m_Data != nullptr && m_Data->bThroughWall();
  for (const engine::RaycastHit& hit :
       engine::Physics::RaycastAll(p + Vector3(0, 1, 0), Vector3(sx, 0, cz), 50, layerMask)) {
    const int32_t layer = hit.collider != nullptr ? hit.collider->gameObject()->layer() : -1;
    const bool stops = layer == LayerManager::MapOutWall() || (layer == LayerManager::Stone() && !throughWall);
    // RaycastAll promises no order, so the smallest distance has to be searched for.
    if (stops && hit.distance < d) d = hit.distance;
  }
  length = d;
  const Vector3 end(p.x + sx * d, 0.8f, p.z + cz * d);
  for (engine::LineRenderer* r : {line, linebg}) {
    if (r == nullptr) continue;
    r->SetPositions({p, end});
    if (auto material = r->material()) {
      material->SetMainTextureScale({Vector3::Distance(end, p) / 3, 1});
      const engine::Vector2 o = material->mainTextureOffset();
      material->SetMainTextureOffset({o.x - 8 * Zek::Util::Updater::delta(), o.y});
    }
  }
  if (!boxList.empty()) {
    engine::BoxCollider* box = boxList.front();
    const Vector3 s = box->size();
    // The box is centred on its middle, so half the length puts its near end at the bullet: a beam
    // of 12 gets centre 6 and size 12. Width and height are kept.
    box->SetCenter({0, 0, d / 2});
    box->SetSize({s.x, s.y, d});
  }
  if (mStart != nullptr) mStart->SetPosition(p);
  if (mEnd != nullptr) mEnd->SetPosition(end);
}

void Bullet9003::SetWidth(float factor) {
  if (line != nullptr) line->widthMultiplier = factor;
  if (linebg != nullptr) linebg->widthMultiplier = factor;
}

void Bullet9003::UpdateLineWidth() {
  if (line == nullptr) return;
  // Holding the time between 0 and line_update_time keeps the width factor between 0 and 1.
  auto clamp = [this](float v) { return v < 0 ? 0 : (v > line_update_time ? line_update_time : v); };
  if (!bNearEnd) {
    if (starttime < line_update_time + 0.1f) {
      starttime = clamp(starttime + Zek::Util::Updater::delta());
      // With startwidth 1.4 and 0.05 of 0.2 elapsed the width is 0.35; the narrowing branch below
      // gives 1.05 at the same time.
      SetWidth(startwidth * starttime / line_update_time);
    }
    return;
  }
  starttime = clamp(starttime + Zek::Util::Updater::delta());
  SetWidth(startwidth * (1 - starttime / line_update_time));
}

void Bullet9003::OnUpdate() {
  BulletBase::OnUpdate();
  UpdateLineWidth();
}

void Bullet9003::OnOverDistance() {
  if (line != nullptr) line->widthMultiplier = startwidth;
}

void Bullet9003::OnDeInit() {
  BulletBase::OnDeInit();
  // Drops the scheduled narrowing, whose callback would otherwise set bNearEnd in the bullet's
  // next life.
  mPool.Clear();
}

const std::string& Bullet9004::HandleBulletModel() {
  elementModel_ = ElementModel(BulletBase::HandleBulletModel(), ElementOf(GetEntity()));
  return elementModel_;
}

int32_t Bullet9004::HandleBulletModel(int32_t effectid) { return ElementEffect(effectid, ElementOf(GetEntity())); }

void Bullet9004::OnInit() {
  DropEarlierModel(transform());
  Bullet1003::OnInit();
  // As in Bullet9002, any older subscription goes before a new one is added, and hooked_ records
  // whom to remove it from.
  Unhook();
  if (EntityBase* shooter = GetEntity()) {
    shooter->OnShowHittedEffectAction.Add(EntityBase::SkillIdDelegate::Handler(
        this, static_cast<int32_t (Bullet9004::*)(int32_t)>(&Bullet9004::HandleBulletModel)));
    hooked_ = shooter;
  }
}

void Bullet9004::Unhook() {
  if (EntityBase* s = hooked_.Get())
    s->OnShowHittedEffectAction.Remove(EntityBase::SkillIdDelegate::Handler(
        this, static_cast<int32_t (Bullet9004::*)(int32_t)>(&Bullet9004::HandleBulletModel)));
  hooked_ = nullptr;
}

void Bullet9004::OnDeInit() {
  Unhook();
  Bullet1003::OnDeInit();
}

// Makes the blast where the lob is and sizes its collider by the pet's attack range, or by 1 when
// the shooter is not a pet. A capsule is preferred; a sphere is resized when there is no capsule.
BulletBase* Bullet9004::CreateBullet(int32_t BulletId) {
  EntityBase* shooter = GetEntity();
  if (shooter == nullptr || mTransform == nullptr) return nullptr;
  BulletBase* boom = BulletPools::Bullet().CreateBullet(shooter, BulletId, mTransform->position(), 0);
  if (boom == nullptr) return nullptr;
  auto* pet = dynamic_cast<EntityBabyBase*>(shooter);
  const float range = pet != nullptr ? pet->GetAttackRange() : 1;
  if (auto* capsule = boom->gameObject()->GetComponent<engine::CapsuleCollider>())
    capsule->SetRadius(range);
  else if (auto* sphere = boom->gameObject()->GetComponent<engine::SphereCollider>())
    sphere->SetRadius(range);
  // A local scale of one keeps the object's own scale from multiplying the radius just set.
  boom->transform()->SetLocalScale(Vector3(1, 1, 1));
  return boom;
}

void Bullet9004::ShowDeadEffect() {
  BulletBase* boom = CreateBullet(900401);
  if (boom != nullptr) {
    // The explosion deals damage by this bullet's row.
    boom->SetBulletAttributeFor(GetEntity(), BulletID, false, 0);
    boom->SetTarget(Target.Get(), 1);
  }
  if (m_Data == nullptr || m_Data->DeadEffectID == 0) return;
  engine::GameObject* fx = PlayEffect(m_Data->DeadEffectID, mTransform->position(), mTransform->rotation());
  auto* pet = dynamic_cast<EntityBabyBase*>(GetEntity());
  // The effect is scaled to 0.6 of the attack range, so a range of 3 gives 1.8.
  const float s = 0.6f * (pet != nullptr ? pet->GetAttackRange() : 1);
  if (fx != nullptr) fx->transform()->SetLocalScale(Vector3(s, s, s));
}

int32_t Bullet900401::HandleBulletModel(int32_t effectid) { return ElementEffect(effectid, ElementOf(GetEntity())); }

// Maps the effect id directly, because this class has an empty OnInit and adds no handler to the
// shooter.
void Bullet900401::ShowDeadEffect() {
  if (m_Data != nullptr && m_Data->DeadEffectID != 0)
    PlayEffect(HandleBulletModel(m_Data->DeadEffectID), transform()->position(), transform()->rotation());
}

namespace {
const bool kPetBulletsRegistered = [] {
  RegisterBulletType<Bullet9002>("Bullet9002");
  RegisterBulletType<Bullet9003>("Bullet9003");
  RegisterBulletType<Bullet9004>("Bullet9004");
  RegisterBulletType<Bullet900401>("Bullet900401");
  return true;
}();
}  // namespace
