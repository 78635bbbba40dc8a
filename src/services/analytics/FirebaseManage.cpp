// The analytics and crash-reporting adapter: drop or hold before readiness,
// the main-thread handoff of the dependency answer and the replay.
#include "services/analytics/FirebaseManage.h"

#include "platform/core/Log.h"
#include "services/analytics/AnalyticsBackends.h"

// Keeps calls away from the analytics backend until it has reported that it is available. Start
// asks for the dependency check, whose answer puts an action into mainThread_; Update runs that
// action, and OnDependencies sets isFirebaseInit and replays m_dict through the public setters.
// Before that, event calls return after their log line and setters store their value with Hold.
// lock_ guards mainThread_ alone, so the flag and m_dict must stay on the main thread.
void FirebaseManage::Start() {
  engine::Log::Info("FirebaseManage Start");
  isFirebaseInit = false;
  AnalyticsBackend* service = AnalyticsBackends::Analytics();
  if (service == nullptr) return;
  // The answer only queues itself; Update handles it on the main thread.
  service->CheckDependencies([this](bool available, std::string status) {
    std::lock_guard<std::mutex> guard(lock_);
    // The status is captured by copy because the action runs in a later Update, when the
    // callback's own argument is gone.
    mainThread_.push_back([this, available, status] { OnDependencies(available, status); });
  });
}

void FirebaseManage::Update() {
  // The actions are swapped out under the lock and run after it is released. Another thread can
  // then queue without waiting for them, and an action that leads to a new answer does not block
  // on lock_; what it queues waits for the next Update.
  std::vector<std::function<void()>> due;
  {
    std::lock_guard<std::mutex> guard(lock_);
    due.swap(mainThread_);
  }
  for (auto& action : due) action();
}

void FirebaseManage::OnDependencies(bool available, const std::string& status) {
  if (!available) {
    engine::Log::Error("FirebaseManage Could not resolve all dependencies: " + status);
    return;
  }
  engine::Log::Info("FirebaseManage dependencies " + status);
  // Must be set before the replay: the setters test this flag and would otherwise put each value
  // straight back into m_dict.
  isFirebaseInit = true;
  std::vector<std::pair<std::string, std::string>> held;
  // Replaying from a separate list keeps the loop valid even if a setter calls Hold, which may
  // grow m_dict.
  held.swap(m_dict);
  for (const auto& [key, value] : held) {
    // m_dict does not record which setter stored an entry, so the key "userId" alone marks the
    // crash user id.
    if (key == "userId") {
      SetCrashlyticsUserId(key, value);
    } else {
      SetUserProperty(key, value);
    }
  }
}

void FirebaseManage::Hold(const std::string& key, const std::string& value) {
  // Holding a=1, b=2 and then a=3 leaves a=3, b=2, so the replay sends each key once, with its
  // latest value.
  for (auto& entry : m_dict) {
    if (entry.first == key) {
      entry.second = value;
      return;
    }
  }
  m_dict.emplace_back(key, value);
}

void FirebaseManage::SendCustomEvent(const std::string& eventName, const std::string& paramName,
                                     const std::string& paramValue) {
  engine::Log::Info("FirebaseManage SendCustomEvent");
  // The backend is tested as well as the flag, because AnalyticsBackends::Reset can drop it after
  // the adapter became ready.
  if (!isFirebaseInit || AnalyticsBackends::Analytics() == nullptr) return;
  AnalyticsBackends::Analytics()->LogEvent(eventName, {{paramName, paramValue}});
}

void FirebaseManage::SendCustomEvent(const std::string& eventName, const std::string& paramName, double paramValue) {
  engine::Log::Info("FirebaseManage SendCustomEvent");
  if (!isFirebaseInit || AnalyticsBackends::Analytics() == nullptr) return;
  AnalyticsBackends::Analytics()->LogEvent(eventName, {{paramName, paramValue}});
}

void FirebaseManage::SendEvent(const std::string& eventName,
                               const std::vector<std::pair<std::string, std::string>>& eventValues) {
  engine::Log::Info("FirebaseManage SendEvent");
  if (!isFirebaseInit || AnalyticsBackends::Analytics() == nullptr) return;
  std::vector<AnalyticsParam> params;
  // The values go in as texts, so "12" is logged as a text and not as a number.
  for (const auto& [key, value] : eventValues) params.push_back({key, value});
  AnalyticsBackends::Analytics()->LogEvent(eventName, params);
}

void FirebaseManage::SetCurrencyCode(const std::string& currencyCode) {
  engine::Log::Info("FirebaseManage SetCurrencyCode");
  if (!isFirebaseInit || AnalyticsBackends::Analytics() == nullptr) {
    Hold("currency_code", currencyCode);
    return;
  }
  AnalyticsBackends::Analytics()->SetUserProperty("currency_code", currencyCode);
}

void FirebaseManage::SetUserProperty(const std::string& key, const std::string& value) {
  engine::Log::Info("FirebaseManage SetUserProperty");
  if (!isFirebaseInit || AnalyticsBackends::Analytics() == nullptr) {
    Hold(key, value);
    return;
  }
  AnalyticsBackends::Analytics()->SetUserProperty(key, value);
  // The same pair also goes to crash reporting, so crash reports can be read against the user's
  // properties.
  AnalyticsBackends::Analytics()->SetCrashKey(key, value);
}

void FirebaseManage::SetCrashlyticsUserId(const std::string& key, const std::string& value) {
  engine::Log::Info("FirebaseManage SetCrashlyticsUserId");
  if (!isFirebaseInit || AnalyticsBackends::Analytics() == nullptr) {
    Hold(key, value);
    return;
  }
  AnalyticsBackends::Analytics()->SetCrashUserId(value);
}
