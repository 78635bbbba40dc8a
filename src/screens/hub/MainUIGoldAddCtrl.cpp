/*
 * Plays one reusable sequence on a label made of an icon and a text. SetGold drops a running
 * sequence, puts the label back to its start, builds the rise and the fade, and then centres icon
 * and text for the new amount. seq is set just while a play is under way, and its end is handed to
 * OnFinish.
 */
#include "screens/hub/MainUIGoldAddCtrl.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/LayoutUtility.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

void MainUIGoldAddCtrl::Awake() {
  if (engine::Transform* t = transform()->Find("child")) {
    child = t->gameObject()->GetComponent<engine::RectTransform>();
    mCanvasGroup = t->gameObject()->GetComponent<engine::CanvasGroup>();
  }
  if (engine::Transform* t = transform()->Find("child/Text")) text = t->gameObject()->GetComponent<engine::Text>();
  if (engine::Transform* t = transform()->Find("child/Image"))
    imageRect = t->gameObject()->GetComponent<engine::RectTransform>();
}

// Letting go of the pointer after the kill makes a second call do nothing.
void MainUIGoldAddCtrl::KillSequence() {
  if (seq) seq->Kill();
  seq.reset();
}

void MainUIGoldAddCtrl::SetGold(int64_t amount) {
  KillSequence();
  seq = engine::Tweens::NewSequence();
  // The previous play may have left the label 100 units up and invisible, so position and alpha go
  // back before the new tweens start.
  if (child != nullptr) child->transform()->SetLocalPosition({0, 0, 0});
  if (mCanvasGroup != nullptr) mCanvasGroup->SetAlpha(1);
  engine::Ref<MainUIGoldAddCtrl> self(this);
  if (child != nullptr) seq->Append(engine::Tweens::LocalMoveY(child->transform(), 100, 1));
  if (mCanvasGroup != nullptr) {
    engine::CanvasGroup* group = mCanvasGroup;
    engine::Ref<engine::GameObject> owner(gameObject());
    // The fade starts at 0.5 s and lasts 0.5 s, ending together with the 1 s rise, so the callback
    // appended below comes at 1 s.
    seq->Insert(0.5f, engine::Tweens::To([group, owner] { return owner ? group->alpha() : 0.0f; },
                                         [group, owner](const float& a) {
                                           if (owner) group->SetAlpha(a);
                                         },
                                         0.0f, 0.5f));
  }
  seq->AppendCallback([self] {
    MainUIGoldAddCtrl* c = self.Get();
    if (c == nullptr) return;
    // Cleared before OnFinish runs, because the handler may call SetGold: clearing afterwards
    // would lose the new sequence.
    c->seq.reset();
    // A label without a handler is used once and destroys its game object; an owner that keeps a
    // pointer to it must set OnFinish, even to an empty function.
    if (c->OnFinish)
      c->OnFinish(c);
    else
      engine::Destroy(c->gameObject());
  });
  // The text is set before its width is measured, or the layout would use the old amount.
  if (text != nullptr) text->SetText("+" + std::to_string(amount));
  const float wi = imageRect != nullptr ? imageRect->sizeDelta().x : 0;
  const float wt =
      text != nullptr
          ? engine::LayoutUtility::GetPreferredWidth(text->gameObject()->GetComponent<engine::RectTransform>())
          : 0;
  if (imageRect != nullptr) {
    engine::Vector2 p = imageRect->anchoredPosition();
    // Places icon and text as one centred pair. With an icon 40 wide and a text 60 wide, the icon
    // goes to -50 and the text to -50 + 40 = -10. Without an icon the text goes to -30.
    p.x = -(wi + wt) / 2;
    imageRect->SetAnchoredPosition(p);
  }
  if (text != nullptr)
    if (auto* rect = text->gameObject()->GetComponent<engine::RectTransform>()) {
      engine::Vector2 p = rect->anchoredPosition();
      p.x = -(wi + wt) / 2 + wi;
      rect->SetAnchoredPosition(p);
    }
}

namespace {
const bool kMainUIGoldAddCtrlRegistered = [] {
  engine::ComponentTypes::Register<MainUIGoldAddCtrl>("MainUIGoldAddCtrl");
  return true;
}();
}  // namespace
