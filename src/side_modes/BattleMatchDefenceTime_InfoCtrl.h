// The opponent's info line on the match-defence score panel: what the
// opponent just did (learned a skill, with its icon; died; revived), hidden
// again three seconds after the last news.
#pragma once

#include <any>
#include <string>

#include "framework/clocks/SequencePool.h"
#include "platform/core/Component.h"

namespace engine {
class GameObject;
class Image;
class LegacyAnimation;
class Text;
}  // namespace engine

class BattleMatchDefenceTime_InfoCtrl : public engine::Component {
 public:
  static constexpr const char* kShowClip = "Card_InfoShow";
  static constexpr float kHideSeconds = 3.0f;

  void Awake() override;
  void OnDestroy() override { KillSequence(); }

  void ShowInfo(const std::string& eventName, const std::any& body);
  void show(bool value);
  void KillSequence() { mHidePool.Clear(); }

  engine::LegacyAnimation* ani = nullptr;
  engine::Text* Text_Content = nullptr;
  engine::Image* Image_Icon = nullptr;
  std::string aniname;
  engine::GameObject* child = nullptr;

 private:
  Zek::Util::SequencePool mHidePool;
  // The card is up: an event while it is up only changes its line.
  bool shown_ = false;
};
