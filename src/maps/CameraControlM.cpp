// The battle camera rig's sizing, easing, room bounds, placement and start
// zoom, and the links through which the run flow reaches it.
#include "maps/CameraControlM.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameManager.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomGenerateBase.h"
#include "entities/EntityBase.h"
#include "framework/driver/Updater.h"
#include "framework/links/SdkManager.h"
#include "framework/util/Utils.h"
#include "maps/CameraStartCtrl.h"
#include "maps/MapCreator.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/res/ComponentTypes.h"
#include "tables/QueryTables.h"
#include "tables/generated/Room_roomModel.h"

namespace {

// Returns null when there is no hero object, it has no EntityBase, or the hero is dead, so callers
// need only one test.
EntityBase* LiveHero() {
  engine::GameObject* self = GameLogic::Self();
  EntityBase* hero = self != nullptr ? self->GetComponent<EntityBase>() : nullptr;
  return hero != nullptr && !hero->GetIsDead() ? hero : nullptr;
}

const bool kCameraControlMRegistered = [] {
  engine::ComponentTypes::Register<CameraControlM>("CameraControlM")
      .Field("speed", &CameraControlM::speed)
      .Field("cameraLerpMoveSpeed", &CameraControlM::cameraLerpMoveSpeed);
  return true;
}();
// Puts the static state back to its initial values; the rig itself is not destroyed here.
const engine::ResetRegistry::Entry kCameraControlMReset("maps.CameraControlM", [] {
  CameraControlM::Instance = nullptr;
  CameraControlM::CameraFollow = false;
});

MapCreator* RunMapCreator() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->MapCreatorIfAny() : nullptr;
}

}  // namespace

CameraControlM::CameraControlM() { (void)kCameraControlMRegistered; }

CameraControlM::~CameraControlM() {
  // Cleared only if it still points here, so a rig that has since taken over Instance stays
  // reachable.
  if (Instance == this) Instance = nullptr;
}

void CameraControlM::Start() {
  Instance = this;
  if (engine::Transform* child = transform()->Find("Child/Camera"))
    m_Camera = child->gameObject()->GetComponent<engine::Camera>();
  if (CamerShakeAnimator == nullptr) CamerShakeAnimator = gameObject()->GetComponent<engine::Animator>();
  GameLogic::InitScreenMetrics();
  // Half the design aspect divided by the screen aspect. Equal aspects give 0.5; a 16:9 portrait
  // design on a 2:1 portrait screen gives about 0.889 / 2 = 0.444. The result is kept as the size
  // that ResetCameraSize returns to.
  const float size = (static_cast<float>(GameLogic::DesignHeight) / static_cast<float>(GameLogic::DesignWidth)) * 0.5f /
                     (static_cast<float>(GameLogic::Height) / static_cast<float>(GameLogic::Width));
  if (m_Camera != nullptr) m_Camera->orthographicSize = size;
  mCameraStartSize = size;
  transform()->SetLocalPosition(
      {static_cast<float>(GameLogic::Width) * 0.5f, static_cast<float>(GameLogic::Height) * 0.5f, -50});
}

void CameraControlM::OnDestroy() {
  DeInit();
  if (Instance == this) Instance = nullptr;
}

// ---- The battle screens ----------------------------------------------------------------

void CameraControlM::PlayStartAnimate(std::function<void()> onEnd) {
  CameraControlM* rig = Instance;
  // Without a rig nothing is started and onEnd is not called.
  if (rig == nullptr) return;
  rig->ResetCameraSize();
  // An earlier start animation is shut down before its replacement is made. The callback and
  // camera are then set before Begin, so they are in place when it runs.
  rig->RemoveStartAnimate();
  rig->mStartCtrl = std::make_unique<CameraStartCtrl>();
  rig->mStartCtrl->OnEnd = std::move(onEnd);
  rig->mStartCtrl->SetCamera(rig->m_Camera);
  rig->mStartCtrl->Begin();
}

// Does nothing when no animation exists, so repeated calls, such as from DeInit after an earlier
// removal, are harmless.
void CameraControlM::RemoveStartAnimate() {
  if (!mStartCtrl) return;
  mStartCtrl->DeInit();
  mStartCtrl.reset();
}

void CameraControlM::DeInit() { RemoveStartAnimate(); }

void CameraControlM::ResetCameraSize() {
  if (m_Camera != nullptr) m_Camera->orthographicSize = mCameraStartSize;
  // Refreshes both right limits first, because currentMaxx below copies one of them. It takes the
  // settle limit when the doors can open, else the battle limit; without a room generator it keeps
  // its value.
  SetCameraRoundBattleMaxX();
  ReleaseManager* release = GameLogic::Release();
  ReleaseModeManager* mode = release != nullptr ? release->ModeIfAny() : nullptr;
  RoomGenerateBase* rooms = mode != nullptr ? mode->RoomGenerate() : nullptr;
  if (rooms != nullptr) currentMaxx = rooms->CanOpenDoorToBool() ? settleMaxx : battleMaxx;
}

