// The reels of the skill choice window: a reel (column) of three symbols
// that spin down at 1800 units a second on real time, each run a number of
// whole 180-unit steps, and land; the symbol that lands in the middle slot
// overshoots by 54 units and settles back. Slot k lies at y = 180 - 180 k.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "platform/core/Component.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

class ChooseSkillOneCtrl : public engine::Component {
 public:
  static constexpr float kStep = 180.0f;
  static constexpr float kStrip = 540.0f;
  static constexpr float kOvershoot = 54.0f;
  static constexpr float kStepSeconds = 0.1f;
  static constexpr int kTickSound = 1000005;
  static constexpr int kLandSound = 1000006;

  static float SlotY(int slot) { return kStep - kStep * static_cast<float>(slot); }

  void Awake() override;
  // Starts the symbol on its reel: `count` whole steps, ending in slot
  // (count + index) mod 3.
  void AddAction(int column, int count, std::function<void()> flicker);
  // One frame of `realDelta` seconds.
  void Step(float realDelta, int frameCount);
  void Update() override;
  // A tap on the reel: only the middle symbol takes its skill.
  void OnClick();

  float y() const;
  void SetY(float y);

  int32_t skillid = 0;
  engine::Text* text = nullptr;
  engine::Image* image = nullptr;
  int index = 0;
  engine::RectTransform* rectt = nullptr;
  float allspeed = 0;
  int endindex = 0;
  float endposy = 0;
  bool bStart = false;
  std::function<void()> mRandomName;
  int mColumn = 0;
  int mCount = 0;
  float time = 0, movetime = 0;
  bool bLast = false, bRevert = false;
  int mRevertState = 0;
  float mEndPosY = 0;
  // Set by the window: what the middle symbol does when it lands and when it
  // is tapped.
  std::function<void(ChooseSkillOneCtrl&)> onLanded;
  std::function<void(ChooseSkillOneCtrl&)> onPicked;

 private:
  static float Wrap(float y);
};

// One reel: its three symbols (children named 0, 1, 2) and its name text.
class ChooseSkillColumnCtrl : public engine::Component {
 public:
  void Awake() override;
  void Init(int count, std::function<void()> flicker);
  engine::Text* text = nullptr;
  int index = 0;
  std::array<ChooseSkillOneCtrl*, 3> list{};
};

// A reel's tap: the click goes to its three symbols.
class ChooseSkillButtonCtrl : public engine::Component {
 public:
  void Awake() override;
  void OnClick();
  std::array<ChooseSkillOneCtrl*, 3> list{};
};
