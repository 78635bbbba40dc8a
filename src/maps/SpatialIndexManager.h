// The survivor runs' pickup collector: a component on the scene object
// "SpatialIndexManager" that, at most every 0.04 s while enabled and not
// paused, asks the pickup index for what lies within the hero's collect
// range and starts those props' flight to the hero.
#pragma once

#include <functional>

#include "maps/SpatialIndex.h"
#include "platform/core/Component.h"

class SpatialIndexManager : public engine::Component {
 public:
  // The collector; creates its scene object on first use.
  static SpatialIndexManager* Instance();

  void Init() { isEnable = true; }
  void Clear();
  void Insert(engine::GameObject* o) { spatialIndex.Insert(engine::Ref<engine::GameObject>(o)); }
  void Remove(engine::GameObject* o) { spatialIndex.Remove(engine::Ref<engine::GameObject>(o)); }
  std::vector<SpatialIndex::Object> Query(engine::Vector3 p, float r) { return spatialIndex.Query(p, r); }
  // Every lying gold piece 3003 within 110 of the hero starts its flight.
  void CollectAllEnergy();
  // One frame of the collector with the frame time `delta`.
  void Tick(float delta);
  // The reach of a pass: the base reach grown by the hero's "CollectRange".
  float Reach() const;

  // Whether a parkour sprint is running (no passes then); none by default.
  static std::function<bool()>& ParkourSprint();

  SpatialIndex spatialIndex;
  float timer = 0;
  float collectFreq = 0.04f;
  float distance = 3.7f;
  bool isEnable = true;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void Pass();
  std::vector<SpatialIndex::Object> found_;
  static inline SpatialIndexManager* instance_ = nullptr;
};
