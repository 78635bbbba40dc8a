// What the player sees of a bullet: its model (built once per pooled object),
// the model's trail widths and sorting, the trail controller with the element
// trail and head looks, the line to the shooter's previous bullet, shadow and
// spin, and the creation, end and table effects.
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "battle/MapEffectManager.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/scene/GameTools.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "tables/Weapon_weapon.h"
#include "tables/generated/LocalModels.h"
#include "tables/queries/CurveQueries.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletCreateEffect.h"
#include "weapons/BulletLineCtrl.h"
#include "weapons/BulletWorld.h"

using engine::Vector3;

// ---- Model --------------------------------------------------------------------------------

const std::string& BulletBase::HandleBulletModel() {
  // The name is returned by reference, so the fallback has to outlive the call.
  static const std::string none;
  return m_Data != nullptr ? m_Data->ModelID : none;
}

// Reuses the model child left from an earlier start if its name matches the row's model, and
// builds one only when there is none. An empty name means a bullet without a model.
void BulletBase::Init_Model() {
  const std::string& name = HandleBulletModel();
  if (name.empty()) {
    mBulletModel = nullptr;
    return;
  }
  // The model of an earlier life.
  for (size_t i = 0; i < mTransform->childCount(); ++i) {
    engine::Transform* c = mTransform->GetChild(i);
    if (c != nullptr && c->gameObject()->name() == name) {
      mBulletModel = c;
      c->gameObject()->SetActive(true);
      return;
    }
  }
  // The row cannot be null here, because without a row the name is empty and the method has
  // already returned.
  mBulletModel = NewModel(name, *m_Data);
}

engine::Transform* BulletBase::NewModel(const std::string& name, const TableTool::Weapon_weapon& row) {
  // One buffer for every model path: the lookup of a pooled model asks the
  // heap for nothing.
  static std::string path;
  path.assign("Game/BulletModels/");
  path.append(name);
  engine::GameObject* o = GameLogic::EffectGet(path);
  if (o == nullptr) {
    BulletWorld::Report("BulletBase_Model", "Init_Model BulletID:" + std::to_string(row.WeaponID) + " path:" + path +
                                                " model:" + name + " is not found!!!");
    auto empty = ResourceManager1::Load<engine::ObjectTemplate>("Game/BulletModels/Empty");
    if (empty) o = engine::Instantiate(empty).Get();
  }
  if (o == nullptr) return nullptr;
  // Init_Model and AttachModel find the model by this name, so without it each start would build
  // another child.
  o->SetName(name);
  o->SetActive(true);
  GameTools::SetParentNormal(o->transform(), mTransform);
  const float scale = BulletWorld::IsSurvivor() ? row.ModelScaleSurvivor : row.ModelScale;
  o->transform()->SetLocalScale(Vector3(scale, scale, scale));
  // Set before Init_ModelScale, which works on mBulletModel and does nothing while it is null.
  mBulletModel = o->transform();
  Init_ModelScale(scale);
  return o->transform();
}

void BulletBase::AttachModel(const TableTool::Weapon_weapon& row) {
  // What the first start would otherwise make: the trail controller (it
  // takes its trail then) and room for the bullet's own parabola.
  if (!mTrailCtrl) mTrailCtrl = std::make_unique<TrailCtrl>(nullptr);
  if (row.Ballistic == 2) Parabola_Curve = TableTool::CurveQueries::GetCurve(100002);
  // A row without a model ID counts as already having its model, so the search and the build are
  // both skipped.
  bool hasModel = row.ModelID.empty();
  for (size_t i = 0; !hasModel && i < mTransform->childCount(); ++i) {
    engine::Transform* c = mTransform->GetChild(i);
    hasModel = c != nullptr && c->gameObject()->name() == row.ModelID;
  }
  if (!hasModel) {
    // The model is left inactive and mBulletModel is cleared again, since no flight has begun.
    // Init_Model later finds the child by name and switches it on.
    if (engine::Transform* model = NewModel(row.ModelID, row)) model->gameObject()->SetActive(false);
    mBulletModel = nullptr;
  }
  // Each start hangs the creation look under the bullet for a moment, next
  // to its model: one look hung now leaves room for it in the child list.
  if (!row.CreatePath.empty()) {
    if (engine::GameObject* look = GameLogic::EffectGet(BulletCreateEffect(row.CreatePath))) {
      look->transform()->SetParent(mTransform, false);
      GameLogic::EffectCache(look);
    }
  }
}

// Widths are multiplied in place, so a second call on the same model would compound: a scale of 2
// would give 4. Init_Model therefore does not call it for a model it finds among the children.
void BulletBase::Init_ModelScale(float scale) {
  if (mBulletModel == nullptr) return;
  engine::GameObject* model = mBulletModel->gameObject();
  for (engine::TrailRenderer* t : model->GetComponentsInChildren<engine::TrailRenderer>(true)) {
    t->startWidth *= scale;
    t->endWidth *= scale;
  }
  for (engine::Renderer* r : model->GetComponentsInChildren<engine::Renderer>(true))
    r->SetSortingLayerName("BulletEffect");
}

