// The falling bombs and their shards, the turret and its beams, the
// coloured spinning shots and the bomb-dodging trial's beam.
#include "attacks/bullets/Bullet1310_3038.h"

#include <string>

#include "attacks/bullets/ReboundBonus.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "framework/driver/Updater.h"
#include "framework/links/GameLogic.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/scene/GameTools.h"
#include "framework/util/MathZek.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteAsset.h"
#include "tables/Weapon_weapon.h"
#include "weapons/BeamMeasure.h"
#include "weapons/BulletBombDodge_effect.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/BulletRedLineCtrl.h"
#include "weapons/BulletWorld.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// Takes degrees, as bulletAngle holds them. The sine goes to x, so yaw 0 points along +z and yaw
// 90 along +x.
Vector3 Bullet1310Heading(float yaw) { return {Zek::Util::MathZek::Sin(yaw), 0, Zek::Util::MathZek::Cos(yaw)}; }

// The new turn is multiplied on the right, so it is about the object's own Y axis. The amount is
// per call: callers that run it once an update spin by update count, not by time.
void Bullet1310TurnAboutY(engine::Transform* t, float degrees) {
  if (t == nullptr) return;
  t->SetRotation(t->rotation() * Quaternion::Yaw(degrees));
}

// Spreads the shards evenly from world yaw 0, whatever way the bomb faces: six leave at 0, 60,
// 120, 180, 240 and 300 degrees, four at every 90. The count test also keeps the division below
// from meeting zero.
void Bullet1310Shards(BulletBase& bomb, int32_t count) {
  EntityBase* shooter = bomb.GetEntity();
  if (shooter == nullptr || count <= 0) return;
  const Vector3 p = bomb.mTransform->position();
  const float step = 360.0f / static_cast<float>(count);
  for (int32_t i = 0; i < count; ++i)
    BulletPools::Bullet().CreateBullet(shooter, Bullet1313::kShardId, p, step * static_cast<float>(i));
}

}  // namespace

// ---- Colouring -------------------------------------------------------------------------

void BulletColour::Set(BulletBase& bullet, std::string_view name) {
  engine::Transform* model = bullet.mBulletModel != nullptr ? bullet.mBulletModel : bullet.mTransform;
  engine::Transform* node = model != nullptr ? model->Find("bullet") : nullptr;
  const std::string path = std::string(kTexturePath) + std::string(name);
  auto asset = ResourceManager1::Load<engine::SpriteAsset>(path);
  if (!asset || !asset->sprite() || !asset->sprite()->texture) {
    engine::Log::Error("setBulletColor texture is null: " + path);
    return;
  }
  // A missing node gives a null renderer and so a null material, so one test further down covers
  // all three cases. Both failure exits come before the first texture is set, which keeps the
  // model from ending up half coloured.
  engine::Renderer* renderer =
      node != nullptr ? node->gameObject()->GetComponentInChildren<engine::Renderer>() : nullptr;
  std::shared_ptr<engine::Material> material = renderer != nullptr ? renderer->material() : nullptr;
  if (material == nullptr) {
    engine::Log::Error("setBulletColor mMaterial is null: " + path);
    return;
  }
  material->SetMainTexture(asset->sprite()->texture);
  material->SetTexture("_EmissionMap", asset->sprite()->texture);
}

// ---- Shards and the short straight shot ------------------------------------------------

void Bullet1310::OnInit() {
  startTime = Zek::Util::Updater::AliveTime();
  needRun = true;
  BulletBase::OnInit();
}

void Bullet1310::OnUpdate() {
  // The turn is a fixed amount for each update and takes no account of delta time: ten updates
  // bend the path by 8 degrees. UpdateMoveDirection has to follow the change of bulletAngle, so
  // that the base update below moves along the new heading. A subclass that returns 0 skips both.
  if (const float turn = TurnPerStep(); turn != 0) {
    bulletAngle += turn;
    UpdateMoveDirection();
  }
  // Clearing needRun first makes the time limit fire once per use, and the return keeps the base
  // update from running on a bullet that has just been ended.
  if (needRun && Zek::Util::Updater::AliveTime() - startTime > runTime) {
    needRun = false;
    overDistance();
    return;
  }
  BulletBase::OnUpdate();
}

