// A task the player pursues during a run: its inputs are event callbacks
// that a task sets for the events it counts, a finish test and a progress
// text that it hands to its window's callback after every counted event.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class EntityBase;

class AdventureTaskBase {
 public:
  virtual ~AdventureTaskBase() = default;

  std::function<void()> Event_GameFinish;
  std::function<void(int64_t)> Event_RecoverHP;
  std::function<void(EntityBase*)> Event_OnMiss;
  std::function<void(EntityBase*, int64_t)> Event_OnCrit;
  std::function<void(EntityBase*)> Event_OnHitted;
  std::function<void(const std::string&)> UIEvent_Update;

  bool IsTaskFinish() { return _IsTaskFinish(); }
  void SetUIUpdateEvent(std::function<void(const std::string&)> callback) { UIEvent_Update = std::move(callback); }
  void UpdateUI() {
    if (UIEvent_Update) UIEvent_Update(GetShowTaskString());
  }

  virtual bool _IsTaskFinish() { return false; }
  virtual std::string GetShowTaskString() = 0;

  // The task of a class name ("AdventureTask" + id); null for a name no
  // task class has.
  static std::unique_ptr<AdventureTaskBase> CreateByName(const std::string& name);
};

// Holds while fewer than three hits were taken.
class AdventureTask1001 : public AdventureTaskBase {
 public:
  AdventureTask1001();
  bool _IsTaskFinish() override { return mHittedCount < HittedMaxCount; }
  std::string GetShowTaskString() override;

  int32_t mHittedCount = 0;
  int32_t HittedMaxCount = 3;
};

// Done once twenty critical hits were made.
class AdventureTask1002 : public AdventureTaskBase {
 public:
  AdventureTask1002();
  bool _IsTaskFinish() override { return mCritCount >= CritMaxCount; }
  std::string GetShowTaskString() override;

  int32_t mCritCount = 0;
  int32_t CritMaxCount = 20;
};
