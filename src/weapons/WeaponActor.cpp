// The muzzle flash and shell of the bow, its throttle, and the flash that
// follows the muzzle.
#include "weapons/WeaponActor.h"

#include "battle/GameLogic.h"
#include "entities/EntityAction.h"
#include "entities/EntityBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"

namespace {

// Null when there is no player object or it has no EntityBase; the flash then comes from bombList
// alone.
EntityBase* Hero() {
  engine::GameObject* o = GameLogic::Self();
  return o != nullptr ? o->GetComponent<EntityBase>() : nullptr;
}

void PlaceAt(engine::GameObject* o, engine::Transform* at) {
  if (o == nullptr || at == nullptr) return;
  o->transform()->SetPositionAndRotation(at->position(), at->rotation());
}

}  // namespace

// An out-of-range bombType gives an empty path, which Fire(path) takes as no flash.
std::string WeaponActor::FlarePath() const {
  if (bombType < 0 || static_cast<size_t>(bombType) >= bombList.size()) return {};
  return "game/hero/" + bombList[static_cast<size_t>(bombType)].muzzleflare;
}

void WeaponActor::Fire() {
  std::string path = FlarePath();
  EntityBase* hero = Hero();
  if (hero != nullptr && hero->m_EntityAction) {
    // The later choice wins: the charge flash replaces the one from bombList, and a non-empty
    // newFireEffectPath replaces both.
    if (hero->m_EntityAction->IsCharged()) path = "game/hero/Bullet_HeroCharge_MuzzleFlare";
    if (!hero->m_EntityAction->newFireEffectPath.empty()) path = hero->m_EntityAction->newFireEffectPath;
  }
  Fire(path);
}

// Unlike Fire(), this ignores the charge state; only newFireEffectPath can replace the flash.
void WeaponActor::FireMuzzle() {
  std::string path = FlarePath();
  EntityBase* hero = Hero();
  if (hero != nullptr && hero->m_EntityAction && !hero->m_EntityAction->newFireEffectPath.empty())
    path = hero->m_EntityAction->newFireEffectPath;
  Fire(path);
}

void WeaponActor::Fire(const std::string& path) {
  if (!path.empty() && IsLegalPlayCreateFx(path)) {
    engine::GameObject* flare = GameLogic::MapEffectGet(path);
    PlaceAt(flare, spawnLocatorMuzzleFlare);
    // Update moves only this newest flash. When the throttle refuses a shot, the earlier flash
    // stays tracked.
    curFlare = engine::Ref<engine::GameObject>(flare);
  }
  // The shell is decided apart from the flash, so a shot with an empty or throttled flash path can
  // still drop one.
  if (bombType < 0 || static_cast<size_t>(bombType) >= bombList.size()) return;
  const projectile& kind = bombList[static_cast<size_t>(bombType)];
  if (!kind.hasShells) return;
  const std::string id = "game/hero/" + kind.shell;
  if (IsLegalPlayCreateFx(id)) PlaceAt(GameLogic::MapEffectGet(id), shellLocator);
}

bool WeaponActor::IsLegalPlayCreateFx(const std::string& id) {
  const int32_t f = engine::Time::frameCount();
  auto it = bulletCreateFxFrameDict.find(id);
  // A refused call leaves the recorded frame alone. With a call on every frame from 10 on, 10
  // plays, 11 is refused (11 - 10 < 2) and 12 plays again.
  if (it != bulletCreateFxFrameDict.end() && f - it->second < 2) return false;
  bulletCreateFxFrameDict[id] = f;
  return true;
}

void WeaponActor::Update() {
  if (engine::GameObject* flare = curFlare.Get()) PlaceAt(flare, spawnLocatorMuzzleFlare);
}

void WeaponRotate::Update() {
  engine::GameObject* flare = curFlare.Get();
  if (flare == nullptr) return;
  // The step is per frame, not per second: at a rotateSpeed of 1 a full turn takes 360 updates.
  const float yaw = flare->transform()->eulerAngles().y + rotateSpeed;
  flare->transform()->SetRotation(engine::Quaternion::Yaw(yaw));
}

namespace {
// Runs during static initialisation, so the components are known by name without any explicit
// call.
const bool kWeaponActorRegistered = [] {
  engine::ComponentTypes::Register<WeaponActor>("WeaponActor")
      .Field("spawnLocatorMuzzleFlare", &WeaponActor::spawnLocatorMuzzleFlare)
      .Field("shellLocator", &WeaponActor::shellLocator)
      .Field("bombType", &WeaponActor::bombType);
  engine::ComponentTypes::Register<WeaponRotate>("WeaponRotate").Field("rotateSpeed", &WeaponRotate::rotateSpeed);
  engine::ComponentTypes::Register<WeaponAttackBase>("WeaponAttackBase");
  return true;
}();
}  // namespace
