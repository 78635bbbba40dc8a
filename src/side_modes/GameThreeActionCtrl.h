// The cup game's action queue and its four frame-stepped actions: lifting
// and dropping cups, showing the ball, and the eight swaps of the shuffle.
// Every action advances one step a frame, so the motion takes a fixed number
// of frames (10 to lift, 10 to drop, 14 a swap) at the game's 60 a second.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/actions/ActionBasic.h"
#include "platform/core/MathTypes.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class GameThreeActionCtrl : public ActionBasic {
 public:
  // Lifts every transform of `list`: step k adds (1 - (k + 1) / 10) x 50 to
  // its local y (225 in all over ten steps).
  class ActionUp : public ActionBasic::ActionUIBase {
   public:
    std::vector<engine::Transform*> list;
    int32_t frame = 10;
    int32_t currentframe = 0;
    float Speed = 50;

   protected:
    void OnUpdate() override;
  };

  // Drops them again: step k adds -(k / 10) x 50 (-225 in all).
  class ActionDown : public ActionBasic::ActionUIBase {
   public:
    std::vector<engine::Transform*> list;
    int32_t frame = 10;
    int32_t currentframe = 0;
    float Speed = 50;

   protected:
    void OnUpdate() override;
  };

  // Shows or hides the ball as it starts.
  class ActionShowSieve : public ActionBasic::ActionUIBase {
   public:
    engine::GameObject* sieve = nullptr;
    bool show = true;

   protected:
    void OnInit() override;
  };

  // Swaps two different cups `moveCount` times, 12 frames of motion and two
  // of bookkeeping each; the ball then stands under cup 1, which the list
  // never reorders.
  class ActionRandomSieve : public ActionBasic::ActionUIBase {
   public:
    std::vector<engine::Transform*> list;
    std::vector<engine::Transform*> shadowlist;
    engine::Transform* sieve = nullptr;
    engine::Transform* transform1 = nullptr;
    engine::Transform* transform2 = nullptr;
    engine::Transform* shadow1 = nullptr;
    engine::Transform* shadow2 = nullptr;
    int32_t moveCount = 8;
    int32_t currentCount = 0;
    int32_t moveframe = 12;
    int32_t currentframe = 0;
    float movestartx = 0;
    float moveendx = 0;
    int32_t currentstate = 0;
    float y = 0;
    float yValue = 5;

   protected:
    void OnUpdate() override;
  };

  // Queues a whole try: mask on, ball shown, lift, drop, ball hidden, the
  // shuffle, ball shown, mask off, then `onEnd`.
  void DoAction(const std::vector<engine::Transform*>& cups, const std::vector<engine::Transform*>& shadows,
                engine::GameObject* sieve, std::function<void()> onEnd);
  // Lifts the picked cup alone, then tells whether it hid the ball: its
  // local x equal to the ball's at the moment of the click.
  void OnClickOne(engine::Transform* cup, engine::Transform* sieve, std::function<void(bool)> result);

 protected:
  // A queue cleared between its two mask steps gives the mask back.
  void OnActionClear() override;

 private:
  bool maskShown_ = false;
};
