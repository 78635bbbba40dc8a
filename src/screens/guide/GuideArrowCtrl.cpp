// The arrow over an in-battle tutorial hint.
#include "screens/guide/GuideArrowCtrl.h"

#include "battle/GameLogic.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"

void GuideArrowCtrl::Awake() {
  if (engine::Transform* a = transform()->Find("arrowparent/arrow"))
    ani = a->gameObject()->GetComponent<engine::LegacyAnimation>();
}

void GuideArrowCtrl::Start() {
  // The position is taken once; Follow measures from this point even if the object moves later.
  pos = transform()->position();
  bShow = true;
}

void GuideArrowCtrl::Update() {
  engine::GameObject* hero = GameLogic::Self();
  // Without a hero nothing is measured and the arrow keeps its state.
  if (hero != nullptr) Follow(hero->transform()->position());
}

void GuideArrowCtrl::Follow(engine::Vector3 hero) {
  const float d = (hero - pos).Magnitude();
  // With mindis at 5 the arrow goes below 5 units and returns above 6; at 5.5 it stays as it was.
  // bShow lets each clip play once per crossing instead of every frame.
  if (d < mindis && bShow) {
    Play(kMiss);
    bShow = false;
  } else if (d > mindis + 1 && !bShow) {
    Play(kShow);
    bShow = true;
  }
}

void GuideArrowCtrl::Play(const char* clip) {
  lastClip_ = clip;
  if (ani != nullptr) ani->Play(clip);
}

namespace {
const bool kGuideArrowCtrlRegistered = [] {
  engine::ComponentTypes::Register<GuideArrowCtrl>("GuideArrowCtrl");
  return true;
}();
}  // namespace
