// The room-event emoji bubble.
#include "maps/GoodsEventEmojiCtrl.h"

#include <string>

#include "platform/anim/LegacyAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/TextMesh.h"

namespace {
// Registered without fields: text and ani are looked up in Awake and are not filled from stored
// data.
const bool kGoodsEventEmojiCtrlRegistered = [] {
  engine::ComponentTypes::Register<GoodsEventEmojiCtrl>("GoodsEventEmojiCtrl");
  return true;
}();
}  // namespace

// Looks up the parts once. A missing child or component leaves its pointer null, and the other
// methods check for that, so an incomplete bubble stays silent instead of failing.
void GoodsEventEmojiCtrl::Awake() {
  (void)kGoodsEventEmojiCtrlRegistered;
  if (engine::Transform* t = transform()->Find("child/Text")) {
    text = t->gameObject()->GetComponent<engine::TextMesh>();
    if (auto* renderer = t->gameObject()->GetComponent<engine::Renderer>()) {
      // The text gets its sorting layer and a high order in code, so that it draws over lower
      // orders of the same layer.
      renderer->SetSortingLayerName("SkillEffect");
      renderer->SetSortingOrder(999);
    }
  }
  if (engine::Transform* t = transform()->Find("child")) ani = t->gameObject()->GetComponent<engine::LegacyAnimation>();
}

void GoodsEventEmojiCtrl::ClearText() {
  if (text != nullptr) text->SetText({});
}

// Objects are switched off and on again, so text left from the last showing is cleared before the
// bubble can be seen.
void GoodsEventEmojiCtrl::OnEnable() {
  ClearText();
  if (ani != nullptr) ani->SetEnabled(true);
}

void GoodsEventEmojiCtrl::OnDisable() {
  if (ani != nullptr) ani->SetEnabled(false);
}

void GoodsEventEmojiCtrl::Near() {
  ClearText();
  PlayDirected(ani, EventEmojiNear, 1);
}

void GoodsEventEmojiCtrl::Far() {
  ClearText();
  // Uses the same clip as Near with the speed turned round, so no separate shrinking clip is
  // needed.
  PlayDirected(ani, EventEmojiNear, -1);
}

void GoodsEventEmojiCtrl::PlayDirected(engine::LegacyAnimation* animation, std::string_view clip, float speed) {
  if (animation == nullptr) return;
  const std::string name(clip);
  // The state is dereferenced below, so a clip the animation lacks has to be turned away here.
  if (!animation->HasClip(name)) return;
  // The speed stays on the clip's state between calls. It is set on every play, or a Near after a
  // Far would still run backward.
  animation->GetState(name)->speed = speed;
  animation->Play(name);
}
