// AnalyticsServiceManage: the adapter of the engine's analytics service. It
// starts the service when it starts and turns collection on once it is up.
#pragma once

#include <string>

#include "framework/pools/ComponentSingletons.h"

class AnalyticsServiceManage : public SceneSingleton<AnalyticsServiceManage> {
 public:
  void SetAnalyticsEnabled();
  void SetAnalyticsDisabled();
  bool IsAnalyticsServiceInit() const { return isInit; }
  void SetUserId(const std::string&) {}
  std::string GetAnalyticsUserId();

  bool isInit = false;

 protected:
  void Start() override;
};
