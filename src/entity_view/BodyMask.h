// BodyMask: the body view on the root of every entity model. It names the
// model's anchor nodes, owns the body's material look through its material
// strategy, tracks whether the body is on screen, counts the element effects
// that change the look, runs the hit flash, computes the draw order from
// depth, scales the body, binds named animation events and arranges items
// over the head. BodyMask5001 and BodyMaskPartBody are the same view under
// the names some templates carry.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "entities/BodyMaskBase.h"
#include "entities/EElementType.h"
#include "entity_view/BodyMaskCamera.h"
#include "entity_view/BodyShaderBase.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace engine {
class Component;
class GameObject;
class Transform;
class LegacyAnimation;
class Animator;
class MeshRenderer;
}  // namespace engine

class MonsterScaleAnimation;

class BodyMask : public BodyMaskBase {
 public:
  // Fills the framework's entity-visual link (thunder marks, body nodes).
  static void Install();
  struct BodyElementData {
    engine::Color color;
    int count = 0;
  };
  // Radius of the circle the items over the head sit on, and their spacing.
  static constexpr float kHeadTopRadius = 1.5f;
  static constexpr float kHeadTopStep = 120.0f;
  // Draw order of a flying stone.
  static constexpr int kFlyStoneOrder = 999;

  BodyMask();

  // ---- Life cycle ----------------------------------------------------------------
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // ---- Binding -------------------------------------------------------------------
  void SetEntity(EntityBase* entity) override;
  void DeInit() override;
  void SetTexture(std::string_view name);
  void RefreshTexture();
  void SetStrengh() override;
  void SetTextureWithoutInit(std::string_view name);

  // ---- Scale, order, visibility --------------------------------------------------
  void AddScale(float s);
  void SetBodyScale(float v);
  float GetBodyScale() const;
  void SetOrder();
  void SetBodyVisible(bool visible);
  void SetIsVislble(bool visible) { bVisible = visible; }
  bool GetIsInCamera() const { return bVisible; }
  void SetFlyStone(bool fly) { bFlyStone = fly; }
  void SetLocalPosition(float x, float z);
  void SetTarget(bool /*on*/) {}
  void OnElite() {}
  void ForceSetBrightness() {}
  // Destroys every outline drawer below the view.
  void CheckAndRemoveHighEffect();
  // The draw order of a body at world depth z.
  static int OrderOf(float z, bool flyStone);

  // ---- Hit flash and element looks ---------------------------------------------------
  void Hitted(engine::Vector3 direction, int32_t hitType) override;
  void AddElement(EElementType type) override;
  void RemoveElement(EElementType type) override;
  void AddIceElement();
  void UpdateElement();
  void DeadDown();
  int ElementCount(EElementType type) const;

  // ---- Nodes -------------------------------------------------------------------------
  void CacheEffect() override;
  engine::Transform* GetBullet(int index) const;
  engine::Transform* GetWeaponNode(int index, engine::Transform* node);
  engine::Transform* DeadNode() override;
  engine::Transform* EffectMask() override { return EffectMaskObj != nullptr ? EffectMaskObj : transform(); }
  engine::Transform* Body() override { return BodyObj != nullptr ? BodyObj : transform(); }
  engine::Transform* HPMask() override { return HPMaskObj != nullptr ? HPMaskObj : transform(); }
  engine::Transform* FootMask() override { return FootMaskObj != nullptr ? FootMaskObj : transform(); }
  engine::Transform* HeadMask() override { return HeadMaskObj != nullptr ? HeadMaskObj : transform(); }
  engine::Transform* BulletHitMask() override { return BulletHitMaskObj != nullptr ? BulletHitMaskObj : transform(); }
  engine::Transform* LeftBullet() override { return LeftBulletObj != nullptr ? LeftBulletObj : transform(); }
  engine::Transform* WeaponNode(int32_t node) override;
  // The turning node (none when the template has none), the animated object,
  // the special strike point and the first extra mesh's object (none without
  // one).
  engine::Transform* RotateMask() override { return RotateMaskObj; }
  engine::Transform* AnimatorBodyObj() override { return AnimatorBodyNode != nullptr ? AnimatorBodyNode : transform(); }
  engine::Transform* SpecialHitMask() override {
    return SpecialHitMaskObj != nullptr ? SpecialHitMaskObj : transform();
  }
  engine::GameObject* BodyExtra() override;
  // The body's mesh renderer, or none.
  engine::MeshRenderer* BodyMesh() const;