void BulletBase::BulletModelShow(bool value) {
  if (mBulletModel != nullptr) mBulletModel->gameObject()->SetActive(value);
}

// The effect is placed at the bullet and then moved to the pool parent with its world position
// kept, so it stays where the bullet started and does not fly along. Without a pool parent it
// remains a child of the bullet.
void BulletBase::CreateBulletEffect() {
  if (m_Data == nullptr || m_Data->CreatePath.empty()) return;
  engine::GameObject* fx = GameLogic::EffectGet(BulletCreateEffect(m_Data->CreatePath));
  if (fx == nullptr) return;
  engine::Transform* t = fx->transform();
  t->SetParent(mTransform, false);
  t->SetLocalPosition(Vector3());
  t->SetLocalRotation(engine::Quaternion::Identity());
  t->SetLocalScale(Vector3::One());
  if (engine::GameObject* pool = GameNode::m_PoolParent()) t->SetParent(pool->transform(), true);
}

// ---- Trail controller ----------------------------------------------------------------------

BulletBase::TrailCtrl::TrailCtrl(engine::Transform* node) { Take(node); }

// Points the controller at a new trail and notes its times and widths, which later scaling starts
// from. Everything is cleared first, so a null node leaves an empty controller whose other methods
// find nothing to change.
void BulletBase::TrailCtrl::Take(engine::Transform* node) {
  bShow = false;
  trail = nullptr;
  mTrailRenderers.clear();
  mTrailTime.clear();
  mTrailMeshs.clear();
  mTrailParticles.clear();
  mTrailsWidth.clear();
  if (node == nullptr) return;
  trail = node->gameObject();
  engine::GameObject* o = node->gameObject();
  for (engine::TrailRenderer* t : o->GetComponentsInChildren<engine::TrailRenderer>(true)) {
    mTrailRenderers.push_back(t);
    // Times and widths are stored at the same index as their renderer. The scaling methods rely on
    // that, so the three lists must grow together.
    mTrailTime.push_back(t->time);
    mTrailsWidth.emplace_back(t->startWidth, t->endWidth);
    t->SetSortingLayerName("Hit");
  }
  for (engine::MeshRenderer* m : o->GetComponentsInChildren<engine::MeshRenderer>(true)) {
    mTrailMeshs.push_back(m);
    m->SetSortingLayerName("BulletEffect");
    m->SetSortingOrder(-1);
  }
  mTrailParticles = o->GetComponentsInChildren<engine::ParticleSystem>(true);
}

void BulletBase::TrailCtrl::TrailShow(bool show) {
  bShow = show;
  // Trails are cleared on showing as well as on hiding, so a reused bullet draws no streak from
  // where it last flew to its new start.
  for (engine::TrailRenderer* t : mTrailRenderers) t->Clear();
  for (engine::MeshRenderer* m : mTrailMeshs) m->SetEnabled(show);
  for (engine::ParticleSystem* p : mTrailParticles) p->Clear();
  if (engine::GameObject* o = trail.Get()) o->SetActive(show);
}

// Only the first trail is reported, and 0 stands for a node without trails.
float BulletBase::TrailCtrl::GetTrailTime() const { return mTrailTime.empty() ? 0.0f : mTrailTime.front(); }

// Works from the stored times, so ratios do not add up: a time of 0.4 at ratio 0.5 becomes 0.2,
// and ratio 1 brings back 0.4.
void BulletBase::TrailCtrl::SetTrailTime(float ratio) {
  for (size_t i = 0; i < mTrailRenderers.size(); ++i) mTrailRenderers[i]->time = mTrailTime[i] * ratio;
}

// Scales the widths noted in Take, not the present ones, so calling it repeatedly with the same
// scale changes nothing further.
void BulletBase::TrailCtrl::UpdateTrailWidthScale(float scale) {
  for (size_t i = 0; i < mTrailRenderers.size(); ++i) {
    mTrailRenderers[i]->startWidth = mTrailsWidth[i].first * scale;
    mTrailRenderers[i]->endWidth = mTrailsWidth[i].second * scale;
  }
}

// ---- Trail and element looks --------------------------------------------------------------

