// BuffCtrl: the per-entity buff runner. It takes the add-buff and
// remove-buff commands, decides from the buff's Buff_alone row whether a
// buff is made, refreshed, stacked or ignored (keyed buffs, OverType -1, 0
// and 3, are unique per id; every other OverType runs independent
// instances), ticks every buff once per frame, sweeps the ended ones and
// announces the removal of keyed buffs (MsgOnRemoveBuff). It owns its buffs.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "entities/BuffCtrlBase.h"
#include "skills/buffs/BuffAloneBase.h"

namespace TableTool {
class Buff_alone;
}

class BuffCtrl : public BuffCtrlBase {
 public:
  BuffCtrl();
  ~BuffCtrl() override;

  // ---- Controller hooks -----------------------------------------------------------------
  void OnStart(std::vector<EBattleAction>& actIds) override;
  void OnRemove() override;
  void ExcuteCommend(EBattleAction id, const BattleCommandData& payload) override;
  void OnUpdate(float delta) override;
  std::string_view TypeName() const override { return kTypeName; }

  // ---- Buffs ----------------------------------------------------------------------------
  void AddBuff(const BattleStruct::BuffStruct& data);
  // Maps the command's id through its row to the keyed removal.
  void RemoveBuff(const BattleStruct::BuffStruct& data);
  // Removes the keyed buff of that id, with its message; nothing otherwise.
  void RemoveBuff(int32_t buffId);
  BuffAloneBase* GetBuff(int32_t buffId) const;
  bool CheckBuffByID(int32_t buffId) const override;
  int32_t checkBuffHurtCount(int32_t buffId) const override;
  // An id without a Buff_alone row is reported once and ignored.
  // Makes and initialises one buff object: "BuffAlone" + id when such a
  // class is registered, the plain base buff otherwise; none (reported once
  // per id) when the name is registered for something that is not a buff or
  // when an effect string of the row does not parse.
  std::unique_ptr<BuffAloneBase> getBuff(const BattleStruct::BuffStruct& data, const TableTool::Buff_alone& row);
  static const std::string& GetBuffAloneName(int32_t buffId);

  // For tools and tests.
  const std::map<int32_t, std::unique_ptr<BuffAloneBase>>& KeyedBuffs() const { return mBuffs; }
  const std::vector<std::unique_ptr<BuffAloneBase>>& OverBuffs() const { return mOverBuffs; }

  // Forgets which ids were reported (engine reset).
  static void ResetReports();

 private:
  // Keeps a removed buff alive until the update pass that may be inside it
  // has returned.
  void Retire(std::unique_ptr<BuffAloneBase> buff);
  void Report(int32_t buffId, const std::string& message);

  std::map<int32_t, std::unique_ptr<BuffAloneBase>> mBuffs;
  std::vector<std::unique_ptr<BuffAloneBase>> mOverBuffs;
  std::vector<int32_t> removeList;
  int32_t mBuffsID = 0;
  std::vector<int32_t> buffCache;
  std::vector<std::unique_ptr<BuffAloneBase>> retired_;
  int updating_ = 0;
  void AddBuffNow(const BattleStruct::BuffStruct& data);
};
