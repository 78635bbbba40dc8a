// Bullets 5301 to 5303.
#include "attacks/bullets/Bullet5301_5303.h"

#include <algorithm>
#include <cstdlib>

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "framework/data/SoundManager.h"
#include "maps/MapCreator.h"
#include "platform/core/Callback.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using engine::Vector3;
using engine::WaitForSeconds;

// Faces the direction held after the base move, with moveY as the z part. A zero direction has no
// facing, so the old one is kept.
void Bullet5302::OnMove(float dis) {
  BulletBase::OnMove(dis);
  const Vector3 dir(moveX, 0, moveY);
  if (dir.SqrMagnitude() > 0) transform()->SetForward(dir);
}

void Bullet5303::OnInit() {
  BulletBase::OnInit();
  sliceDict.clear();
  initPos = transform()->position();
  sliceDict = MakeRings(maxSkillMapLength);
  // Must come before subscribed_ is overwritten below, or the earlier shooter would keep its
  // callback.
  Unsubscribe();
  if (EntityBase* shooter = m_Entity.Get()) {
    // Unsubscribe builds the same callback to remove it, so the cast and the method have to match
    // in both places.
    shooter->OnWillDead.AddUnique(engine::Callback<void()>(static_cast<BulletBase*>(this), &BulletBase::BulletDestroy));
    subscribed_ = shooter;
  }
  StartRoutine(Waves());
}

// A length of 35 halves to 17.5 and is cut to 17, giving 35 x 35 cells in rings 0 to 34. Ring L
// has 4L cells from 1 to 17; beyond that the square cuts off its points.
Bullet5303::Rings Bullet5303::MakeRings(float length) {
  Rings rings;
  const int e = static_cast<int>(length * 0.5f);
  for (int i = -e; i <= e; ++i) {
    for (int j = -e; j <= e; ++j) {
      auto& ring = rings[std::abs(i) + std::abs(j)];
      const std::pair<int, int> cell(i, j);
      if (std::find(ring.begin(), ring.end(), cell) == ring.end()) ring.push_back(cell);
    }
  }
  return rings;
}

// Ring 1 at spacing 1 around (5, 0, 5) gives (4, 0, 5), (5, 0, 4), (5, 0, 6) and (6, 0, 5).
std::vector<Vector3> Bullet5303::Points(const Rings& rings, int L, Vector3 start, float spacing) {
  std::vector<Vector3> out;
  auto it = rings.find(L);
  if (it == rings.end()) return out;
  for (const auto& [i, j] : it->second)
    out.push_back(start + Vector3(static_cast<float>(i) * spacing, 0, static_cast<float>(j) * spacing));
  return out;
}

std::vector<Vector3> Bullet5303::RingPoints(int L) const { return Points(sliceDict, L, initPos, waveEdge); }

void Bullet5303::CreateInsideRoom(EntityBase* shooter, int32_t id, const std::vector<Vector3>& points) {
  ReleaseManager* release = GameLogic::Release();
  if (release == nullptr) return;
  MapCreator& map = release->MapCreatorCtrl();
  // Points whose map cell is not valid are skipped, so rings near a wall come out incomplete.
  for (const Vector3& p : points)
    if (map.IsValid(map.GetReverseRoomXYWithOutside(p))) BulletPools::Bullet().CreateBullet(shooter, id, p, 0);
}

void Bullet5303::DropRing(int L) { CreateInsideRoom(m_Entity.Get(), 5306, RingPoints(L)); }

engine::Routine Bullet5303::Waves() {
  co_await WaitForSeconds(1.5f);
  // With maxWaveLength 12, L runs from 1 to 10 and the last pair is rings 10 and 12. Rings 3 to 10
  // fall twice, first as the outer ring and two waves later as the inner one.
  for (int L = 1; L < maxWaveLength - 1; ++L) {
    DropRing(L);
    DropRing(L + 2);
    // Runs as its own routine so that its delay does not hold up the wave rhythm.
    StartRoutine(FallSound());
    co_await WaitForSeconds(waveFrequency);
  }
  // The spawner has done its work once the last wave has fallen.
  co_await WaitForSeconds(fallDelayTime);
  // With the default values this comes 6.7 s after Init: 1.5, ten waves of 0.5, then 0.2.
  BulletDestroy();
}

engine::Routine Bullet5303::FallSound() {
  co_await WaitForSeconds(fallDelayTime);
  // One sound per wave, played at the centre and not at each rock.
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayBulletCreate(soundIdFall, initPos);
}

// Only the shooter of this use hears its death: a pooled spawner reused for
// another shooter leaves the first one's event.
void Bullet5303::Unsubscribe() {
  if (EntityBase* e = subscribed_.Get())
    e->OnWillDead.Remove(engine::Callback<void()>(static_cast<BulletBase*>(this), &BulletBase::BulletDestroy));
  // Cleared so that a second call does nothing; both OnInit and OnDeInit call this.
  subscribed_ = nullptr;
}

void Bullet5303::OnDeInit() {
  Unsubscribe();
  BulletBase::OnDeInit();
}

namespace {
const bool kBullet5301_5303Registered = [] {
  RegisterBulletType<Bullet5301>("Bullet5301");
  RegisterBulletType<Bullet5302>("Bullet5302");
  RegisterBulletType<Bullet5303>("Bullet5303")
      .Field("maxSkillMapLength", &Bullet5303::maxSkillMapLength)
      .Field("maxWaveLength", &Bullet5303::maxWaveLength)
      .Field("waveEdge", &Bullet5303::waveEdge)
      .Field("waveFrequency", &Bullet5303::waveFrequency)
      .Field("fallDelayTime", &Bullet5303::fallDelayTime)
      .Field("soundIdFall", &Bullet5303::soundIdFall);
  return true;
}();
}  // namespace
