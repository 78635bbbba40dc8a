// HpSlider: an HP bar over one entity on the battle canvas. The foreground
// shrinks with HP, a trailing bar catches up with it, the shield part and
// the HP number follow, and the hero's bar re-lays itself for its maximum
// HP with a thin mark every 200 HP and a short flash at the new HP level.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

class EntityBase;
namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class HpSlider : public engine::Component {
 public:
  static constexpr const char* kLineTemplate = "Game/UI/HPLine";

  void Init(EntityBase* entity);
  void DeInit();
  void ShowHP(bool show);
  // Shown while the show counter is above 0 and the entity's hide-bar
  // counter is below 1; the per-frame step follows changes of either.
  bool IsShown() const;
  void UpdateHP();
  void UpdateHPText();
  void UpdateShield();
  void OnMaxHPUpdate(int64_t before, int64_t after);
  void OnMaxHPUpdateInternal();
  engine::Image* GetHPLine();
  void CacheHPLine(engine::Image* line);
  void LineAnimationStart();
  void LineAnimation();
  void LineAniationEnd();
  // The per-frame catch-up and flash, and the placing over the entity.
  void Step();
  void Place();

  engine::Transform* mTransform = nullptr;
  engine::Ref<engine::GameObject> child;
  engine::Text* Text_HP = nullptr;
  engine::Transform* Image_Fg = nullptr;
  engine::Transform* Image_Fg_Reduce = nullptr;
  engine::Transform* Image_Fg_Blue = nullptr;
  engine::Image* Line = nullptr;
  engine::Transform* LineParent = nullptr;
  engine::Ref<EntityBase> entity;
  bool bReducingHP = false;
  float minReduceScale = 0.008f;
  float reducesHP = 0;
  bool bUpdateLine = false;
  float bReducingHP_PosX = 0;
  engine::Color LineColor{1, 1, 1, 0};
  int32_t LineIndex = 0;
  engine::RectTransform* HP_Parent = nullptr;
  engine::RectTransform* HP_BG = nullptr;
  engine::RectTransform* HP_FG_Reduce = nullptr;
  engine::RectTransform* HP_FG = nullptr;
  engine::RectTransform* HP_FG_Blue = nullptr;
  float FG_Width = 0;
  float maxHP = 0;
  int64_t mPerHP = 200;
  std::vector<engine::Image*> mHPLineList;
  std::deque<engine::Image*> mHPLineCacheList;
  int32_t ShowHPCount = 1;

 protected:
  void Awake() override;
  void Update() override { Step(); }
  void LateUpdate() override { Place(); }

 private:
  // Sets the bar's height over the entity: the template's, or for a boss
  // (drawn larger than its body) the height of its body's "hp" point over
  // its drawn head, when that is higher.
  void PlaceOverHead(EntityBase* bound);
  float restY_ = 0;  // the template's height of the bar over the entity
  void ApplyShown();
  bool subscribed_ = false;
};
