// The drop spray: given a position, a list of drop records and a radius in
// cells, one pickup every third frame is taken from the effect pools and sent
// to a landing point on a free cell near the position. DeadGoodMgr keeps the
// running sprays of the run.
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "maps/BattleDropData.h"
#include "maps/MapCreator.h"
#include "platform/core/MathTypes.h"

class DeadGoodCtrl {
 public:
  ~DeadGoodCtrl() { DeInit(); }
  void Init();
  void DeInit();
  void StartDrop(float x, float y, float z, std::vector<BattleDropData> list, int radius, engine::Transform* parent,
                 std::function<void()> callback);
  void OnUpdate(float delta);
  // The landing point of one pickup.
  engine::Vector3 GetRandomEndPosition(const std::vector<Cell>& cells, Cell centre) const;

  // The template id of a record: "1010101" for bag items, the pickup id for
  // the kinds 101 to 106, empty otherwise.
  static std::string TemplateId(const BattleDropData& record);
  // Takes a pickup object for a template path; the effect pools by default.
  static std::function<engine::GameObject*(const std::string&)>& Spawner();

  engine::Vector3 pos;
  std::vector<BattleDropData> goodslist;
  std::vector<Cell> Goldslist;
  Cell GoldsCenter;
  engine::Transform* MapGoodsDrop = nullptr;
  std::function<void()> callback;
  bool bStart = false;
  int currentFrame = 0;
  size_t currentindex = 0;

 private:
  void Spawn(const BattleDropData& record);
  bool registered_ = false;
};

class DeadGoodMgr {
 public:
  void Init() {}
  void StartDrop(float x, float y, float z, std::vector<BattleDropData> list, int radius,
                 engine::Transform* parent = nullptr);
  void DeInit();
  size_t Count() const { return mList.size(); }
  // The running sprays, oldest first.
  const std::list<std::unique_ptr<DeadGoodCtrl>>& Sprays() const { return mList; }
  // The run's spray manager (made by the mode manager).
  static DeadGoodMgr& Instance();

 private:
  std::list<std::unique_ptr<DeadGoodCtrl>> mList;
};
