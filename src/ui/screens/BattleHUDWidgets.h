// The battle HUD's widgets: the gold and diamond labels, the level and
// experience bar, the boss HP bar with its trailing bar, and the wave panel
// with the wave record that the wave builders fill.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/util/XRandom.h"
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/tween/Sequence.h"
#include "ui/ProgressAniManager.h"

namespace engine {
class GameObject;
class Image;
class LegacyAnimation;
class RectTransform;
class Text;
}  // namespace engine

// One wave panel's record; shared with its sender, which may change it.
struct BattleLevelWaveData {
  bool showui = false;
  int32_t currentwave = 1;
  int32_t maxwave = 1;
  int32_t lasttime = 0;
  bool isCrystalMode = false;
  std::string eliteInfo;
  int32_t totalTime = 0;
  bool is_last_wave() const { return currentwave >= maxwave; }
};

class BattleGoldCtrl : public engine::Component {
 public:
  void Awake() override;
  void SetGold(int64_t gold);
  engine::Text* Text_Gold = nullptr;
};

class BattleDiamondCtrl : public engine::Component {
 public:
  void Awake() override;
  void SetValue(int64_t value);
  void UpdateDiamond();
  engine::Vector3 GetDiamondPosition() const;
  static int x(bool value) { return value ? 0 : 200; }
  void Show(bool /*show*/, bool /*animate*/) {}
  engine::RectTransform* child = nullptr;
  engine::Image* Image_Diamond = nullptr;
  engine::Text* Text_Diamond = nullptr;
};

class BattleExpCtrl : public engine::Component {
 public:
  void Awake() override;
  void Init();
  void DeInit();
  void SetLevel(int32_t level);
  // The front bar's share of the full width.
  void progress(float fraction);
  // Follows the progress model: each step it plays redraws the bar.
  void ExpUP(ProgressAniManager& model);
  // One step of the model: level label, bar, a shake while it moves, and
  // "BATTLE_LEVEL_UP" on a level-up step.
  void update_ui(const ProgressAniManager::TransferData& step);
  void Show(bool show);
  void SetDropExp(bool drop) { bDropExp = drop; }
  // Moves the bar down out of the screen's notch.
  void SetFringe();

  std::string ExpAnimationName = "HeroExpShow", ExpScaleName;
  engine::Text* Text_Level = nullptr;
  engine::LegacyAnimation* Ani_Exp = nullptr;
  engine::RectTransform *Exp_Add = nullptr, *Exp_Add1 = nullptr, *Exp_BG = nullptr, *Exp_FG = nullptr;
  engine::RectTransform* rectTransform = nullptr;
  int32_t ExpWidth = 0, ExpBGWidth = 0;
  bool bDropExp = true;

 private:
  engine::SequencePtr initSeq_;
  // The shake's signs: a generator of the bar's own, so that the battle's
  // draws stay as they are.
  XRandom shake_{43};
};

// The trailing bar behind the boss HP bar: 0.2 s after a hit it shrinks at
// `speed` units a second until it reaches the front bar.
class BattleUIBossHPCtrl {
 public:
  void Init(engine::RectTransform* t1, engine::RectTransform* t2, int32_t width);
  void Reduce(float endX);
  // One frame of the battle clock.
  void Step(float delta);
  void DeInit() { bStart = false; }

  engine::RectTransform *t1 = nullptr, *t2 = nullptr;
  int32_t width = 0;
  float speed = 70;
  bool bStart = false;
  float starttime = 0;
  float mEndX = 0;
};

class BattleBossHPCtrl : public engine::Component {
 public:
  void Awake() override;
  void Update() override;
  void Init();
  void DeInit();
  void Show(bool show);
  void UpdateBossHP(float fraction);
  bool IsShow() const { return bShow; }

  std::string BossAnimationName = "BossHPShow";
  engine::GameObject* child = nullptr;
  engine::RectTransform *BossHP_FG = nullptr, *BossHP_FGReduce = nullptr, *BossHP_FGReduce1 = nullptr;
  engine::LegacyAnimation* Ani_Boss = nullptr;
  std::unique_ptr<BattleUIBossHPCtrl> mBossHPCtrl;
  int32_t BossHPWidth = 0;
  bool bShow = true;
};

class BattleLevelWaveCtrl : public engine::Component {
 public:
  static constexpr const char* kTemplate = "UIPanel/BattleUI/waveparent";
  // A new wave panel from its template under `parent`, hidden until its
  // first record; null when the template cannot be made.
  static BattleLevelWaveCtrl* Attach(engine::Transform* parent);
  void Awake() override;
  void Update() override;
  void SetInfo(std::shared_ptr<BattleLevelWaveData> data);
  void SetActive(bool active);
  void Deinit() {}

  engine::GameObject* child = nullptr;
  engine::Text* Text_Wave = nullptr;
  std::shared_ptr<BattleLevelWaveData> mData;
  float starttime = 0;

 private:
  void Refresh();
  // What the text shows now: it is written again only when one of them
  // changes (-1: nothing shown yet).
  int64_t shownSeconds_ = -1;
  int32_t shownWave_ = -1;
  int32_t shownMaxWave_ = -1;
  // The language texts the panel shows, read once per wave and again when
  // the language changes (-1: not read yet), and the panel's text built in
  // place, so a refresh takes no new storage.
  int32_t labelsLanguage_ = -1;
  std::string waveLabel_;
  std::string nextLabel_;
  std::string countdown_;
  std::string text_;
};
