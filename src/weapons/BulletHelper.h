// Shared placement of warning decals and effects: the five red ground
// decals, effects by id or by bullet-create name, the target tips, and the
// model of a weapon-table row built under a node.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/MathTypes.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace TableTool {
class Weapon_weapon;
}
class EntityBase;

class BulletHelper {
 public:
  static constexpr int32_t kRedCircle = 2000006;
  static constexpr int32_t kRedQuad = 2000007;
  static constexpr int32_t kRedAdjustableFan = 2000008;
  static constexpr int32_t kRedLine = 2000009;
  static constexpr int32_t kRedAdjustableLine = 2000010;

  // ---- Red decals (null when no effect can be made) -------------------------------------
  static engine::GameObject* CreateTipRedCircle(EntityBase* entityBase, engine::Vector3 startPos, float radius,
                                                float duration);
  static engine::GameObject* CreateTipRedQuad(EntityBase* entityBase, engine::Vector3 startPos, float x, float z,
                                              float rotate, float duration);
  static engine::GameObject* CreateTipRedAdjustableFan(EntityBase* entityBase, engine::Vector3 startPos, float angle,
                                                       float radius, float rotate);
  static engine::GameObject* CreateTipRedLine(EntityBase* entityBase, engine::Vector3 startPos, float distance,
                                              float rotate, float duration);
  static engine::GameObject* CreateTipRedAdjustableLine(EntityBase* entityBase, engine::Vector3 startPos,
                                                        float distance, float rotate, float totalDuration,
                                                        float changeDuration, float width, float startDis);

  // ---- Effects ---------------------------------------------------------------------------
  static engine::GameObject* CreateBulletFx(EntityBase* entityBase, int32_t fxId, engine::Vector3 startPos,
                                            engine::Vector3 lookPoint, engine::Transform* parent = nullptr);
  static engine::GameObject* CreateBulletFxWithRotation(EntityBase* entityBase, int32_t fxId, engine::Vector3 startPos,
                                                        engine::Quaternion rotation,
                                                        engine::Transform* parent = nullptr);
  static engine::GameObject* CreateBulletFX(const std::string& fxName);
  static engine::GameObject* CreateBulletFxByNameWithLookPoint(const std::string& fxId, engine::Vector3 startPos,
                                                               engine::Vector3 lookPoint);
  static engine::GameObject* CreateBulletFxByNameWithRotation(const std::string& fxId, engine::Vector3 startPos,
                                                              engine::Quaternion rotation);

  // ---- Target tips (returned inactive, already filed with the effect pool) ---------------
  static engine::GameObject* InitTargetTip(const std::string& tip);
  static engine::GameObject* InitTargetCircle() { return InitTargetTip("Target_circle"); }
  static engine::GameObject* InitTargetRing(float angle);

  // ---- Models ------------------------------------------------------------------------------
  static engine::Transform* Init_Model(const TableTool::Weapon_weapon* m_Data, engine::Transform* parent);
  // A clone of the empty bullet model, or null.
  static engine::GameObject* CloneEmptyModel();
  // Trails under the object widened by the scale and drawn on "BulletEffect".
  static void ScaleTrails(engine::GameObject* o, float scale);
  // Empties every trail under `o`, inactive children included.
  static void ClearTrails(engine::GameObject* o);

 private:
  // The effect of the id at the origin, played for the entity; without an
  // entity (a room hazard has no shooter) the same look from the room's
  // effect pool, under the pool node.
  static engine::GameObject* Play(EntityBase* entityBase, int32_t fxId);
};
