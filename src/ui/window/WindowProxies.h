// The proxies of the windows that the window manager's one-call openers
// fill: each window's input record (a nested Transfer) wrapped in a proxy
// named after the proxy class, as every window looks its input up by name.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "tables/Drop_DropModel.h"
#include "ui/mvc/Proxy.h"
#include "ui/screens/BlackItemOnectrl.h"

// One reward line of a reward window: a kind, an id, an amount and the
// close action a reveal attaches.
using RewardEntry = TableTool::Drop_DropModel::DropData;

class RewardSimpleProxy : public Proxy {
 public:
  struct Transfer {
    std::vector<RewardEntry> list;
  };
  explicit RewardSimpleProxy(Transfer t) : Proxy("RewardSimpleProxy", std::move(t)) {}
};

class RewardShowProxy : public Proxy {
 public:
  struct Transfer {
    std::vector<RewardEntry> list;
  };
  explicit RewardShowProxy(Transfer t) : Proxy("RewardShowProxy", std::move(t)) {}
};

// The shop item shown by the item detail (window 64): the offer's tile and
// what its buy button does with it.
class EquipBuyInfoProxy : public Proxy {
 public:
  struct Transfer {
    engine::Ref<BlackItemOnectrl> itemone;
    std::function<void(BlackItemOnectrl*)> callback;
  };
  explicit EquipBuyInfoProxy(Transfer t) : Proxy("EquipBuyInfoProxy", std::move(t)) {}
};

class PopWindowProxy : public Proxy {
 public:
  struct Transfer {
    std::string title, content;
    std::function<void()> callback;
  };
  explicit PopWindowProxy(Transfer t) : Proxy("PopWindowProxy", std::move(t)) {}
};

class PopWindowOneProxy : public Proxy {
 public:
  struct Transfer {
    std::string title, content, sure;
    std::function<void()> callback;
    bool showclosebutton = false;
  };
  explicit PopWindowOneProxy(Transfer t) : Proxy("PopWindowOneProxy", std::move(t)) {}
};

class GoldBuyModuleProxy : public Proxy {
 public:
  struct Transfer {
    int32_t buytype = 0;
    int64_t gold = 0;
    std::function<void(int32_t)> callback;
  };
  explicit GoldBuyModuleProxy(Transfer t) : Proxy("GoldBuy", std::move(t)) {}
};

class ShopSingleProxy : public Proxy {
 public:
  struct Transfer {
    int32_t type = 0;
  };
  explicit ShopSingleProxy(Transfer t) : Proxy("ShopSingleProxy", t) {}
};

class ServerAssertProxy : public Proxy {
 public:
  struct Transfer {
    int64_t assertendtime = 0;
  };
  explicit ServerAssertProxy(Transfer t) : Proxy("ServerAssertProxy", t) {}
};

class AdInsideProxy : public Proxy {
 public:
  struct Transfer {
    int32_t source = 0;
    std::function<void(bool)> finish_callback;
  };
  explicit AdInsideProxy(Transfer t) : Proxy("AdInsideProxy", std::move(t)) {}
};

class NetDoingProxy : public Proxy {
 public:
  struct Transfer {
    int32_t type = 0;
  };
  explicit NetDoingProxy(Transfer t) : Proxy("NetDoingProxy", t) {}
};

class BattleLoadProxy : public Proxy {
 public:
  enum class LoadingType : int32_t { eMiss = 0, eFirstBattle = 1 };
  struct BattleLoadData {
    std::function<void()> LoadingDo, LoadEnd1Do, LoadEnd2Do;
    LoadingType loadingType = LoadingType::eMiss;
  };
  explicit BattleLoadProxy(BattleLoadData d) : Proxy("BattleLoadProxy", std::move(d)) {}
};

// The skill choice request: a level-up choice or the first choice of a run.
class ChooseSkillProxy : public Proxy {
 public:
  enum class ChooseSkillType : int32_t { eLevel = 0, eFirst = 1 };
  struct Transfer {
    ChooseSkillType type = ChooseSkillType::eLevel;
  };
  explicit ChooseSkillProxy(Transfer t) : Proxy("ChooseSkillProxy", t) {}
};