// ---- Spinning shots --------------------------------------------------------------------

void Bullet1311::OnInit() {
  BulletBase::OnInit();
  engine::Transform* model = mBulletModel != nullptr ? mBulletModel : mTransform;
  mMesh = model != nullptr ? model->Find("bullet") : nullptr;
  BulletColour::Set(*this, "5015_blue");
}

void Bullet1311::OnUpdate() {
  BulletBase::OnUpdate();
  // The base update can end the bullet, so bInit is tested after it and the model turns only while
  // the bullet is still in use.
  if (bInit) Bullet1310TurnAboutY(mMesh, 10);
}

void Bullet1314::OnInit() {
  Bullet1311::OnInit();
  bFlyRotate = false;
}

void Bullet1314::OnSetBulletAttribute() {
  ReboundBonus::Add(mBulletTransmit, 3, mReboundWallCount, mReboundWallMaxCount);
}

// ---- Falling bombs ---------------------------------------------------------------------

void BulletFallingBomb::SetTarget(EntityBase* entity, int32_t) {
  // The caller's size is ignored in favour of the subclass's SearchSize. The base call comes
  // before DropPoint, whose default answer is TargetPosition.
  BulletBase::SetTarget(entity, SearchSize());
  const Vector3 p = DropPoint();
  mTransform->SetPosition(Vector3(p.x, kDropHeight, p.z));
  // A bomb that may hit on its way down starts with its box off; FallStep switches it on near the
  // ground. Bombs that cannot hit in flight are left alone in both places.
  if (!bFlyCantHit()) BoxEnable(false);
}

void BulletFallingBomb::OnInit() {
  BulletBase::OnInit();
  // Worked out afresh for each use, because the subclasses multiply dropSpeed as the bomb falls.
  // With mSpeed 10, mine 1312 starts at 13 and the other bombs at 12.
  dropSpeed = mSpeed + DropSpeedBonus();
  startTime = Zek::Util::Updater::AliveTime();
  needRun = false;
  isGround = false;
  isDead = false;
}

// Does all the vertical movement, since the falling subclasses do not call the base update. While
// movement is off or a wall rebound is running it moves nothing and returns false. From height
// 0.5, a drop of 0.6 gives -0.1, which counts as landed and is set to the rest height 0.1.
bool BulletFallingBomb::FallStep(bool countDistance) {
  if (!bbMoveEnable || bExcuteReboundWall) return false;
  const float drop = dropSpeed * Zek::Util::Updater::delta();
  Vector3 p = mTransform->position();
  p.y -= drop;
  if (countDistance) CurrentDistance += drop;
  const bool down = p.y <= kGroundHeight;
  if (down) p.y = kRestHeight;
  mTransform->SetPosition(p);
  // Tested after the height is clamped, so a bomb that goes from above 2 to the ground in one long
  // step still gets its box. The bBoxEnable test avoids switching it on again each step.
  if (!bFlyCantHit() && !bBoxEnable && p.y <= kReachHeight) BoxEnable(true);
  return down;
}

void Bullet1312::OnInit() {
  BulletFallingBomb::OnInit();
  bFlyRotate = false;
}

