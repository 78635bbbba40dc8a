// The opening and closing of the beam bullets.
#include "attacks/bullets/BulletBeam.h"

#include <algorithm>

#include "framework/driver/Updater.h"
#include "platform/tween/Sequence.h"
#include "tables/Weapon_weapon.h"

// Widens a beam's lines from nothing to full at its start and narrows them again near its end,
// with the one clock starttime serving both. StartOpening queues the callback that sets bNearEnd
// and rewinds the clock, and OnUpdate steps the widths.
void BulletBeam::StartOpening() {
  starttime = 0;
  bNearEnd = false;
  UpdateLineWidth();
  mPool.Clear();
  engine::SequencePtr seq = mPool.Get();
  // AliveTime is in milliseconds: 3000 with a line_update_time of 0.2 waits 2.8 s.
  seq->AppendInterval(static_cast<float>(m_Data->AliveTime) / 1000.0f - line_update_time);
  seq->AppendCallback([this] {
    bNearEnd = true;
    starttime = 0;
  });
}

void BulletBeam::UpdateLineWidth() {
  if (starttime >= line_update_time + 0.1f && !bNearEnd) return;
  starttime = std::clamp(starttime + Zek::Util::Updater::delta(), 0.0f, line_update_time);
  const float ratio = starttime / line_update_time;
  SetLineWidths(bNearEnd ? 1 - ratio : ratio);
}

void BulletBeam::OnUpdate() {
  BulletBase::OnUpdate();
  if (bInit) UpdateLineWidth();
}

void BulletBeam::OnOverDistance() { SetLineWidths(1); }

void BulletBeam::OnDeInit() {
  BulletBase::OnDeInit();
  // The queued callback captures this, so it must not outlast the bullet's life.
  mPool.Clear();
}
