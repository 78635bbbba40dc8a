// BodyMaskCamera: whether an entity's body is on screen, checked at most
// every 0.1 s of battle time while the room runs; survivor runs count every
// body as on screen and the hero's flag is left alone.
#pragma once

class EntityBase;

class BodyMaskCamera {
 public:
  static constexpr float kUpdateTime = 0.1f;

  explicit BodyMaskCamera(EntityBase* entity);
  virtual ~BodyMaskCamera();
  BodyMaskCamera(const BodyMaskCamera&) = delete;
  BodyMaskCamera& operator=(const BodyMaskCamera&) = delete;

  void OnUpdate(float delta);
  void DeInit();
  // The design screen size.
  virtual float Width() const;
  virtual float Height() const;

  EntityBase* m_Entity = nullptr;
  float updateTime = kUpdateTime;
  float currentTime = 0;
  int state = 2;
  bool isSurvivorMode = false;

 private:
  bool registered_ = false;
};
