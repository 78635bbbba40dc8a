// HpChangerMono: one floating number over the battle. It shows the text part
// for the kind or element of an HP change, drifts a little from the spot of
// the hit for 0.1 s and returns itself to the pool after 0.6 s of game time.
// Parts are shown and hidden through their scale only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

class EntityBase;
namespace engine {
class GameObject;
class Text;
class Image;
class RectTransform;
}  // namespace engine

class HpChangerMono : public engine::Component {
 public:
  static constexpr float kLifeTime = 0.6f;
  // Numbers shown at the same game time start this many steps of the drift
  // apart (one step each, at most the whole drift).
  static constexpr float kStaggerSteps = 6;

  // Shows one number: target, element name, HP change, kind name.
  void SetHpChanger(EntityBase* target, std::string_view element, int64_t realHit, std::string_view type);
  void AutoRecycle() {
    isShow = true;
    LifeTime = kLifeTime;
  }
  void SetElementText(engine::Text* text, int64_t value, std::string_view element);
  bool IsSameWithCacheHit(std::string_view key, int64_t value) const;
  void CacheHit(std::string_view key, int64_t value);
  static void ExActive(engine::Component* part, bool isActive, float scale = 1);
  // Hides every text part.
  void HideAll();
  // The per-frame motion and countdown (run after all other frame work).
  void Step();

  engine::Vector3 focusPoint;
  engine::Ref<engine::GameObject> HpChangerObj;
  float offx = 0, offy = 0;
  float startTime = 0;
  engine::Ref<EntityBase> target;
  std::string element;
  int64_t realHit = 0;
  std::string type;
  float allTime = 0.1f;
  engine::Image* baojiImg = nullptr;
  engine::Image* baotouImg = nullptr;
  engine::Text* baojiTxt = nullptr;
  engine::Text* baotouTxt = nullptr;
  engine::Text* gongjiTxt = nullptr;
  engine::Text* desTxt = nullptr;
  engine::Text* ThunderTxt = nullptr;
  engine::Text* FireTxt = nullptr;
  engine::Text* IceTxt = nullptr;
  engine::Text* PoisonTxt = nullptr;
  engine::Text* AddTxt = nullptr;
  float LifeTime = kLifeTime;
  bool isShow = false;
  // The last value written per element name and for "Normal".
  std::map<std::string, int64_t, std::less<>> realHitDict;

  // Forgets the numbers shown so far at one game time (an engine reset).
  static void ForgetSameStart() {
    sameStartTime = -1;
    sameStartCount = 0;
  }

 protected:
  void Awake() override;
  void LateUpdate() override { Step(); }
  void OnDisable() override { HideAll(); }

 private:
  using Routine = void (HpChangerMono::*)();
  void RunKind(std::string_view kind);
  void ShowNormal();
  void ShowCrit();
  void ShowHeadShot();
  void ShowAdd();
  void ShowMiss();
  void ShowHPMaxChange();
  // Puts the number at its point of the drift (from the spot of the hit).
  void Place();
  void WriteValue(engine::Text* text, int64_t value);
  void WritePlus(engine::Text* text, int64_t value);
  std::map<std::string, Routine, std::less<>> actionDictionary;
  bool found_ = false;
  // The game time of the last number shown and how many followed it then.
  static inline float sameStartTime = -1;
  static inline int32_t sameStartCount = 0;
};