void BulletBase::TrailShow(bool show) {
  // A repeated request for the present state ends here, so looks are not fetched and trails are
  // not cleared twice.
  if (!mTrailCtrl || !hasTransmit_ || mTrailCtrl->bShow == show) return;
  mTrailCtrl->bShow = show;
  if (mBulletTransmit.GetThroughEnemy()) ThroughTrailShow(show);
  TrailAttrShow(show);
  HeadAttrShow(show);
  // The bullet's own trail shows only when neither trail nor head has an element; otherwise the
  // element looks take its place.
  const bool plain =
      show && mBulletTransmit.trailType == EElementType::eNone && mBulletTransmit.headType == EElementType::eNone;
  mTrailCtrl->TrailShow(plain);
  // The controller has just stored plain as its state, so the requested state is put back.
  // Otherwise a bullet with an element look would count as hidden, and the later request to hide
  // it would be dropped at the top, leaving the look on.
  mTrailCtrl->bShow = show;
  // Listeners are told whether the plain trail is visible, which is false for a shown bullet with
  // an element look.
  if (OnTrailShowEvent) OnTrailShowEvent(plain);
}

engine::Transform* BulletBase::GetTrailAttParent() { return mTransform; }

namespace {

// The fixed ids are answered before the equipment table is asked. Type 103 gets the same stretch
// as 8002 and type 104 the same as 8001; ids without a matching row or type keep the scale of one.
Vector3 TrailScaleOf(int32_t bulletId) {
  if (bulletId == 1001) return {1, 1, 1};
  if (bulletId == 8001) return {2, 1, 0.4f};
  if (bulletId == 8002) return {1.5f, 1, 0.4f};
  auto* equips = TableTool::LocalModelManager::Instance().Equip_equip();
  const auto* row = equips != nullptr ? equips->GetBeanById(bulletId) : nullptr;
  if (row != nullptr && row->Type == 103) return {1.5f, 1, 0.4f};
  if (row != nullptr && row->Type == 104) return {2, 1, 0.4f};
  return {1, 1, 1};
}

// Position, rotation and scale are all set, as a pooled object may still carry those of its last
// use. Null means no look, which the callers store as it is.
engine::GameObject* ElementLook(const std::string& path, engine::Transform* parent, Vector3 scale) {
  if (path.empty() || parent == nullptr) return nullptr;
  engine::GameObject* o = GameLogic::EffectGet(path);
  if (o == nullptr) return nullptr;
  o->transform()->SetParent(parent, false);
  o->transform()->SetLocalPosition(Vector3());
  o->transform()->SetLocalRotation(engine::Quaternion::Identity());
  o->transform()->SetLocalScale(scale);
  return o;
}

// Gives null both for no element and for one missing from the table, so the callers need a single
// check. The pointer refers into the table itself and is not owned.
const ElementDataClass* ElementOf(EElementType e) {
  if (e == EElementType::eNone) return nullptr;
  const auto& table = EntityData::ElementData();
  auto it = table.find(e);
  return it != table.end() ? &it->second : nullptr;
}

}  // namespace

// Hiding returns the look to the effect cache and drops the reference, so it is returned only
// once. Showing fetches a look only when none is held, since overwriting the reference would lose
// the first.
void BulletBase::TrailAttrShow(bool show) {
  if (!show) {
    if (engine::GameObject* o = trailattrobj.Get()) GameLogic::EffectCache(o);
    trailattrobj = nullptr;
    return;
  }
  if (trailattrobj != nullptr) return;
  if (const ElementDataClass* e = ElementOf(mBulletTransmit.trailType))
    trailattrobj = ElementLook(e->TrailPath, GetTrailAttParent(), TrailScaleOf(BulletID));
}

// Follows the same rule of one held look as the trail, but hangs on the bullet itself and is not
// stretched by bullet ID.
void BulletBase::HeadAttrShow(bool show) {
  if (!show) {
    if (engine::GameObject* o = headattrobj.Get()) GameLogic::EffectCache(o);
    headattrobj = nullptr;
    return;
  }
  if (headattrobj != nullptr) return;
  if (const ElementDataClass* e = ElementOf(mBulletTransmit.headType))
    headattrobj = ElementLook(e->HeadPath, mTransform, Vector3::One());
}

// ---- Line to the previous bullet ----------------------------------------------------------

void BulletBase::SetLastBullet(BulletBase* o) {
  // Must be set before the call below, which reads the previous bullet from it.
  mLastBullet = o;
  CreateBulletLine();
}

// The link is kept at both ends: the shooter's data names this bullet as its last, and the bullet
// remembers whose last it became.
void BulletBase::BecomeLastBulletOf(EntityBase* shooter) {
  if (shooter == nullptr || !shooter->m_EntityData) return;
  shooter->m_EntityData->mLastBullet = this;
  lastBulletOwner_ = shooter;
}

void BulletBase::CreateBulletLine() {
  EntityBase* shooter = m_Entity.Get();
  BulletBase* last = mLastBullet.Get();
  if (shooter == nullptr || !shooter->m_EntityData || shooter->m_EntityData->GetBulletLine() <= 0) return;
  // A pooled bullet can still exist after its flight has ended, so the pointer alone is not enough
  // and the line also needs the previous bullet to be running.
  if (last == nullptr || !last->GetInit()) return;
  mBulletLine = std::make_unique<BulletLine>();
  mBulletLine->Init(this, last);
}

