// The attribution adapter's calls onto the installed attribution service.
#include "services/analytics/SingularManage.h"

#include <exception>

#include "platform/core/Log.h"
#include "services/SdkManager.h"
#include "services/analytics/AnalyticsBackends.h"

void SingularManage::InitSDK(const std::string& customerId) {
  engine::Log::Info("SingularManage InitSDK customerId:" + customerId);
  AttributionBackend* service = AnalyticsBackends::Attribution();
  // Without an installed service the start-up ends here, so the "SingularSDK Init" message is not
  // sent either.
  if (service == nullptr) return;
  // The user id goes in before Initialize so that the service already knows it when it starts.
  // With the local log, id "42" gives "attribution user 42" and then "attribution start".
  service->SetCustomUserId(customerId);
  SdkManager::dotLogStrMsg(8023, "SingularSDK Init");
  service->Initialize();
}

void SingularManage::SendEvent(const std::string& eventName) {
  engine::Log::Info("SingularManage SendEvent " + eventName);
  // The pointer is declared inside the condition, so a null service skips the call. The empty list
  // stands for an event without attributes.
  if (AttributionBackend* service = AnalyticsBackends::Attribution()) service->SendEvent(eventName, {});
}

void SingularManage::SendEvent(const std::string& eventName,
                               const std::vector<std::pair<std::string, std::string>>& eventValues) {
  engine::Log::Info("SingularManage SendEvent " + eventName);
  if (AttributionBackend* service = AnalyticsBackends::Attribution()) service->SendEvent(eventName, eventValues);
}

void SingularManage::SendRevenue(const std::string& currency, double amount, const std::string& productSKU,
                                 const std::string& productName, const std::string& productCategory,
                                 int productQuantity, double productPrices) {
  engine::Log::Info("SingularManage SendRevenue " + productSKU);
  AttributionBackend* service = AnalyticsBackends::Attribution();
  if (service == nullptr) return;
  try {
    // The values are matched to the revenue record by position, so their order must follow that
    // record: currency, amount, SKU, name, category, quantity, unit price.
    service->SendRevenue({currency, amount, productSKU, productName, productCategory, productQuantity, productPrices});
  } catch (const std::exception& e) {
    engine::Log::Error("SingularManage SendRevenue: the purchase data could not be sent");
    engine::Log::Info(e.what());
  }
}

void SingularManage::SetCurrencyCode(const std::string& currencyCode) {
  engine::Log::Info("SingularManage SetCurrencyCode " + currencyCode);
  if (AttributionBackend* service = AnalyticsBackends::Attribution()) {
    // Passing true asks the service to replace an earlier currency, so a later change of currency
    // is not held back by the first one.
    service->SetGlobalProperty("CurrencyCode", currencyCode, true);
  }
}

void SingularManage::SetGlobalProperty(const std::string& key, const std::string& value, bool overrideExisting) {
  if (AttributionBackend* service = AnalyticsBackends::Attribution()) {
    service->SetGlobalProperty(key, value, overrideExisting);
  }
}

void SingularManage::SetAge(int age) {
  if (AttributionBackend* service = AnalyticsBackends::Attribution()) service->SetAge(age);
}

void SingularManage::SetGender(const std::string& gender) {
  if (AttributionBackend* service = AnalyticsBackends::Attribution()) service->SetGender(gender);
}

// The parameter has no name because it is ignored: a call with true still sends false, which the
// local log shows as "off".
void SingularManage::SetAllowAutoIAPComplete(bool) {
  if (AttributionBackend* service = AnalyticsBackends::Attribution()) service->SetAllowAutoIAPComplete(false);
}
