// The three analytics services the adapters talk to: the analytics and
// crash-reporting service, the attribution service and the engine's own
// analytics. Each is an interface; the desktop build installs the local log
// (LocalAnalyticsLog) and tests install recorders.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct AnalyticsParam {
  std::string name;
  std::variant<std::string, double> value;
};

class AnalyticsBackend {
 public:
  virtual ~AnalyticsBackend() = default;
  // Checks (and where it can, fixes) what the service needs; `answer` may run
  // on any thread, later or at once, with the status name.
  virtual void CheckDependencies(std::function<void(bool available, std::string status)> answer) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) = 0;
  virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
  virtual void SetCrashKey(const std::string& key, const std::string& value) = 0;
  virtual void SetCrashUserId(const std::string& id) = 0;
};

class AttributionBackend {
 public:
  struct Revenue {
    std::string currency;
    double amount = 0;
    std::string productSKU;
    std::string productName;
    std::string productCategory;
    int productQuantity = 0;
    double productPrice = 0;
  };
  // One rewarded ad's revenue.
  struct AdRevenue {
    std::string adPlatform;
    std::string currency;
    double revenue = 0;
    std::string adUnitId, adUnitName, impressionId, networkName, placementName, adType;
  };
  virtual ~AttributionBackend() = default;
  virtual void SetCustomUserId(const std::string& id) = 0;
  virtual void Initialize() = 0;
  virtual void SendEvent(const std::string& name,
                         const std::vector<std::pair<std::string, std::string>>& attributes) = 0;
  // May throw when the purchase cannot be reported.
  virtual void SendRevenue(const Revenue& revenue) = 0;
  virtual void SendAdRevenue(const AdRevenue& revenue) = 0;
  virtual void SetGlobalProperty(const std::string& key, const std::string& value, bool overrideExisting) = 0;
  virtual void SetAge(int age) = 0;
  virtual void SetGender(const std::string& gender) = 0;
  virtual void SetAllowAutoIAPComplete(bool allowed) = 0;
};

class EngineAnalyticsBackend {
 public:
  virtual ~EngineAnalyticsBackend() = default;
  // Starts the services; `done` runs on the main thread (true on success).
  virtual void Initialize(std::function<void(bool ok, std::string error)> done) = 0;
  virtual void SetCollection(bool enabled) = 0;
  virtual std::string UserId() = 0;
};

// The installed services. Install puts the local log behind all three; tests
// put their recorders in; Reset drops them (the adapters then do nothing).
class AnalyticsBackends {
 public:
  static void Install();
  static void Reset();
  static void Set(std::shared_ptr<AnalyticsBackend> analytics, std::shared_ptr<AttributionBackend> attribution,
                  std::shared_ptr<EngineAnalyticsBackend> engine);
  static AnalyticsBackend* Analytics() { return analytics_.get(); }
  static AttributionBackend* Attribution() { return attribution_.get(); }
  static EngineAnalyticsBackend* Engine() { return engine_.get(); }

 private:
  static inline std::shared_ptr<AnalyticsBackend> analytics_;
  static inline std::shared_ptr<AttributionBackend> attribution_;
  static inline std::shared_ptr<EngineAnalyticsBackend> engine_;
};
