// The slot nodes and the won look of the in-run wheels.
#include "side_modes/TurnTableSlot.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

void TurnTableSlot::BindNodes(engine::Transform* slot) {
  child = slot->Find("child");
  // A node that is not found leaves its pointer unchanged, null at first, so later users test the
  // pointer before they touch it.
  if (auto* icon = slot->Find("child/Image_Icon")) Image_Icon = icon->gameObject()->GetComponent<engine::Image>();
  if (auto* text = slot->Find("child/Text_Value")) Text_Value = text->gameObject()->GetComponent<engine::Text>();
}

void TurnTableSlot::SetIcon(SpriteManager::SpritePtr sprite) {
  if (Image_Icon != nullptr && sprite) Image_Icon->SetSprite(std::move(sprite));
}

void TurnTableSlot::PlayWon() {
  // Clearing comes before the null check, so an earlier pulse ends even when there is no holder to
  // scale.
  mSeqPool.Clear();
  if (child == nullptr) return;
  engine::SequencePtr seq = mSeqPool.Get();
  seq->Append(engine::Tweens::Scale(child, 1.3f, 0.18f));
  seq->Append(engine::Tweens::Scale(child, 1.0f, 0.18f));
  // The callback runs after both 0.18 s scale steps, when the slot may be gone; the Ref then
  // yields null and the tick is skipped.
  engine::Ref<TurnTableSlot> self(this);
  seq->AppendCallback([self] {
    if (TurnTableSlot* slot = self.Get()) slot->ShowTick();
  });
  seq->SetUpdate(true);
}

void TurnTableSlot::ShowTick() {
  if (Image_Icon == nullptr) return;
  if (auto tick = SpriteManager::GetBattle("GameTurn_Tick")) Image_Icon->SetSprite(tick);
}
