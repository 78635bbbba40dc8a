// The start zoom of the battle camera: a linear size change on the battle
// clock, registered with the driver while it runs.
#include "maps/CameraStartCtrl.h"

#include <string>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "framework/driver/Updater.h"
#include "framework/util/Utils.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"

namespace {
using Updater = Zek::Util::Updater;
}

CameraStartCtrl::~CameraStartCtrl() { DeInit(); }

// Also picks the zoom's sizes. Begin and OnUpdate only read them, so this has to come before
// Begin.
void CameraStartCtrl::SetCamera(engine::Camera* c) {
  camera = c;
  GameLogic::InitScreenMetrics();
  // The casts keep the division fractional. A 720 by 1280 design on a 720 by 1560 screen gives
  // 1.778 / 2.167, about 0.82, so the zoom starts at about 4.92.
  const float r = (static_cast<float>(GameLogic::DesignHeight) / static_cast<float>(GameLogic::DesignWidth)) /
                  (static_cast<float>(GameLogic::Height) / static_cast<float>(GameLogic::Width));
  engine::Log::Info(Zek::Util::Utils::FormatString("camera num {0},{1},{2},{3},{4}", r, GameLogic::DesignHeight,
                                                   GameLogic::DesignWidth, GameLogic::Height, GameLogic::Width));
  startsize = r * 6;
  BattleModuleData& data = GameLogic::BattleData();
  float k = 7.5f;
  if (data.IsEnterParkourMode())
    k = 7.5f;
  else if (data.IsEnterGoldDungeon())
    k = 8;
  else if (data.isEnterSurvivor())
    k = 11;
  endsize = k * GameLogic::HeightScale;
}

void CameraStartCtrl::SetCameraEndSize(float size) {
  endsize = GameLogic::HeightScale * size;
  // While a zoom runs only its target changes: the next OnUpdate heads for the new end size with
  // the old start size and clock.
  if (!bInit) {
    if (camera != nullptr) startsize = camera->orthographicSize * GameLogic::HeightScale;
    Begin();
  }
}

void CameraStartCtrl::Begin() {
  // A second call neither restarts the clock nor registers the update twice.
  if (bInit) return;
  bInit = true;
  starttime = Updater::AliveTime();
  Updater::AddUpdate("CameraStartCtrl", Updater::UpdateCallback(this, &CameraStartCtrl::OnUpdate));
}

void CameraStartCtrl::DeInit() {
  if (!bInit) return;
  bInit = false;
  Updater::RemoveUpdate("CameraStartCtrl", Updater::UpdateCallback(this, &CameraStartCtrl::OnUpdate));
}

void CameraStartCtrl::OnUpdate(float) {
  // Example: 0.07 s into the 0.35 s, t is 0.2, so a zoom from 5 to 7.5 stands at 5.5.
  const float t = (Updater::AliveTime() - starttime) / time;
  if (t < 1) {
    if (camera != nullptr) camera->orthographicSize = startsize + t * (endsize - startsize);
    return;
  }
  if (camera != nullptr) camera->orthographicSize = endsize;
  // Stopping before the callback leaves bInit false, so the callback can begin another zoom.
  DeInit();
  if (OnEnd) {
    // The callback may drop this zoom.
    std::function<void()> end = OnEnd;
    end();
  }
}