void Bullet1312::OnUpdate() {
  if (!isGround) {
    if (FallStep(false)) {
      isGround = true;
      startTime = Zek::Util::Updater::AliveTime();
      needRun = true;
      // The turret is created before overDistance, while this bullet still has its own shooter and
      // position. isGround is already set by then, so a later update cannot drop a second turret.
      // Without a shooter there is no turret, but the mine still ends.
      if (EntityBase* shooter = GetEntity())
        BulletPools::Bullet().CreateBullet(shooter, kTurretId, mTransform->position(),
                                           Zek::link::GameLogic::Random(0.0f, 360.0f));
      overDistance();
      // overDistance may have taken the bullet out of use; the turn at the end must not touch it
      // then.
      if (!bInit) return;
    }
    dropSpeed *= kDropGrowth;
  }
  Bullet1310TurnAboutY(mTransform, ownRota);
}

void Bullet1313::OnUpdate() {
  if (!isGround) {
    if (FallStep(true)) {
      BulletWorld::PlayDead(kLandSound, mTransform->position());
      isGround = true;
      // The clock restarts at touchdown, so runTime measures the rest on the ground and not the
      // fall. When it runs out, overDistance ends the bomb and OnDeInit releases the shards.
      startTime = Zek::Util::Updater::AliveTime();
      needRun = true;
      GameLogic::PlayEffect(kLandEffect, mTransform->position() + Vector3(0, 0.5f, 0));
    }
    dropSpeed *= kDropGrowth;
    return;
  }
  if (needRun && Zek::Util::Updater::AliveTime() - startTime > runTime) {
    needRun = false;
    overDistance();
  }
}

// The shards come before the base teardown, because they need the bomb's shooter and position.
// They depend on the teardown and not on landing, so a bomb ended in mid-air bursts as well.
void Bullet1313::OnDeInit() {
  Bullet1310Shards(*this, ShardCount());
  BulletFallingBomb::OnDeInit();
}

void Bullet3038::OnInit() {
  Bullet1313::OnInit();
  BulletColour::Set(*this, "5015_red");
}

// The centre is the hero, not the entity the bomb was aimed at. Without a hero or a running game
// it falls on TargetPosition like the other bombs.
Vector3 Bullet3038::DropPoint() {
  EntityBase* hero = BulletWorld::Hero();
  ReleaseManager* run = GameLogic::Release();
  if (hero == nullptr || run == nullptr) return TargetPosition;
  return run->MapCreatorCtrl().GetRandomPositionInsideRoom(hero->position(), kHeroRadius, 0, true);
}

// A missing shooter gives 4 here, but Bullet1310Shards then creates none.
int32_t Bullet3038::ShardCount() const {
  EntityBase* shooter = GetEntity();
  return shooter != nullptr && shooter->IsElite() ? 6 : 4;
}

// ---- Turret ----------------------------------------------------------------------------

void Bullet1315::OnSetBulletAttribute() {
  ReboundBonus::Add(mBulletTransmit, 2, mReboundWallCount, mReboundWallMaxCount);
  UpdateLineYaws();
}

void Bullet1315::OnInit() {
  BulletBase::OnInit();
  startTime = Zek::Util::Updater::AliveTime();
  needRun = true;
  isInAttack = false;
  BulletList.clear();
  CreateRedLines();
  ShowRedLines(false);
  BulletColour::Set(*this, "5015_yellow");
}

// Appends to RedLineList, so the list must be empty on entry; OnDeInit sees to that. Line k gets
// world yaw 90 * k, the same yaw as beam k in Salvo. If an effect cannot be had, the turret goes
// on with the lines it has so far.
void Bullet1315::CreateRedLines() {
  for (int k = 0; k < 4; ++k) {
    engine::GameObject* o = GameLogic::EffectGet("Game/Bullet/Bullet1007_RedLine");
    if (o == nullptr) break;
    GameTools::SetParentNormal(o->transform(), mTransform);
    o->transform()->SetLocalPosition(Vector3(0, kLineHeight, 0));
    if (auto* line = o->GetComponent<BulletRedLineCtrl>()) line->SetLine(true, kLineLength);
    o->transform()->SetRotation(Quaternion::Yaw(90.0f * static_cast<float>(k)));
    RedLineList.emplace_back(o);
  }
}

