// The desktop's analytics: every event, property and attribution call
// becomes one readable line of "analytics.log" in the data folder. Nothing
// leaves the machine. The plain preference "AnalyticsLog" set to 0 switches
// the log off (no line is written while it is 0).
#pragma once

#include <string>
#include <string_view>

#include "services/analytics/AnalyticsBackends.h"

class LocalAnalyticsLog final : public AnalyticsBackend, public AttributionBackend, public EngineAnalyticsBackend {
 public:
  static constexpr std::string_view kFile = "analytics.log";
  static constexpr std::string_view kSwitch = "AnalyticsLog";

  static bool Enabled();
  static void SetEnabled(bool on);

  // Analytics and crash reports. Always available: answers at once.
  void CheckDependencies(std::function<void(bool, std::string)> answer) override;
  void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) override;
  void SetUserProperty(const std::string& key, const std::string& value) override;
  void SetCrashKey(const std::string& key, const std::string& value) override;
  void SetCrashUserId(const std::string& id) override;

  // Attribution.
  void SetCustomUserId(const std::string& id) override;
  void Initialize() override;
  void SendEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& attributes) override;
  void SendRevenue(const Revenue& revenue) override;
  void SendAdRevenue(const AdRevenue& revenue) override;
  void SetGlobalProperty(const std::string& key, const std::string& value, bool overrideExisting) override;
  void SetAge(int age) override;
  void SetGender(const std::string& gender) override;
  void SetAllowAutoIAPComplete(bool allowed) override;

  // Engine analytics.
  void Initialize(std::function<void(bool, std::string)> done) override;
  void SetCollection(bool enabled) override;
  std::string UserId() override { return collecting_ ? "local" : ""; }

 private:
  static void Write(std::string_view line);
  bool collecting_ = false;
};