  // ---- Items over the head -------------------------------------------------------------
  void AddHeadTop(int32_t skillId, engine::GameObject* object);
  void RemoveHeadTop(int32_t skillId);
  engine::Vector3 GetHeadPosition(int32_t skillId);

  // ---- Animation events ----------------------------------------------------------------
  void AddAnimatorEvents(const std::string& eventName, std::function<void()> callback);
  // Whether the body's clips carry an event of that name.
  bool HasAnimatorEvent(const std::string& eventName) const;

  // ---- Virtual operations, in slot order ---------------------------------------------------
  void UpdateProcess() override { OnHittedColor(); }
  virtual void AwakeInit() {}
  virtual void OnHittedColorBefore() {}
  virtual void OnHittedColor();

  // ---- Fields --------------------------------------------------------------------------------
  engine::Transform* LeftWeapon = nullptr;
  engine::Transform* RightWeapon = nullptr;
  engine::Transform* LeftBulletObj = nullptr;
  engine::Transform* RightBullet = nullptr;
  engine::Transform* BodyObj = nullptr;
  engine::Transform* EffectMaskObj = nullptr;
  engine::Transform* HPMaskObj = nullptr;
  engine::Transform* FootMaskObj = nullptr;
  engine::Transform* HeadMaskObj = nullptr;
  engine::Transform* RotateMaskObj = nullptr;
  engine::Transform* BulletHitMaskObj = nullptr;
  engine::Transform* HeadTopEffect = nullptr;
  engine::Transform* SpecialHitMaskObj = nullptr;
  std::vector<engine::Ref<engine::MeshRenderer>> Body_Extra;
  engine::Transform* ZeroMask = nullptr;
  engine::Transform* AnimatorBodyNode = nullptr;
  EntityBase* m_Entity = nullptr;
  std::map<int, engine::Transform*> mWeaponPosList;
  engine::LegacyAnimation* ani = nullptr;
  engine::Animator* anmt = nullptr;
  bool bFlyStone = false;
  float m_fAddScale = 0;
  std::unique_ptr<BodyMaskCamera> mCamera;
  std::unique_ptr<BodyShaderBase> mShaderBase;
  engine::Transform* BodyCenter = nullptr;
  std::map<EElementType, BodyElementData> ElementColor;
  bool bHittedColor = false;
  float mHittedTime = 0;
  std::map<int32_t, engine::Ref<engine::GameObject>> mHeadTopList;
  std::vector<int32_t> mHeadIDs;
  std::function<void(EntityBase*)> HittedEndAction;
  // The animation events come from the model's animator, or from its clip
  // player when it has none.
  engine::Animator* animatorEvent = nullptr;
  // The model's tuning component; enabled and disabled with the view.
  engine::Component* aiProperty = nullptr;
  // The squash of a survivor-run soldier, found or added at its first hit.
  engine::Ref<MonsterScaleAnimation> _monsterScaleAnimation;
  // The flash strength of the last step (0 while no flash runs); the
  // top-down view draws the flash from it.
  float mHittedWhite = 0;

 private:
  void ArrangeHeadTop();
  void ShowFlash(float white);
  void Report(std::string_view tag, std::string_view message) const;

  engine::Ref<engine::GameObject> flash_;
};

class BodyMask5001 : public BodyMask {};
class BodyMaskPartBody : public BodyMask {};
