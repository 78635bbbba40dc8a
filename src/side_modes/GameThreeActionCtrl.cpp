// The cup game's queue and its frame-stepped actions.
#include "side_modes/GameThreeActionCtrl.h"

#include "battle/GameLogic.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "ui/window/WindowUI.h"

namespace {
// Moves relative to the present height, so cups at different heights keep their distances; null
// entries are skipped.
void GameThreeActionCtrlAddY(const std::vector<engine::Transform*>& list, float dy) {
  for (engine::Transform* t : list) {
    if (t == nullptr) continue;
    engine::Vector3 p = t->localPosition();
    p.y += dy;
    t->SetLocalPosition(p);
  }
}
}  // namespace

// Slows down as it rises. With frame = 10 the steps are 0.9, 0.8, down to 0 times Speed, 4.5 times
// Speed in all. The update after the last step ends the action.
void GameThreeActionCtrl::ActionUp::OnUpdate() {
  if (currentframe >= frame) {
    End();
    return;
  }
  const float k = static_cast<float>(currentframe);
  GameThreeActionCtrlAddY(list, (1.0f - (k + 1) / static_cast<float>(frame)) * Speed);
  ++currentframe;
}

// The mirror of ActionUp: steps of 0, 0.1, up to 0.9 times Speed for frame = 10. The sum is again
// 4.5 times Speed, so with equal frame and Speed the cups come back to their starting height,
// apart from rounding.
void GameThreeActionCtrl::ActionDown::OnUpdate() {
  if (currentframe >= frame) {
    End();
    return;
  }
  const float k = static_cast<float>(currentframe);
  GameThreeActionCtrlAddY(list, -(k / static_cast<float>(frame)) * Speed);
  ++currentframe;
}

void GameThreeActionCtrl::ActionShowSieve::OnInit() {
  if (sieve != nullptr) sieve->SetActive(show);
  End();
}

// Each swap runs through three states: pick two cups, move them, settle the ball. With moveframe =
// 10 that takes 1 + 10 + 1 = 12 updates, repeated until moveCount swaps are done. The list needs
// at least one cup, and its entries must not be null.
void GameThreeActionCtrl::ActionRandomSieve::OnUpdate() {
  switch (currentstate) {
    case 0: {
      // Two different cups.
      currentframe = 0;
      const int32_t count = static_cast<int32_t>(list.size());
      const int32_t a = GameLogic::Random(0, count);
      // Drawn again while it equals the first pick; a single cup is let through, as the loop would
      // otherwise never end.
      int32_t b = GameLogic::Random(0, count);
      while (b == a && count > 1) b = GameLogic::Random(0, count);
      transform1 = list[static_cast<size_t>(a)];
      transform2 = list[static_cast<size_t>(b)];
      shadow1 = static_cast<size_t>(a) < shadowlist.size() ? shadowlist[static_cast<size_t>(a)] : nullptr;
      shadow2 = static_cast<size_t>(b) < shadowlist.size() ? shadowlist[static_cast<size_t>(b)] : nullptr;
      // Both ends are fixed before the move, because each frame is computed from them and not from
      // the cups' changing positions.
      movestartx = transform1->localPosition().x;
      moveendx = transform2->localPosition().x;
      currentstate = 1;
      break;
    }
    case 1: {
      // One cup dips while the other rises, and they trade places.
      const int32_t k = currentframe;
      // Climbs and falls back: with moveframe = 10 it is 0 to 4 for frames 0 to 4 and 4 to 0 for
      // frames 5 to 9. Both cups thus finish at local height 0.
      const int32_t h = k < moveframe / 2 ? k : moveframe - 1 - k;
      y = -yValue * static_cast<float>(h);
      // Counts from k + 1, so the last frame reaches a share of 1 and the cups have fully traded
      // places.
      const float share = static_cast<float>(k + 1) / static_cast<float>(moveframe);
      const float x1 = movestartx + share * (moveendx - movestartx);
      const float x2 = moveendx + (movestartx - moveendx) * share;
      transform1->SetLocalPosition({x1, y, transform1->localPosition().z});
      transform2->SetLocalPosition({x2, -y, transform2->localPosition().z});
      auto follow = [](engine::Transform* shadow, float x) {
        if (shadow == nullptr) return;
        const engine::Vector3 p = shadow->localPosition();
        shadow->SetLocalPosition({x, p.y, p.z});
      };
      follow(shadow1, x1);
      follow(shadow2, x2);
      if (++currentframe >= moveframe) currentstate = 2;
      break;
    }
    default:
      // The ball stands under cup 1.
      if (sieve != nullptr && list.size() > 1) sieve->SetLocalPosition(list[1]->localPosition());
      ++currentCount;
      currentstate = 0;
      if (currentCount >= moveCount) End();
      break;
  }
}

void GameThreeActionCtrl::DoAction(const std::vector<engine::Transform*>& cups,
                                   const std::vector<engine::Transform*>& shadows, engine::GameObject* sieve,
                                   std::function<void()> onEnd) {
  // Empties the queue first, so a new round does not run behind the remains of an old one.
  ActionClear();
  auto show = [sieve](bool on) {
    auto a = std::make_shared<ActionShowSieve>();
    a->sieve = sieve;
    a->show = on;
    return a;
  };
  AddAction(std::make_shared<ActionShowMaskUI>(true));
  // Queued right behind the mask action, so the flag turns true only when the mask's turn has
  // come, not when the queue is built.
  AddActionDelegate([this] { maskShown_ = true; });
  AddAction(show(true));
  AddActionIgnoreWait(0.5f);
  auto up = std::make_shared<ActionUp>();
  up->list = cups;
  AddAction(up);
  AddActionIgnoreWait(0.5f);
  auto down = std::make_shared<ActionDown>();
  down->list = cups;
  AddAction(down);
  // The ball is hidden once the cups are down and shown again after the shuffle, so it cannot be
  // seen while they move.
  AddAction(show(false));
  auto shuffle = std::make_shared<ActionRandomSieve>();
  shuffle->list = cups;
  shuffle->shadowlist = shadows;
  shuffle->sieve = sieve != nullptr ? sieve->transform() : nullptr;
  AddAction(shuffle);
  AddAction(show(true));
  AddAction(std::make_shared<ActionShowMaskUI>(false));
  AddActionDelegate([this] { maskShown_ = false; });
  AddActionDelegate(std::move(onEnd));
}

void GameThreeActionCtrl::OnClickOne(engine::Transform* cup, engine::Transform* sieve,
                                     std::function<void(bool)> result) {
  ActionClear();
  // The result is fixed at the click, before the cup moves.
  const bool right = cup != nullptr && sieve != nullptr && cup->localPosition().x == sieve->localPosition().x;
  auto up = std::make_shared<ActionUp>();
  up->list = {cup};
  AddAction(up);
  // The answer waits in the queue behind the lift, so the caller hears it when the cup is up.
  AddActionDelegate([result = std::move(result), right] {
    if (result) result(right);
  });
}

// Takes the mask down if the queue is cleared between its showing and its hiding, where the queued
// hide action would no longer run. After a finished round the flag is already false and nothing
// happens.
void GameThreeActionCtrl::OnActionClear() {
  if (!maskShown_) return;
  maskShown_ = false;
  WindowUI::ShowMask(false);
}