void CameraControlM::UpdateCameraSize(float size) {
  // Only the end size of an existing start animation changes; otherwise the call has no effect.
  if (mStartCtrl) mStartCtrl->SetCameraEndSize(size);
}

float CameraControlM::GetCameraOrthographicSize() const {
  return m_Camera != nullptr ? m_Camera->orthographicSize : 0.0f;
}

// ---- Bounds ------------------------------------------------------------------------------

void CameraControlM::SetCameraBattleMaxBound() {
  SetCameraRoundBattleMaxX();
  currentMaxx = battleMaxx;
}

void CameraControlM::SetCameraSettleMaxBound() {
  SetCameraRoundBattleMaxX();
  currentMaxx = settleMaxx;
}

// The argument is ignored: the room's row is found through the creator's current map id. Any
// missing piece leaves the limits as they were.
void CameraControlM::SetCurrentRoom(int) {
  MapCreator* creator = RunMapCreator();
  if (creator == nullptr || creator->GetMapId().empty()) return;
  auto* model = TableTool::QueryTables::Get().Room_room();
  const auto* row = model != nullptr ? model->GetBeanById(creator->GetRoomResourceID(creator->GetMapId())) : nullptr;
  // The four values are read as left, right, lower and upper limit, the last two bounding z
  // despite the names miny and maxy.
  if (row == nullptr || row->CameraRound.size() < 4) return;
  miny = row->CameraRound[2];
  maxy = row->CameraRound[3];
  // Rooms with a RoomID below 40 take only the z limits from the table; their minx is left alone.
  // For the others battleMaxx is set here too, though the height cases in SetCameraRoundBattleMaxX
  // may still replace it.
  if (row->RoomID >= 40) {
    minx = row->CameraRound[0];
    battleMaxx = row->CameraRound[1];
  }
}

void CameraControlM::SetCameraRoundBattleMaxX() {
  // Must come first, since some heights below copy the battleMaxx that this may load from the
  // room's row.
  SetCurrentRoom(0);
  MapCreator* creator = RunMapCreator();
  if (creator == nullptr) {
    battleMaxx = 1;
    settleMaxx = 7;
    return;
  }
  const std::string& mapId = creator->GetMapId();
  if (mapId.empty()) return;
  const int width = creator->GetRoomWidth("GetCameraRoundMaxX", mapId);
  const int height = creator->GetRoomHeight("GetCameraRoundMaxX", mapId);
  if (width == 11 && height == 50) {
    settleMaxx = battleMaxx;
    return;
  }
  // Heights 11 to 27 listed here have fixed limits, with more room to the right after the battle.
  // For 20, 40, 50 and 100 both limits are equal, so switching to the settle bound does not widen
  // the view.
  switch (height) {
    case 11:
    case 15:
    case 21:
      battleMaxx = 1;
      settleMaxx = 7;
      break;
    case 27:
      battleMaxx = 6;
      settleMaxx = 13;
      break;
    case 20:
    case 40:
    case 50:
    case 100:
      settleMaxx = battleMaxx;
      break;
    default:
      // A height without bounds is a data error: reported, and the right
      // bounds stay as they were.
      Zek::link::SdkManager::Bugly_Report("CameraControlM",
                                          Zek::Util::Utils::FormatString("长度为{0}地图的相机范围未定义", height));
      break;
  }
}

void CameraControlM::SetCameraRound() {
  engine::Vector3 p = transform()->position();
  // std::clamp needs its upper bound to be no less than the lower, which the inner max guarantees.
  // With minx 0 and currentMaxx 7, x = 9 becomes 7; if currentMaxx were -1, x would be held at 0.
  p.x = std::clamp(p.x, minx, std::max(minx, currentMaxx));
  p.z = std::clamp(p.z, miny, std::max(miny, maxy));
  p.y = 0;
  transform()->SetPosition(p);
}

// ---- Placement ---------------------------------------------------------------------------

void CameraControlM::ResetCameraPosition() {
  if (GameLogic::Self() == nullptr) {
    transform()->SetPosition({0, 0, 0});
    return;
  }
  BattleModuleData& data = GameLogic::BattleData();
  // Starts at the left limit, or at the origin in survivor mode, and then lets SetCameraRound
  // bring z 0 within the room's limits.
  transform()->SetPosition(data.isEnterSurvivor() ? engine::Vector3{0, 0, 0} : engine::Vector3{minx, 0, 0});
  SetCameraRound();
  // Parkour shifts the camera inside the rig, so the rig's own position and limits are unaffected.
  if (data.IsEnterParkourMode() && m_Camera != nullptr) {
    engine::Transform* t = m_Camera->gameObject()->transform();
    engine::Vector3 local = t->localPosition();
    local.x = 6;
    t->SetLocalPosition(local);
  }
}