void Bullet1315::ShowRedLines(bool show) {
  for (auto& ref : RedLineList)
    if (engine::GameObject* o = ref.Get()) o->SetActive(show);
  isShowRedLine = show;
}

// The lines are children of the turret and turn with it. Setting their world rotation again after
// each spin keeps them on the axes where the beams will go.
void Bullet1315::UpdateLineYaws() {
  for (std::size_t i = 0; i < RedLineList.size(); ++i)
    if (engine::GameObject* o = RedLineList[i].Get())
      o->transform()->SetRotation(Quaternion::Yaw(90.0f * static_cast<float>(i)));
}

// A list that is not empty marks a salvo already fired; OnUpdate clears it before the next cycle.
// The yaws are fixed to the world, so the turret's own spin does not affect them.
void Bullet1315::Salvo() {
  if (!BulletList.empty()) return;
  EntityBase* shooter = GetEntity();
  if (shooter == nullptr) return;
  for (int k = 0; k < 4; ++k)
    if (BulletBase* beam =
            BulletPools::Bullet().CreateBullet(shooter, kBeamId, mTransform->position(), 90.0f * static_cast<float>(k)))
      BulletList.emplace_back(beam);
}

// With runTime 1.2 the lines show from 0.7 s, the beams fire just after 1.2 s, and the cycle
// starts over just after 2.2 s. An update that jumps over the whole warning span fires without
// showing the lines.
void Bullet1315::OnUpdate() {
  const float t = Zek::Util::Updater::AliveTime() - startTime;
  if (!isInAttack) {
    if (t >= runTime - kWarnAhead && t < runTime && !isShowRedLine) ShowRedLines(true);
    if (t > runTime) {
      ShowRedLines(false);
      Salvo();
      isInAttack = true;
    }
  } else if (t > runTime + 1) {
    BulletList.clear();
    startTime = Zek::Util::Updater::AliveTime();
    isInAttack = false;
  }
  BulletBase::OnUpdate();
  if (!bInit) return;
  Bullet1310TurnAboutY(mTransform, 5);
  UpdateLineYaws();
}

void Bullet1315::OnDeInit() {
  BulletBase::OnDeInit();
  // The lines go back to the effect cache and the list is emptied, because the next OnInit adds
  // four new ones. Leftover entries would shift the index from which the yaws are worked out.
  for (auto& ref : RedLineList)
    if (engine::GameObject* o = ref.Get()) GameLogic::EffectCache(o);
  RedLineList.clear();
  isShowRedLine = false;
  BulletList.clear();
}

// ---- Turret beam -----------------------------------------------------------------------

void Bullet1318::OnInit() {
  BulletBase::OnInit();
  engine::Transform* model = mBulletModel != nullptr ? mBulletModel : mTransform;
  mStart = model->Find("Start");
  mEnd = model->Find("FireBeamEnd");
  lines.clear();
  startwidthArray.fill(0);
  if (engine::Transform* holder = model->Find("Line")) {
    // The model carries at most kMaxLines renderers; any more stay as drawn.
    for (engine::LineRenderer* r : holder->gameObject()->GetComponentsInChildren<engine::LineRenderer>(true)) {
      if (lines.size() == kMaxLines) break;
      // The width is stored at the index the renderer is about to take, so startwidthArray[i]
      // belongs to lines[i]. The limit above keeps that index inside the array.
      startwidthArray[lines.size()] = r->widthMultiplier;
      lines.push_back(r);
    }
    if (!lines.empty()) startwidth = startwidthArray[0];
  }
  // The mask must be set, and the ends and lines gathered, before CheckBulletLength, which uses
  // them all.
  layerMask = BeamMeasure::WallMask(m_Data);
  CheckBulletLength();
  StartOpening();
}