void BulletBase::BulletLine::Init(BulletBase* bullet, BulletBase* lastbullet) {
  mBullet = bullet;
  mLastBullet = lastbullet;
  engine::GameObject* line = GameLogic::EffectGet("Effect/Attributes/BulletLine");
  if (line == nullptr) return;
  if (engine::GameObject* pool = GameNode::m_PoolParent()) line->transform()->SetParent(pool->transform(), true);
  // Stored only when the effect was found. Otherwise the reference stays empty and DeInit has
  // nothing to return.
  mBulletLine = line;
  if (auto* ctrl = line->GetComponent<BulletLineCtrl>()) ctrl->Init(bullet, lastbullet);
}

void BulletBase::BulletLine::DeInit() {
  engine::GameObject* line = mBulletLine.Get();
  // Dropped before anything else happens, so a second DeInit finds no line and cannot return it
  // twice.
  mBulletLine = nullptr;
  if (line == nullptr) return;
  // A drawn line returns itself once when it ends; it is returned here only
  // while it still serves this bullet.
  auto* ctrl = line->GetComponent<BulletLineCtrl>();
  // A line without a controller cannot return itself, so it goes straight to the cache.
  if (ctrl == nullptr) {
    GameLogic::EffectCache(line);
  } else if (ctrl->bStart && ctrl->mBullet.Get() == mBullet.Get()) {
    ctrl->Cache();
  }
}

// ---- Shadow and spin ----------------------------------------------------------------------

void BulletBase::ShadowShow(bool show) {
  if (shadow != nullptr) shadow->gameObject()->SetActive(show);
}

void BulletBase::ShadowDeal() {
  if (shadow == nullptr) return;
  // Back to the starting offset first. The world position set below changes the local offset, and
  // without the reset that change would be carried and turned with the bullet on later calls.
  shadow->SetLocalPosition(shadow_initpos);
  const Vector3 p = shadow->position();
  // Only the height is replaced, so the shadow lies at 0.1 whatever height the bullet flies at.
  // The 90 degree tilt then lays it flat, turned to the bullet's heading.
  shadow->SetPosition(Vector3(p.x, 0.1f, p.z));
  shadow->SetEulerAngles(Vector3(90, bulletAngle, 0));
}

void BulletBase::RotateDeal() {
  if (!bbMoveEnable || m_Data == nullptr) return;
  // World angles are set on each call, so the mesh keeps its tilt however the bullet turns.
  if (m_Data->LookCamera != 0 && childMesh != nullptr) childMesh->SetEulerAngles(Vector3(-35, 0, 0));
  // The speed is in degrees per call and is not scaled by frame time: a value of 10 makes a full
  // turn in 36 calls. Zero and negative values do not spin.
  if (m_Data->RotateSpeed > 0) {
    engine::Transform* spin = rotateTran != nullptr ? rotateTran : childMesh;
    if (spin != nullptr) spin->SetLocalEulerAngles(spin->localEulerAngles() + Vector3(0, m_Data->RotateSpeed, 0));
  }
}

// ---- Effects --------------------------------------------------------------------------------

void BulletBase::ShowDeadEffect() {
  // An ID of 0 means the row has no end effect, so it must not reach PlayEffect, which would look
  // it up as a row.
  if (m_Data != nullptr && m_Data->DeadEffectID != 0)
    PlayEffect(m_Data->DeadEffectID, mTransform->position(), mTransform->rotation());
}

// Gives null when the row, the release manager or the effect object is missing, and only the
// missing row is reported. Callers that use the result have to allow for that.
engine::GameObject* BulletBase::PlayEffect(int32_t fxId, Vector3 pos, engine::Quaternion rota) {
  auto* fx = TableTool::LocalModelManager::Instance().Fx_fx();
  const auto* row = fx != nullptr ? fx->GetBeanById(fxId) : nullptr;
  if (row == nullptr) {
    BulletWorld::Report("BulletBase", "PlayEffect[" + std::to_string(fxId) + "] is null.");
    return nullptr;
  }
  ReleaseManager* release = GameLogic::Release();
  engine::GameObject* o = release != nullptr ? release->MapEffect().Get(row->Path) : nullptr;
  if (o == nullptr) return nullptr;
  // Parented to the pool and not to the bullet, so the effect neither follows the bullet nor
  // depends on it staying active.
  if (engine::GameObject* pool = GameNode::m_PoolParent()) o->transform()->SetParent(pool->transform(), true);
  o->transform()->SetPositionAndRotation(pos, rota);
  return o;
}
