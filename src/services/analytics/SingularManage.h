// SingularManage: the adapter of the attribution service. It keeps no state;
// it fixes the order of the start-up calls, the currency property's name,
// and never lets the service complete purchases on its own.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/pools/ComponentSingletons.h"

class SingularManage : public SceneSingleton<SingularManage> {
 public:
  void InitSDK(const std::string& customerId);
  void SendEvent(const std::string& eventName);
  void SendEvent(const std::string& eventName, const std::vector<std::pair<std::string, std::string>>& eventValues);
  // A failure of the service is logged and swallowed.
  void SendRevenue(const std::string& currency, double amount, const std::string& productSKU,
                   const std::string& productName, const std::string& productCategory, int productQuantity,
                   double productPrices);
  void SetCurrencyCode(const std::string& currencyCode);
  void SetGlobalProperty(const std::string& key, const std::string& value, bool overrideExisting);
  void SetAge(int age);
  void SetGender(const std::string& gender);
  // Purchases are always completed by the game: the service is told false.
  void SetAllowAutoIAPComplete(bool allowed);
};
