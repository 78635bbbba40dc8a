// The engine analytics adapter: start-up and the collection switch.
#include "services/analytics/AnalyticsServiceManage.h"

#include "platform/core/Log.h"
#include "services/analytics/AnalyticsBackends.h"

// Drives the engine analytics backend from start-up to collection. Start asks the backend to
// initialise, and a good answer sets isInit and turns collection on; the user id reads as empty
// until then. With no backend installed nothing happens beyond the log lines, and after a failed
// start isInit stays false.
void AnalyticsServiceManage::Start() {
  engine::Log::Info("Analytics InitializeAsync");
  EngineAnalyticsBackend* service = AnalyticsBackends::Engine();
  if (service == nullptr) return;
  service->Initialize([this](bool ok, std::string error) {
    if (!ok) {
      engine::Log::Error("Analytics initialisation failed: " + error);
      return;
    }
    isInit = true;
    // Runs on every successful start, so a switch-off has to come after this point to last.
    SetAnalyticsEnabled();
  });
}

void AnalyticsServiceManage::SetAnalyticsEnabled() {
  engine::Log::Info("Analytics SetAnalyticsEnabled");
  if (EngineAnalyticsBackend* service = AnalyticsBackends::Engine()) service->SetCollection(true);
}

void AnalyticsServiceManage::SetAnalyticsDisabled() {
  engine::Log::Info("Analytics SetAnalyticsDisabled");
  if (EngineAnalyticsBackend* service = AnalyticsBackends::Engine()) service->SetCollection(false);
}

std::string AnalyticsServiceManage::GetAnalyticsUserId() {
  EngineAnalyticsBackend* service = AnalyticsBackends::Engine();
  return isInit && service != nullptr ? service->UserId() : std::string();
}
