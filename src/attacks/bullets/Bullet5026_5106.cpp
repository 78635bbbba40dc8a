// Bullets of ids 5039 to 5106 that leave or spawn bullets, and the tentacle.
#include "attacks/bullets/Bullet5026_5106.h"

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "framework/driver/Updater.h"
#include "framework/scene/GameTools.h"
#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "tables/Weapon_weapon.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using engine::Quaternion;
using engine::Vector3;
using Zek::Util::Updater;

namespace {

std::unique_ptr<ConditionTime> Timer5039(float seconds) {
  auto c = ConditionBase::Create<ConditionTime>();
  c->time = seconds;
  return c;
}

// Spawns on behalf of the same shooter as the bullet it comes from. Callers that use the result
// check it for null.
BulletBase* Pooled(BulletBase& from, int32_t id, Vector3 at, float heading) {
  return BulletPools::Bullet().CreateBullet(from.m_Entity.Get(), id, at, heading);
}

}  // namespace

void Bullet5040::OnDeInit() {
  const Vector3 p = mTransform->position();
  // Spawned before the base OnDeInit, while position and shooter still belong to this use. Height
  // is forced to 0 wherever the bullet ended.
  Pooled(*this, 5065, Vector3(p.x, 0, p.z), 0);
  BulletBase::OnDeInit();
}

// Does not advance CurrentDistance, so within this method height alone ends the fall. A last step
// below 0 does no harm to the patch, which is placed at height 0.
void Bullet5039::OnUpdate() {
  const Vector3 p = mTransform->position();
  const float y = p.y - FrameDistance();
  mTransform->SetPosition(Vector3(p.x, y, p.z));
  if (y <= 0) overDistance();
}

void Bullet5050::OnOverDistance() {
  const Vector3 p = mTransform->position();
  // Headings 45, 135, 225 and 315, whatever way the bullet itself was flying.
  for (int i = 0; i < 4; ++i) Pooled(*this, 5051, Vector3(p.x, 1, p.z), 45.0f + 90.0f * static_cast<float>(i));
}

// Draws a new angle for each ring and leaves it in the caller's field. With heading 30 and angle
// 100 the four shots go out at 130, 220, 310 and 400, which is 40.
void Bullet5062::ShedRing(BulletBase& b, float& angle) {
  angle = GameLogic::Random(0.0f, 360.0f);
  const Vector3 p = b.mTransform->position();
  const float heading = b.bulletAngle;
  for (int k = 0; k < 4; ++k) Pooled(b, 5063, p, heading + angle + 90.0f * static_cast<float>(k));
}

void Bullet5062::OnInit() {
  BulletBase::OnInit();
  createdis = perdis;
}

void Bullet5062::UpdateProcess() {
  BulletBase::UpdateProcess();
  if (!bInit || CurrentDistance <= createdis) return;
  ShedRing(*this, angle);
  // Stepping the threshold by perdis, not from the current distance, keeps the marks at 3.5, 7,
  // 10.5 and so on. A frame that passes two marks sheds one ring now and the other on the next
  // update.
  createdis += perdis;
}

void Bullet5064::OnInit() {
  BulletBase::OnInit();
  bStartCreate = false;
  engine::SequencePtr seq = mSeqPool.Get();
  seq->Append(engine::Tweens::MoveY(mTransform, 0.8f, 1.0f));
  seq->AppendCallback([this] {
    bStartCreate = true;
    const float r = GameLogic::Random(0.0f, 0.5f);
    // Both clocks share one random head start. With r = 0.4 the first ring comes 0.85 s after the
    // rise and the end after 3.5 s; rings fall due at 1.25, 2.5 and 3.75 on the clock, before
    // alltime at 3.9.
    starttime = updatetime = Updater::AliveTime() - r;
  });
}

void Bullet5064::UpdateProcess() {
  // Returns ahead of the base call, so the base processing is held back too until the rise is
  // over.
  if (!bStartCreate) return;
  BulletBase::UpdateProcess();
  if (!bInit) return;
  const float now = Updater::AliveTime();
  if (now - updatetime > time) {
    updatetime += time;
    Bullet5062::ShedRing(*this, angle);
  }
  if (now - starttime > alltime) overDistance();
}

void Bullet5091::ShowLines(bool show) {
  if (lines != nullptr) lines->gameObject()->SetActive(show);
}

void Bullet5091::OnInit() {
  // The flag, not the pointer, records the search, so a model without this child is searched only
  // once.
  if (!linesLooked_) {
    linesLooked_ = true;
    lines = mTransform->Find("lines");
  }
  if (lines != nullptr) lines->SetRotation(Quaternion::Identity());
  bFlyRotate = false;
  BulletBase::OnInit();
  createdis = perdis;
  ReturnChildren();
  bCreateRedLine = false;
  ShowLines(false);
}

