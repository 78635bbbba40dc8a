// The scripts' faces of the three analytics adapters: FirebaseUtils,
// SingularUtils and AnalyticsServiceUtils. Each fetches (or makes) its
// adapter and forwards; JSON texts become ordered key/value lists, and a
// text that is not a JSON object of text values throws (the calling script
// sees the failure; nothing is sent).
#pragma once

#include <string>
#include <utility>
#include <vector>

// The entries of a JSON object whose values are all texts, in the text's
// order; throws std::invalid_argument otherwise.
std::vector<std::pair<std::string, std::string>> ReadTextObject(const std::string& json);

class FirebaseUtils {
 public:
  static void SendCustomEvent(const std::string& eventName, const std::string& paramName,
                              const std::string& paramValue);
  static void SendCustomEvent(const std::string& eventName, const std::string& paramName, double paramValue);
  static void SendFirebaseEvent(const std::string& eventName, const std::string& jsonString);
  static void SetCurrencyCode(const std::string& currencyCode);
  static void SetUserProperty(const std::string& key, const std::string& value);
  static void SetCrashlyticsUserId(const std::string& key, const std::string& value);
};

class SingularUtils {
 public:
  static void InitSingularSDK(const std::string& customerId);
  // Under 5 characters: the event without attributes.
  static void SendSingularEvent(const std::string& eventName, const std::string& jsonString);
  static void SendSingularRevenue(const std::string& currency, double amount, const std::string& productSKU,
                                  const std::string& productName);
  static void SetCurrencyCode(const std::string& currencyCode);
  static void SetGlobalProperty(const std::string& key, const std::string& value, bool overrideExisting);
  static void SetAge(int age);
  static void SetGender(const std::string& gender);
  static void SetAllowAutoIAPComplete(bool allowed);
};

class AnalyticsServiceUtils {
 public:
  static void InitAnalyticsService() {}
  static void SetUserId(const std::string& userID);
  static bool IsAnalyticsServiceInit();
  static std::string GetAnalyticsUserId();
  static void SetAnalyticsEnabled();
  static void SetAnalyticsDisabled();
};
