// AchieveConditionBase: the behaviour of one achievement's condition type,
// made by class name ("AchieveCondition" + the row's condition type) and bound
// to one saved record. It tells how much a finished run adds, whether the
// running run still meets the condition, and the texts the screens show.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "save/LocalSave.h"

class AchieveConditionBase {
 public:
  using Registry = engine::ClassRegistry<AchieveConditionBase>;
  virtual ~AchieveConditionBase() = default;

  // Binds the condition to the record of `achieveid` and reads its arguments.
  void Init(const LocalSave::AchieveDataOne& record);
  void Excute() { OnExcute(); }
  bool IsFinish() { return m_isfinish || OnIsFinish(); }
  void SetFinish() { m_isfinish = true; }
  std::string GetBattleMaxString() { return OnGetBattleMaxString(); }
  std::string GetConditionString() { return OnGetConditionString(); }
  bool IsUnlock() const { return m_isunlock; }

  int32_t ID() const { return _id; }
  // The record's target and progress, read from the save at each ask (the
  // save's list may move its records when it grows).
  int32_t GetMax() const;
  int32_t GetCurrent() const;

  // The class name: "AchieveCondition" + the condition type.
  virtual const char* ClassName() const = 0;

 protected:
  virtual void OnInit() = 0;
  virtual std::string OnGetBattleMaxString() { return {}; }
  virtual void OnExcute() = 0;
  virtual bool OnIsFinish() { return false; }
  virtual std::string OnGetConditionString() = 0;

  // Adds `count` to the record's progress.
  void AddProgress(int32_t count) const;
  // The description key of the type, "成就_条件" + the type.
  std::string ConditionKey() const;
  // Argument `index` as an integer; a missing or malformed argument is
  // reported ("Args[i] is not a int type", unless the count report already
  // told of a missing one, or `report` is off) and reads 0.
  int32_t ArgInt(size_t index, bool report = true) const;
  // Reports a wrong argument count against `expected`.
  void CheckCount(size_t expected);
  void Report(const std::string& message) const;
  static std::string Text(const std::string& key, const std::vector<std::string>& args = {});
  static std::string MonsterName(int32_t entityid);

  int32_t _id = 0;
  std::vector<std::string> mArgs;
  bool m_isunlock = false;
  bool m_isfinish = false;
  int32_t condType_ = 0;
  bool countReported_ = false;
};
