// The control component of every room template: finds the room's wall
// colliders, door and clouds when the room object is made, opens and closes
// the door colliders, shows the room number on the room's text meshes, owns
// the two nodes that goods and dropped pickups are placed under, and drifts
// two clouds across the room. Subclasses add the signs and the gate look.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "battle/RoomGenerateBase.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/TextMesh.h"

class RoomControlBase : public engine::Component {
 public:
  // The init data the room sequencer hands to the control.
  struct Mode_LevelData {
    std::optional<RoomGenerateBase::Room> room;
    std::optional<RoomGenerateBase::Room> nextroom;
  };

  bool m_bOpenDoor = false;
  std::any mInitData;
  engine::Ref<engine::GameObject> cloudparent, cloud01, cloud02;
  float CloudMinDistance = 4;
  bool bCloudInit = false;
  float mCloud01MoveTime = 0, mCloud02MoveTime = 0;
  float cloud01y = -100, cloud02y = -200;
  float randomheight = 9.5f;
  engine::Ref<engine::GameObject> Collider_Parent;
  engine::Ref<engine::GameObject> Collider_Door, Collider_Up, Collider_UpSide, Collider_Left, Collider_Right,
      Collider_Down;
  std::vector<engine::Ref<engine::TextMesh>> texts_layer;
  engine::Ref<engine::Renderer> textMeshrenderer;

  // The depth draw of a cloud tries at most this many times before it keeps
  // the last draw (a room whose depth range is below 2 could never succeed).
  static constexpr int kCloudDrawLimit = 64;

  // ---- Life cycle ----
  void Awake() override;
  void OnEnable() override { OnEnabled(); }
  void OnDisable() override { OnDisabled(); }
  void OnDestroy() override;

  // ---- Public operations (also the scripts') ----
  void Init(std::any data);
  void OpenDoor(bool value);
  void Collider_OpenDoor(bool open);
  bool IsDoorOpen() const { return m_bOpenDoor; }
  void LayerShow(bool value) { OnLayerShow(value); }
  void SetText(const std::string& text) { OnSetText(text); }
  void SetLayer(int value) { SetLayer(std::to_string(value)); }
  void SetLayer(const std::string& text);
  void Clear() {
    OnClearGoods();
    OnClearGoodsDrop();
  }
  void ClearGoods() { OnClearGoods(); }
  void ClearGoodsDrop() { OnClearGoodsDrop(); }
  engine::GameObject* GetGoodsDropParent() { return OnGetGoodsDropParent(); }
  void SendEvent(const std::string& name, const std::any& data) { OnReceiveEvent(name, data); }
  // World position of the "down" collider, moved along x by half its box's
  // depth plus offset (where the hero stands when the room starts).
  engine::Vector3 GetBottomColliderPosition(float offset) const;
  // Child nodes made on first use with a neutral local pose.
  engine::GameObject* GoodsParent();
  engine::GameObject* GoodsDropParent();
  void InitCloud();
  void CloudUpdate() {}

 protected:
  // ---- Hooks, in slot order ----
  virtual void OnAwake() {}
  virtual void OnInit(const std::any&) {}
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  virtual void OnOpenDoor(bool) {}
  virtual void OnLayerShow(bool) {}
  virtual void OnSetText(const std::string&) {}
  virtual void OnClearGoods() {}
  virtual void OnClearGoodsDrop() {}
  virtual engine::GameObject* OnGetGoodsDropParent() { return nullptr; }
  virtual void OnReceiveEvent(const std::string&, const std::any&) {}

  engine::GameObject* Child(std::string_view path) const;

 private:
  void ColliderAwake();
  void CloudAwake();
  void LayerAwake();
  float RandomCloudY(float other) const;
  void StartCloud01Crossing();
  void StartCloud02Crossing(float fromX, float seconds, bool partial);

  engine::Ref<engine::GameObject> goodsDropParent_, goodsParent_;
  engine::TweenPtr cloud01Tween_, cloud02Tween_;
};
