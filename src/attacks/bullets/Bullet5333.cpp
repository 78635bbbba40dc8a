// Bullet 5333.
#include "attacks/bullets/Bullet5333.h"

#include "ai/AIProperties.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "framework/links/GameLogic.h"
#include "platform/core/GameObject.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletHelper.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using AIProperties::Comps::AIProperty5008;
using engine::Vector3;
using engine::WaitForSeconds;

// Runs a two-pass grid attack from one coroutine. Init reads the boss's tuning and picks the first
// row of the open lane, which then stays fixed, so both passes skip the same rows. The first pass
// stores its warning objects in fxCache and the second creates the bullets. ClearTip empties that
// cache when the routine finishes or the bullet is deinitialized, whichever comes first.
void Bullet5333::OnInit() {
  BulletBase::OnInit();
  fxCache.clear();
  EntityBase* boss = m_Entity.Get();
  property5008 = boss != nullptr ? boss->gameObject()->GetComponent<AIProperty5008>() : nullptr;
  startI = 0;
  if (property5008 != nullptr) {
    // With 10 rows and a lane of 3, span is 7, and even a start at 7 fits, covering rows 7 to 9. A
    // lane as wide as the grid starts at 0 and leaves nothing to strike.
    const int span = property5008->maxZCount - property5008->intersticeCount;
    startI = span > 0 ? Zek::link::GameLogic::Random(0, span) : 0;
  }
  StartRoutine(Attack());
}

bool Bullet5333::InLane(int j) const {
  return property5008 != nullptr && j >= startI && j < startI + property5008->intersticeCount;
}

Vector3 Bullet5333::Cell(int i, int j) const {
  EntityBase* boss = m_Entity.Get();
  const Vector3 b = boss != nullptr ? boss->position() : Vector3();
  // Callers must have checked property5008, as Attack does before its loops.
  const AIProperty5008& p = *property5008;
  // Columns step toward negative x. With gapZ 2, four rows and no offset, the rows lie at +4, +2,
  // 0 and -2 from the boss in z.
  return {b.x - p.gapX * static_cast<float>(i) + p.xOffset, b.y,
          b.z - p.gapZ * static_cast<float>(j) + p.zOffset + p.gapZ * static_cast<float>(p.maxZCount) * 0.5f};
}

engine::Routine Bullet5333::Attack() {
  if (property5008 == nullptr || m_Entity.Get() == nullptr) {
    ClearTip();
    co_return;
  }
  const AIProperty5008& p = *property5008;
  for (int i = 0; i < p.maxXCount; ++i) {
    for (int j = 0; j < p.maxZCount; ++j) {
      if (InLane(j)) continue;
      if (engine::GameObject* tip =
              BulletHelper::CreateTipRedQuad(m_Entity.Get(), Cell(i, j), p.tiplong, p.tipWidth, 0, 999))
        fxCache.push_back(tip);
    }
    co_await WaitForSeconds(p.waveFrequency);
  }
  for (int i = 0; i < p.maxXCount; ++i) {
    // The shooter can vanish during a wait. Breaking out, rather than returning, still reaches
    // ClearTip.
    if (m_Entity.Get() == nullptr) break;
    for (int j = 0; j < p.maxZCount; ++j)
      if (!InLane(j)) BulletPools::Bullet().CreateBullet(m_Entity.Get(), p.skillOneIdBullet, Cell(i, j), 0);
    co_await WaitForSeconds(p.waveFrequency);
  }
  ClearTip();
}

void Bullet5333::ClearTip() {
  // Skips warnings that no longer exist. Emptying the list makes a second call harmless.
  for (auto& o : fxCache)
    if (engine::GameObject* g = o.Get()) GameLogic::EffectCache(g);
  fxCache.clear();
}

// Warnings never outlive the grid shot that laid them.
void Bullet5333::OnDeInit() {
  ClearTip();
  BulletBase::OnDeInit();
}

namespace {
const bool kBullet5333Registered = [] {
  RegisterBulletType<Bullet5333>("Bullet5333");
  return true;
}();
}  // namespace
