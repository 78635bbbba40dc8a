// BoxOpenScrollCtrl: the rolling strip of equipment icons of the chest
// opening window: 25 cells that spin leftwards, each leaving cell moved to
// the right end with the next id, then run out onto a given result and
// slow down. BoxOpenOneCtrl is one cell.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "tables/Drop_DropModel.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

class BoxOpenOneCtrl : public engine::Component {
 public:
  void Awake() override;
  void Init(int32_t equipid);
  engine::RectTransform* rect = nullptr;
  engine::Image* Image_Icon = nullptr;
  engine::Text* Text_Value = nullptr;
  int32_t shownId = 0;
};

class BoxOpenScrollCtrl : public engine::Component {
 public:
  static constexpr int kCount = 25;
  static constexpr float kMaxSpeed = 1500;
  static constexpr float kSlowSeconds = 4;

  // Finds "scrollparent" and its cells.
  void Awake() override;
  void Update() override;
  // Every equipment id in table order, shuffled, then the spin starts on
  // the next update.
  void Init();
  // The same with the given ids (the equipment table's by default).
  void Init(std::vector<int32_t> equips);
  void ReceiveData(const TableTool::Drop_DropModel::DropData& entry);
  // One frame's move by `delta` seconds.
  void Step(float delta);

  engine::GameObject* scrollparent = nullptr;
  std::function<void()> OnScrollEnd;
  float perwidth = 100;
  float endposx = 0;
  std::vector<BoxOpenOneCtrl*> mList;
  int32_t state = 0;
  float maxlength = 0;
  float framedis = 0;
  float framealldis = 0;
  std::vector<int32_t> mEquips;
  int32_t currentindex = 0;
  int32_t gocount = 0;
  int32_t resultequipid = 0;
  int32_t resultindex = -1;
  int32_t resultcount = 0;

 private:
  void SpinStart();
  int32_t NextId();
  void Place(BoxOpenOneCtrl* cell, float x);
  float X(BoxOpenOneCtrl* cell) const;
  bool pendingStart_ = false;
};
