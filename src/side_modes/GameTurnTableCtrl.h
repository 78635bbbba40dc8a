// The spinning wheel of the in-run lucky wheels: six slots on a disc under a
// fixed pointer. Its owner loads six slot records, starts a spin, and hears
// of the won record 0.4 s after the wheel has stopped; the wheel applies the
// won reward to the battle itself and runs the hero's extra spins on its
// own first. Everything runs on the unscaled clock, so it turns while the
// owner's window holds the game paused.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/clocks/SequencePool.h"
#include "platform/core/Component.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

// The kind of a wheel slot.
enum class TurnTableType : int32_t {
  eInvalid = 0,
  ExpBig = 1,
  ExpSmall = 2,
  PlayerSkill = 3,
  EventSkill = 4,
  HPAdd = 5,
  Empty = 6,
  BigEquip = 7,
  SmallEquip = 8,
  Boss = 9,
  Hitted = 10,
  Gold = 11,
  Diamond = 12,
  Get = 13,
  Reward_Gold2 = 14,
  Reward_Gold3 = 15,
  Reward_Item2 = 16,
  Reward_Item3 = 17,
  Reward_All2 = 18,
  Reward_All3 = 19,
};

// One slot's content. `value`: int32_t for the experience kinds, the skill
// kinds and EventSkill; int64_t for Gold and Diamond; empty otherwise.
struct TurnTableData {
  int32_t id = 0;
  TurnTableType type = TurnTableType::eInvalid;
  int32_t quality = 1;
  std::any value;
  // The value as a whole number of either width (0 when empty).
  int64_t Number() const;
};

class GameTurnTableOneCtrl : public engine::Component {
 public:
  void Init(const std::shared_ptr<TurnTableData>& data);

  engine::Transform* child = nullptr;
  engine::Image* Image_Icon = nullptr;
  engine::Text* Text_Value = nullptr;
  std::shared_ptr<TurnTableData> mData;

 private:
  Zek::Util::SequencePool mSeqPool;
};

class GameTurnTableCtrl : public engine::Component {
 public:
  static constexpr float kFullSpeed = -20;
  static constexpr float kStopSpeed = 0.2f;
  static constexpr float kTickAngle = 60;
  static constexpr int32_t kTickSound = 1000005;
  static constexpr float kExtraSpinWait = 0.4f;

  // Finds the disc, the pointer and the slots below this object ("child",
  // "arrow", "child/item0".."child/item5"); done once.
  void Bind();
  void InitGood(std::vector<std::shared_ptr<TurnTableData>> goods);
  void Init();
  void DeInit();
  static float GetMinAngle(float angle);

  void Update() override;

  std::function<void(std::shared_ptr<TurnTableData>)> TurnEnd;
  engine::Transform* child = nullptr;
  engine::Transform* arrow = nullptr;
  std::vector<GameTurnTableOneCtrl*> mList;
  float speed = 0;
  float speedtime = 0;
  float starttime = 0;
  bool bStart = false;
  bool bDelayTurnEnd = false;
  float turnendstarttime = 0;
  float turnendupdatetime = 0.4f;
  float offset = 5;
  float rotateangle = 0;
  std::shared_ptr<TurnTableData> resultData;
  std::shared_ptr<TurnTableData> resultGet;
  std::vector<std::shared_ptr<TurnTableData>> list;
  int32_t playCount = 0;

 private:
  void RotateAction();
  void CheckResult();
  void Reward(const TurnTableData& data);
  float extraSpinAt_ = -1;
  float angle_ = 0;
  bool bound_ = false;
};
