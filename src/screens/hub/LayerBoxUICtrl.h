// The chapter chest window (window 62): the chests in a row, the rewards of
// the next chest and a button that takes it. Chests are taken strictly in
// id order; a take goes out as an item-grant request and is applied when its
// reply arrives, the flying rewards refreshing the window as the first lands.
// LayerBoxOneCtrl is one chest of the row, LayerRewardOneCtrl one reward.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "save/net/NetResponse.h"
#include "tables/Drop_DropModel.h"
#include "ui/widgets/ScrollIntCtrl.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
namespace TableTool {
class Box_ChapterBox;
}
class ButtonCtrl;
class LocalSceneObjectPool;

class LayerBoxMediator : public MediatorBase {
 public:
  LayerBoxMediator() : MediatorBase("LayerBoxUIPanel") {}
};

class LayerBoxOneCtrl : public engine::Component {
 public:
  void Awake() override;
  // Shows the chest's threshold as a chapter and a level within it.
  void Init(const TableTool::Box_ChapterBox* row);

  engine::Image* Image_BG = nullptr;
  engine::Text* Text_Stage = nullptr;
  engine::Text* Text_Count = nullptr;
  const TableTool::Box_ChapterBox* m_Data = nullptr;
};

// The chapter chests' carousel: the chosen chest grows to 1.5 in the centre.
class ScrollIntLayerBoxCtrl : public ScrollIntCtrl<LayerBoxOneCtrl> {};

class LayerRewardOneCtrl : public engine::Component {
 public:
  void Awake() override;
  // "x" + count; a revive (id 4) shows its word and no icon, any other id the
  // common sprite of its currency.
  void Init(int32_t currencyId, int32_t count);

  engine::Image* Image_Icon = nullptr;
  engine::Text* Text_Count = nullptr;
  engine::Text* Text_Content = nullptr;
  int32_t id = 0;
};

class LayerBoxUICtrl : public MediatorCtrlBase {
 public:
  using DropData = TableTool::Drop_DropModel::DropData;
  static constexpr float kRewardSpacing = 160;
  static constexpr float kBoxWidth = 220;
  static constexpr const char* kBoxTemplate = "UIPanel/LayerBox/LayerBoxOne";
  static constexpr const char* kRewardTemplate = "UIPanel/LayerBox/LayerRewardOne";

  // The rewards in the order the window shows them: keys first, then gold,
  // the others in table order.
  static std::vector<DropData> SortRewards(std::vector<DropData> rewards);

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  void InitUI() { UpdateReward(); }
  void UpdateReward();
  // Sends the take of chest `id`; the reply applies it.
  void SendLayer(int32_t id);

  engine::RectTransform* window = nullptr;
  engine::Text* Text_Title = nullptr;
  engine::Text* Text_RewardsContent = nullptr;
  ButtonCtrl* Button_Close = nullptr;
  ScrollIntLayerBoxCtrl* mScrollInt = nullptr;
  engine::RectTransform* mScrollChild = nullptr;
  engine::Transform* GoodsParent = nullptr;
  engine::Text* Text_Condition = nullptr;
  engine::Text* Text_Rewards = nullptr;
  ButtonCtrl* Button_Get = nullptr;
  engine::Text* Text_Get = nullptr;
  engine::Text* Text_Target = nullptr;
  engine::Text* Text_Got = nullptr;
  std::vector<LayerRewardOneCtrl*> mRewards;
  std::vector<const TableTool::Box_ChapterBox*> mDataList;
  LayerBoxOneCtrl* mChoose = nullptr;
  LocalSceneObjectPool* mRewardPool = nullptr;
  int32_t currentid = 0;
  bool bFirst = false;

  // The chest items of the row shown now, in id order (null where a chest
  // has no view).
  std::vector<LayerBoxOneCtrl*> Boxes() const;

 private:
  void UpdateOne(int index, LayerBoxOneCtrl* item);
  void ClearRewards();
  void OnReply(Zek::Net::NetResponse& response, int32_t id, const std::vector<DropData>& rewards);
  void PlayRewards(const std::vector<DropData>& rewards);
  void BuildRow();
  void ClearRow();

  bool built_ = false;
  bool sending_ = false;
};
