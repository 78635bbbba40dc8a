// FirebaseManage: the adapter of the analytics and crash-reporting service.
// Events before the service is ready are dropped; properties and the user id
// are held and replayed once the service says it is available. The service's
// answer may come on any thread: it is queued and handled on the main thread
// in the adapter's next frame, so the replay never races a script call.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "framework/pools/ComponentSingletons.h"

class FirebaseManage : public SceneSingleton<FirebaseManage> {
 public:
  void SendCustomEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue);
  void SendCustomEvent(const std::string& eventName, const std::string& paramName, double paramValue);
  // The entries in their order; an empty list logs the bare event.
  void SendEvent(const std::string& eventName, const std::vector<std::pair<std::string, std::string>>& eventValues);
  void SetCurrencyCode(const std::string& currencyCode);
  void SetUserProperty(const std::string& key, const std::string& value);
  void SetCrashlyticsUserId(const std::string& key, const std::string& value);

  bool isFirebaseInit = false;
  // Values held before the service was ready, in the order first set; a
  // later value for a held key replaces it in place.
  std::vector<std::pair<std::string, std::string>> m_dict;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Hold(const std::string& key, const std::string& value);
  void OnDependencies(bool available, const std::string& status);

  std::mutex lock_;
  std::vector<std::function<void()>> mainThread_;
};
