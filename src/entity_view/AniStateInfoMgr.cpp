// The state-bound animator speed: armed, followed each frame, restored when
// the component goes.
#include "entity_view/AniStateInfoMgr.h"

#include "platform/anim/Animator.h"
#include "platform/res/ComponentTypes.h"

namespace {
const bool kAniStateInfoMgrRegistered = [] {
  engine::ComponentTypes::Register<AniStateInfoMgr>("AniStateInfoMgr");
  return true;
}();
}  // namespace

// Arming with a null animator leaves the component idle. The current animator speed is kept as the
// one to return to.
void AniStateInfoMgr::SetAniSpeed(engine::Animator* animator, const std::string& state, int onLayer, float speed) {
  anim = animator;
  stateName = state;
  layer = onLayer;
  aniStateSpeed = speed;
  lastSpeed = animator != nullptr ? animator->speed() : 1.0f;
  isStart = animator != nullptr;
}

void AniStateInfoMgr::Update() {
  if (!isStart || anim == nullptr) return;
  animatorInfo = anim->GetCurrentStateInfo(layer);
  // Written every frame, so a speed set elsewhere after arming lasts only until the next update.
  anim->SetSpeed(animatorInfo.IsName(stateName) ? aniStateSpeed : lastSpeed);
}

void AniStateInfoMgr::OnDestroy() {
  // Without this the animator could keep the state's speed after the component is gone.
  if (isStart && anim != nullptr) anim->SetSpeed(lastSpeed);
}