void Bullet5091::UpdateProcess() {
  BulletBase::UpdateProcess();
  if (!bInit) return;
  // With perdis 7 the lines show from 3.5 to 7 flown, then from 10.5 to 14. The flag keeps them
  // from being switched on again every frame.
  if (CurrentDistance > createdis - 3.5f && !bCreateRedLine) {
    ShowLines(true);
    bCreateRedLine = true;
  }
  if (CurrentDistance > createdis) {
    CreateChildren();
    createdis += perdis;
    bCreateRedLine = false;
    ShowLines(false);
  }
}

void Bullet5091::CreateChildren() {
  for (int k = 0; k < 4; ++k) {
    BulletBase* child = Pooled(*this, 5092, Vector3(), 0);
    if (child == nullptr) continue;
    GameTools::SetParentNormal(child->transform(), mTransform);
    // Set after parenting and as a world rotation, so the children face 0, 90, 180 and 270
    // whatever the carrier's heading.
    child->transform()->SetRotation(Quaternion::Euler(0, 90.0f * static_cast<float>(k), 0));
    bullets.emplace_back(child);
  }
}

void Bullet5091::ReturnChildren() {
  // The list is emptied before any child is ended, so a call that comes back here meanwhile finds
  // nothing to end twice. Children that are gone or already returned to their pool are skipped.
  std::vector<engine::Ref<BulletBase>> children = std::move(bullets);
  bullets.clear();
  for (const engine::Ref<BulletBase>& r : children) {
    BulletBase* child = r.Get();
    if (child == nullptr || !child->GetInit()) continue;
    child->DeInit();
  }
}

void Bullet5091::OnDeInit() {
  // Children go first, while the carrier they are parented to is still in use.
  ReturnChildren();
  BulletBase::OnDeInit();
}

void Bullet5106::OnInit() {
  BulletBase::OnInit();
  BoxEnable(false);
  // DelayTimeEnable is in milliseconds: 100 opens the box at 0.1 s, and the second timer closes it
  // at 0.2 s.
  mCondition1 = Timer5039(static_cast<float>(DelayTimeEnable) / 1000.0f);
  mCondition2 = Timer5039(static_cast<float>(DelayTimeEnable + 100) / 1000.0f);
}

void Bullet5106::OnUpdate() {
  if (mCondition1 && mCondition1->IsEnd()) {
    BoxEnable(true);
    // Dropping the timer makes this step happen once per Init.
    mCondition1.reset();
    const float r = GameLogic::Random(0.0f, 360.0f);
    const Vector3 p = mTransform->position();
    for (int k = 0; k < 3; ++k) Pooled(*this, 5107, Vector3(p.x, 0.5f, p.z), r + 120.0f * static_cast<float>(k));
  }
  if (mCondition2 && mCondition2->IsEnd()) {
    BoxEnable(false);
    mCondition2.reset();
  }
}

namespace GameAI::AIBullets {

void BulletTentacle5026::OnInit() {
  BulletBase::OnInit();
  EntityBase* shooter = m_Entity.Get();
  EntityBase* target = shooter != nullptr ? shooter->m_HatredTarget() : nullptr;
  // Without a target no routine starts, so this use fires nothing.
  if (target == nullptr) return;
  // Direction and firing point are fixed here; a target that moves during the delay is not
  // followed.
  bulletDir = (target->position() - mTransform->position()).Normalized();
  bullet02Position = mTransform->position() + bulletDir * 2.5f;
  StartRoutine(DelayAttack());
}

engine::Routine BulletTentacle5026::DelayAttack() {
  co_await engine::WaitForSeconds(delayAttack);
  Pooled(*this, 5415, bullet02Position, Zek::Util::Utils::getAngle(bulletDir.x, bulletDir.z));
}

}  // namespace GameAI::AIBullets

namespace {
const bool kBullet5039_5106Registered = [] {
  RegisterBulletType<Bullet5039>("Bullet5039");
  RegisterBulletType<Bullet5040>("Bullet5040");
  RegisterBulletType<Bullet5050>("Bullet5050");
  RegisterBulletType<Bullet5062>("Bullet5062");
  RegisterBulletType<Bullet5064>("Bullet5064");
  RegisterBulletType<Bullet5091>("Bullet5091");
  RegisterBulletType<Bullet5106>("Bullet5106");
  RegisterBulletType<GameAI::AIBullets::BulletTentacle5026>("BulletTentacle5026")
      .Field("delayAttack", &GameAI::AIBullets::BulletTentacle5026::delayAttack);
  return true;
}();
}  // namespace
