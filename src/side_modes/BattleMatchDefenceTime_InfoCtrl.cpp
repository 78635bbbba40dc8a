/*
 * Shows news of the opponent on a small card. ShowInfo sets the text and icon for the event,
 * unfolds the card if it is folded and restarts the hide timer, whose callback folds it again.
 * Unfolding and folding are the same clip played forwards and backwards, and shown_ remembers
 * which way it went last.
 */
#include "side_modes/BattleMatchDefenceTime_InfoCtrl.h"

#include <cstdint>

#include "framework/data/SpriteManager.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace {
template <class T>
T* MatchInfoPart(engine::Transform* root, const char* path) {
  engine::Transform* t = root->Find(path);
  return t != nullptr ? t->gameObject()->GetComponent<T>() : nullptr;
}

void MatchInfoSetX(engine::Component* widget, float x) {
  if (widget == nullptr) return;
  if (auto* rect = widget->gameObject()->GetComponent<engine::RectTransform>())
    rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}

// Accepts the number types an event body may carry. The pointer form of any_cast gives null on
// another type where the reference form would throw; a body of none of these types gives 0.
int32_t MatchInfoSkillId(const std::any& body) {
  if (const auto* v = std::any_cast<int32_t>(&body)) return *v;
  if (const auto* v = std::any_cast<int64_t>(&body)) return static_cast<int32_t>(*v);
  if (const auto* v = std::any_cast<double>(&body)) return static_cast<int32_t>(*v);
  return 0;
}
}  // namespace

void BattleMatchDefenceTime_InfoCtrl::Awake() {
  // Only empty fields are filled, so widgets assigned beforehand are kept.
  if (ani == nullptr) ani = gameObject()->GetComponent<engine::LegacyAnimation>();
  if (Text_Content == nullptr) Text_Content = MatchInfoPart<engine::Text>(transform(), "Text_Content");
  if (Image_Icon == nullptr) Image_Icon = MatchInfoPart<engine::Image>(transform(), "Image_Icon");
}

void BattleMatchDefenceTime_InfoCtrl::ShowInfo(const std::string& eventName, const std::any& body) {
  if (eventName == "MatchDefenceTime_other_learn_skill") {
    if (Image_Icon != nullptr) Image_Icon->SetEnabled(true);
    // Must be set before preferredWidth() is read below, since the width follows the text.
    if (Text_Content != nullptr) Text_Content->SetText("学习了");
    if (Image_Icon != nullptr) Image_Icon->SetSprite(SpriteManager::GetSkillIconByID(MatchInfoSkillId(body)));
    // The text and the icon centred as one group, the text first.
    const float w = Text_Content != nullptr ? Text_Content->preferredWidth() : 0;
    auto* iconRect = Image_Icon != nullptr ? Image_Icon->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    const float i = iconRect != nullptr ? iconRect->sizeDelta().x : 0;
    // Each part moves by half the other's width. With centred pivots, a text of 60 and an icon of
    // 40, the text sits at -20 (from -50 to 10) and the icon at 30 (from 10 to 50).
    MatchInfoSetX(Text_Content, -i / 2);
    MatchInfoSetX(Image_Icon, w / 2);
  } else if (eventName == "MatchDefenceTime_other_dead" || eventName == "MatchDefenceTime_other_reborn") {
    if (Image_Icon != nullptr) Image_Icon->SetEnabled(false);
    MatchInfoSetX(Text_Content, 0);
    if (Text_Content != nullptr) Text_Content->SetText(eventName == "MatchDefenceTime_other_dead" ? "死了" : "复活了");
  }
  // The card opens with its line (nothing else would open it) and folds
  // again after the hide time.
  if (!shown_) show(true);
  // Drops the earlier timer, so news at 0 and at 2 seconds hides the card at 5, not at 3.
  KillSequence();
  mHidePool.Get()->AppendInterval(kHideSeconds).AppendCallback([this] { show(false); });
}

void BattleMatchDefenceTime_InfoCtrl::show(bool value) {
  shown_ = value;
  if (ani == nullptr || !ani->HasClip(kShowClip)) return;
  engine::LegacyClipState* state = ani->GetState(kShowClip);
  if (state == nullptr) return;
  ani->Play(kShowClip);
  state->speed = value ? 1.0f : -1.0f;
  // Backwards play has to start from the clip's end; from 0 there would be nothing left to play.
  state->time = value ? 0.0f : state->length();
}

namespace {
const bool kMatchDefenceInfoRegistered = [] {
  engine::ComponentTypes::Register<BattleMatchDefenceTime_InfoCtrl>("BattleMatchDefenceTime_InfoCtrl");
  return true;
}();
}  // namespace