void CameraControlM::CameraPositionZero() { transform()->SetPosition({0, 0, 0}); }

void CameraControlM::SetCameraPosition(engine::Vector3 position) { transform()->SetPosition(position); }

engine::Vector3 CameraControlM::GetCameraPosition() const { return transform()->position(); }

engine::Vector3 CameraControlM::GetCameraEndPosition() const {
  const engine::Vector3 p = transform()->position();
  // Picks the opposite end: with minx 0 and battleMaxx 6, a rig at 0 goes to 6, while one at 6 or
  // at 3 goes to 0.
  return {p.x == minx ? battleMaxx : minx, p.y, 0};
}

void CameraControlM::ShakeCamera() {
  if (GameLogic::GetShake() && CamerShakeAnimator != nullptr) CamerShakeAnimator->SetTrigger("CameraShakeTrigger");
}

// ---- The unbound follow --------------------------------------------------------------------

void CameraControlM::followByOtherPos(engine::Vector3 targetPos) {
  // Allows 6 units beyond the limits on both sides, unlike SetCameraRound.
  const float x = std::clamp(targetPos.x, minx - 6, std::max(minx - 6, currentMaxx + 6));
  const engine::Vector3 p = transform()->position();
  // The share of the remaining gap closed this frame: 0.02 s at followSpeed 1.6 closes 3.2%.
  // Capping at 1 prevents overshoot, and unscaled time keeps this moving when the game's time
  // scale is 0. The z comes from originalPos, so resetFollow or resetFollow2 should be called
  // before following starts.
  const float k = std::clamp(engine::Time::unscaledDeltaTime() * followSpeed, 0.0f, 1.0f);
  transform()->SetPosition({p.x + (x - p.x) * k, 0, originalPos.z});
}

void CameraControlM::resetFollow(engine::Vector3) {
  originalPos = transform()->position();
  followSpeed = 1;
}

// Same as resetFollow but with a faster approach.
void CameraControlM::resetFollow2() {
  originalPos = transform()->position();
  followSpeed = 1.6f;
}

// ---- The frame step ------------------------------------------------------------------------

void CameraControlM::Update() { Follow(Zek::Util::Updater::delta()); }

void CameraControlM::Follow(float frameTime) {
  // The rig holds still while paused, outside a run, in other room states, or without a living
  // hero.
  if (GameLogic::Paused() || !GameLogic::mInGame) return;
  GameManager* game = GameLogic::Game();
  if (game == nullptr) return;
  const GameManager::RoomState state = game->GetRoomState();
  if (state != GameManager::RoomState::Runing && state != GameManager::RoomState::Throughing) return;
  EntityBase* hero = LiveHero();
  if (hero == nullptr) return;
  const engine::Vector3 target = hero->gameObject()->transform()->position();
  // This mode puts the rig right on the hero and returns before the room limits are applied.
  if (CameraFollow) {
    transform()->SetPosition(target);
    return;
  }
  const engine::Vector3 rig = transform()->position();
  const float dx = std::fabs(target.x - rig.x);
  const float dz = std::fabs(target.z - rig.z);
  // Within 0.2 on both axes the rig snaps to the hero instead of easing over ever smaller steps.
  if (dx < 0.2f && dz < 0.2f) {
    transform()->SetPosition(target);
  } else {
    // The share of each axis's gap that speed covers this frame, capped at 1 below. With speed 5,
    // a frame of 0.02 s and dx 1 it is 0.1, and a cameraLerpMoveSpeed of 0.5 then halves the step
    // to 0.05. A zero gap is handled apart to avoid dividing by it.
    const float kx = dx == 0 ? 1.0f : speed * frameTime / dx;
    const float kz = dz == 0 ? 1.0f : speed * frameTime / dz;
    const engine::Vector3 goal{rig.x + std::min(kx, 1.0f) * (target.x - rig.x), rig.y,
                               rig.z + std::min(kz, 1.0f) * (target.z - rig.z)};
    const float f = std::clamp(cameraLerpMoveSpeed, 0.0f, 1.0f);
    transform()->SetPosition(rig + (goal - rig) * f);
  }
  // Runs after both the snap and the eased step, so a hero near a wall cannot pull the view past
  // the room's limits; it also sets y back to 0.
  SetCameraRound();
}
