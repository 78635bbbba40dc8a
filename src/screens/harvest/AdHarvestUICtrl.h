// The idle harvest window (window 39): the gold and materials gathered
// while the player was away, the time since the harvest started, and the
// collect button that opens after an hour. Collecting asks the server
// once; on its success the gold and the materials go to the player and the
// harvest starts again.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/clocks/SequencePool.h"
#include "save/LocalSaveParts.h"
#include "save/net/NetManager.h"
#include "ui/widgets/InfinityBase.h"
#include "ui/widgets/PropOneEquip.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class GameObject;
class ScrollRect;
class Text;
}  // namespace engine
class ButtonCtrl;
class PropOneEquip;

class AdHarvestMediator : public MediatorBase {
 public:
  AdHarvestMediator() : MediatorBase("AdHarvestUIPanel") {}
};

// A recycling list of reward icons, which the window does not use (its grid
// lays the rewards out itself).
class AdHarvestInfinity : public InfinityBase<PropOneEquip> {};

class AdHarvestUICtrl : public MediatorCtrlBase {
 public:
  using DropData = LocalSaveParts::DropData;
  using Sender = std::function<void(std::shared_ptr<GameProtocol::CProtocolBase>, Zek::Net::SendType,
                                    Zek::Net::NetManager::Callback)>;
  static constexpr uint16_t kHarvestPacket = 17;
  static constexpr int32_t kPerRow = 6;
  static constexpr float kCell = 140;
  // The request sender; the server's transport by default.
  static Sender& Send();
  // Where entry i of the grid sits, from the content's top left.
  static engine::Vector2 CellPosition(int32_t index);
  // Gold coins and material pieces in a harvest list, for the report.
  static int32_t Coins(const std::vector<DropData>& list);
  static int32_t Gems(const std::vector<DropData>& list);

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  void Update() override;
  void InitUI();
  void OnClickHarvest();

  engine::Text* mTitleCtrl = nullptr;
  engine::Text* Text_Gold = nullptr;
  engine::Text* Text_EquipExp = nullptr;
  ButtonCtrl* Button_Close = nullptr;
  ButtonCtrl* Button_Shadow = nullptr;
  engine::Text* mUILineCtrl = nullptr;
  engine::Text* Text_reward1 = nullptr;
  engine::Text* Text_reward2 = nullptr;
  ButtonCtrl* Button_Harvest = nullptr;
  engine::ScrollRect* mScrollRect = nullptr;
  std::vector<PropOneEquip*> mPool;
  std::vector<DropData> mDataList;
  std::string adharvest_time;
  int64_t reward_interval = 3600;
  float scrollwidth = 0;
  bool bCanReward = false;
  int64_t time = 0;
  int64_t waittime = 0;

 private:
  void RefreshTime();
  PropOneEquip* Take(size_t index);
  Zek::Util::SequencePool mSeqPool;
  bool pending_ = false;
};
