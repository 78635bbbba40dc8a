// AnimationTest: half-speed playback of a clip pair on the A key.
#include "entity_view/AnimationTest.h"

#include "platform/anim/LegacyAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Tweens.h"

namespace {
// Start halves both clips' speed and works out how long the first will last; on the A key Update
// plays it and queues the second on the sequence in delay_, which a new press or destruction
// kills.
const bool kAnimationTestRegistered = [] {
  engine::ComponentTypes::Register<AnimationTest>("AnimationTest")
      .Field("AniString", &AnimationTest::AniString)
      .Field("AniString2", &AnimationTest::AniString2);
  return true;
}();
}  // namespace

void AnimationTest::Start() {
  ani = gameObject()->GetComponent<engine::LegacyAnimation>();
  if (ani == nullptr) return;
  // Unknown clip names are reported by the player and skipped.
  if (ani->HasClip(AniString)) ani->GetState(AniString)->speed = 0.5f;
  if (ani->HasClip(AniString2)) ani->GetState(AniString2)->speed = 0.5f;
  // Half speed doubles the playing time: a 1.5 second clip gives a wait of 3.
  if (engine::LegacyClipState* first = ani->HasClip(AniString) ? ani->GetState(AniString) : nullptr)
    time = first->length() * 2;
}

void AnimationTest::Update() {
  if (ani == nullptr || !engine::Input::GetKeyDown(engine::KeyCode::A)) return;
  ani->Play(AniString);
  // Without this, an earlier press would still start the second clip in the middle of the new run.
  if (delay_) delay_->Kill();
  delay_ = engine::Tweens::NewSequence();
  engine::LegacyAnimation* player = ani;
  const std::string second = AniString2;
  const engine::Ref<engine::GameObject> self(gameObject());
  delay_->AppendInterval(time);
  // The Ref guards the raw player pointer: once the object is gone, the callback does nothing.
  delay_->AppendCallback([player, second, self] {
    if (self) player->Play(second);
  });
}

void AnimationTest::OnDestroy() {
  if (delay_) delay_->Kill();
  delay_ = nullptr;
}
