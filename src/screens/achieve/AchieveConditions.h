// The six achievement condition types: reach a room with few hits (1001),
// win within a time (1002), kill monsters (1003), kill bosses (1004), kill one
// boss (1005) or one monster (1006). Each reads its own arguments once.
#pragma once

#include "battle/AchieveConditionBase.h"

class AchieveCondition1001 final : public AchieveConditionBase {
 public:
  const char* ClassName() const override { return "AchieveCondition1001"; }
  int32_t maxlevel = 0;
  int32_t hittedcount = 0;

 protected:
  void OnInit() override;
  std::string OnGetBattleMaxString() override;
  void OnExcute() override;
  bool OnIsFinish() override;
  std::string OnGetConditionString() override;
};

class AchieveCondition1002 final : public AchieveConditionBase {
 public:
  const char* ClassName() const override { return "AchieveCondition1002"; }
  int32_t alltime = 0;
  // The time text: "成就_时间分秒" (m, s), or "成就_时间分" (m) on whole minutes.
  std::string TimeText() const;

 protected:
  void OnInit() override;
  std::string OnGetBattleMaxString() override;
  void OnExcute() override;
  bool OnIsFinish() override;
  std::string OnGetConditionString() override;
};

class AchieveCondition1003 final : public AchieveConditionBase {
 public:
  const char* ClassName() const override { return "AchieveCondition1003"; }
  int32_t count = 0;

 protected:
  void OnInit() override;
  void OnExcute() override;
  std::string OnGetConditionString() override;
};

class AchieveCondition1004 final : public AchieveConditionBase {
 public:
  const char* ClassName() const override { return "AchieveCondition1004"; }
  int32_t count = 0;

 protected:
  void OnInit() override;
  void OnExcute() override;
  std::string OnGetConditionString() override;
};

class AchieveCondition1005 final : public AchieveConditionBase {
 public:
  const char* ClassName() const override { return "AchieveCondition1005"; }
  int32_t entityid = 0;

 protected:
  void OnInit() override;
  void OnExcute() override;
  std::string OnGetConditionString() override;
};

class AchieveCondition1006 final : public AchieveConditionBase {
 public:
  const char* ClassName() const override { return "AchieveCondition1006"; }
  int32_t entityid = 0;
  int32_t count = 0;

 protected:
  void OnInit() override;
  void OnExcute() override;
  std::string OnGetConditionString() override;
};