// The ray only answers whether something is in the way; the distance to it is not used. A hit at
// 12 and a hit at 80 both give a beam of 30. The ray runs at the bullet's own height, while the
// lines and the end node are raised by 0.4.
float Bullet1318::CheckBulletLength() {
  const Vector3 p = mTransform->position();
  const Vector3 dir = Bullet1310Heading(bulletAngle);
  const bool blocked = !engine::Physics::RaycastAll(p, dir, kRayLength, layerMask).empty();
  length_ = blocked ? kBlockedLength : kRayLength;
  const Vector3 lifted = p + Vector3(0, kLift, 0);
  const Vector3 end = lifted + dir * length_;
  if (mStart != nullptr) mStart->SetPosition(p);
  if (mEnd != nullptr) mEnd->SetPosition(end);
  for (engine::LineRenderer* line : lines) {
    line->SetPositionCount(2);
    line->SetPosition(0, lifted);
    line->SetPosition(1, end);
  }
  BeamMeasure::StretchBox(*this, length_);
  return length_;
}

void Bullet1318::SetLineWidths(float share) {
  // Scales from the stored width and not the current one, so repeated calls do not build up: a
  // line of 0.8 is 0.4 at share 0.5 and 0.8 again at share 1.
  for (std::size_t i = 0; i < lines.size(); ++i) lines[i]->widthMultiplier = startwidthArray[i] * share;
}

// ---- Bomb-dodging beam -----------------------------------------------------------------

void Bullet3035::OnInit() {
  BulletBase::OnInit();
  engine::Transform* model = mBulletModel != nullptr ? mBulletModel : mTransform;
  effect = model->Find("effect");
  effectctrl = model->gameObject()->GetComponentInChildren<BulletBombDodge_effect>(true);
  layerMask = BeamMeasure::WallMask(m_Data);
  CheckBulletLength();
}

float Bullet3035::CheckBulletLength() {
  // Without weapon data the beam is treated as one that does not pass through walls.
  const bool stones = m_Data == nullptr || !m_Data->bThroughWall();
  const float d = BeamMeasure::DistanceToWall(mTransform->position(), Bullet1310Heading(bulletAngle), kRayLength,
                                              layerMask, stones);
  length_ = d;
  // The effect's length is counted in units of 13, so a distance of 26 gives scale 2. It is
  // switched on only after scaling, so it does not show at its previous length; OnDeInit switches
  // it off again.
  if (effect != nullptr) effect->SetLocalScale(Vector3(d / kEffectUnit, 1, 1));
  if (effectctrl != nullptr) effectctrl->SetScale(d / kEffectUnit);
  BeamMeasure::StretchBox(*this, d);
  if (effect != nullptr) effect->gameObject()->SetActive(true);
  return d;
}

void Bullet3035::OnDeInit() {
  BulletBase::OnDeInit();
  if (effect != nullptr) effect->gameObject()->SetActive(false);
}

namespace {
// The constant exists for its initialiser: the registrations run once, during static
// initialisation. Field ties a member to a name, so the string and the member pointer must be kept
// in step.
const bool kBullet1310_3038Registered = [] {
  RegisterBulletType<Bullet1310>("Bullet1310").Field("runTime", &Bullet1310::runTime);
  RegisterBulletType<Bullet1311>("Bullet1311");
  RegisterBulletType<Bullet1312>("Bullet1312").Field("ownRota", &Bullet1312::ownRota);
  RegisterBulletType<Bullet1313>("Bullet1313");
  RegisterBulletType<Bullet1314>("Bullet1314");
  RegisterBulletType<Bullet1315>("Bullet1315").Field("runTime", &Bullet1315::runTime);
  RegisterBulletType<Bullet1316>("Bullet1316").Field("runTime", &Bullet1316::runTime);
  RegisterBulletType<Bullet1318>("Bullet1318").Field("line_update_time", &Bullet1318::line_update_time);
  RegisterBulletType<Bullet3035>("Bullet3035");
  RegisterBulletType<Bullet3038>("Bullet3038");
  return true;
}();
}  // namespace
