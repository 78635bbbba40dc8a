// The analytics facades and their JSON reading, and the scripts' bindings.
#include "services/analytics/AnalyticsFacades.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"
#include "services/analytics/AnalyticsServiceManage.h"
#include "services/analytics/FirebaseManage.h"
#include "services/analytics/SingularManage.h"

// Passes the scripts' analytics calls on to the three adapters and registers those calls with Lua.
// A call goes from a bound lambda or helper, through a static method of one of the Utils classes,
// to the adapter that Instance() returns; no state is kept here besides the registration flags.
// ReadTextObject stands in front of the two JSON event calls and turns their text into ordered
// pairs. The constants at the end do their registering as a side effect of being initialised.
std::vector<std::pair<std::string, std::string>> ReadTextObject(const std::string& json) {
  // The false argument turns parse exceptions off: malformed or empty text comes back as a
  // discarded value, so the next check can raise one kind of exception for every bad text.
  // ordered_json keeps the keys as written, where plain json would sort them by name.
  const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(json, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) throw std::invalid_argument("not a JSON object: " + json);
  std::vector<std::pair<std::string, std::string>> entries;
  // A key written twice yields one entry, in its first place with its last value:
  // {"a":"1","b":"2","a":"3"} gives a=3, then b=2. An empty object gives an empty list. A single
  // number, as in {"level":5}, rejects the whole text, so numbers must be written as "5".
  for (const auto& [key, value] : parsed.items()) {
    if (!value.is_string()) throw std::invalid_argument("the value of " + key + " is not a text");
    entries.emplace_back(key, value.get<std::string>());
  }
  return entries;
}

void FirebaseUtils::SendCustomEvent(const std::string& eventName, const std::string& paramName,
                                    const std::string& paramValue) {
  FirebaseManage::Instance()->SendCustomEvent(eventName, paramName, paramValue);
}
void FirebaseUtils::SendCustomEvent(const std::string& eventName, const std::string& paramName, double paramValue) {
  FirebaseManage::Instance()->SendCustomEvent(eventName, paramName, paramValue);
}
void FirebaseUtils::SendFirebaseEvent(const std::string& eventName, const std::string& jsonString) {
  // The text is read before the adapter is fetched, so a bad one throws before Instance() is
  // called. Short texts get no special treatment here: an empty text throws, and "{}" is what logs
  // the event without parameters.
  const auto entries = ReadTextObject(jsonString);
  FirebaseManage::Instance()->SendEvent(eventName, entries);
}
void FirebaseUtils::SetCurrencyCode(const std::string& currencyCode) {
  FirebaseManage::Instance()->SetCurrencyCode(currencyCode);
}
void FirebaseUtils::SetUserProperty(const std::string& key, const std::string& value) {
  FirebaseManage::Instance()->SetUserProperty(key, value);
}
void FirebaseUtils::SetCrashlyticsUserId(const std::string& key, const std::string& value) {
  FirebaseManage::Instance()->SetCrashlyticsUserId(key, value);
}

void SingularUtils::InitSingularSDK(const std::string& customerId) { SingularManage::Instance()->InitSDK(customerId); }
void SingularUtils::SendSingularEvent(const std::string& eventName, const std::string& jsonString) {
  // The shortest object with an entry, {"":""}, has 7 characters, so no attributes are lost by
  // this test. An empty text, "{}" and "null" (4 characters) send the bare event, while "false"
  // (5) reaches the parser and throws.
  if (jsonString.size() < 5) {
    SingularManage::Instance()->SendEvent(eventName);
    return;
  }
  const auto entries = ReadTextObject(jsonString);
  SingularManage::Instance()->SendEvent(eventName, entries);
}
void SingularUtils::SendSingularRevenue(const std::string& currency, double amount, const std::string& productSKU,
                                        const std::string& productName) {
  // The name is passed a second time where Revenue lists the category, and the count is 1, so the
  // unit price equals the amount: a sale of 4.99 is passed on as quantity 1 at 4.99.
  SingularManage::Instance()->SendRevenue(currency, amount, productSKU, productName, productName, 1, amount);
}
void SingularUtils::SetCurrencyCode(const std::string& currencyCode) {
  SingularManage::Instance()->SetCurrencyCode(currencyCode);
}
void SingularUtils::SetGlobalProperty(const std::string& key, const std::string& value, bool overrideExisting) {
  SingularManage::Instance()->SetGlobalProperty(key, value, overrideExisting);
}
void SingularUtils::SetAge(int age) { SingularManage::Instance()->SetAge(age); }
void SingularUtils::SetGender(const std::string& gender) { SingularManage::Instance()->SetGender(gender); }
void SingularUtils::SetAllowAutoIAPComplete(bool allowed) {
  SingularManage::Instance()->SetAllowAutoIAPComplete(allowed);
}

void AnalyticsServiceUtils::SetUserId(const std::string&) { AnalyticsServiceManage::Instance(); }
// Stays false until the backend has reported a successful start, so a false answer can mean still
// starting, failed or no backend installed.
bool AnalyticsServiceUtils::IsAnalyticsServiceInit() {
  return AnalyticsServiceManage::Instance()->IsAnalyticsServiceInit();
}
std::string AnalyticsServiceUtils::GetAnalyticsUserId() {
  return AnalyticsServiceManage::Instance()->GetAnalyticsUserId();
}
void AnalyticsServiceUtils::SetAnalyticsEnabled() { AnalyticsServiceManage::Instance()->SetAnalyticsEnabled(); }
void AnalyticsServiceUtils::SetAnalyticsDisabled() { AnalyticsServiceManage::Instance()->SetAnalyticsDisabled(); }

namespace {

// The two helpers give each SendCustomEvent overload a name of its own, since the address of an
// overloaded function does not say which one is meant.
void SendTextEvent(std::string eventName, std::string paramName, std::string paramValue) {
  FirebaseUtils::SendCustomEvent(eventName, paramName, paramValue);
}
void SendNumberEvent(std::string eventName, std::string paramName, double paramValue) {
  FirebaseUtils::SendCustomEvent(eventName, paramName, paramValue);
}

// The constant exists for its initialiser, which makes the Face call during static initialisation.
// The raw string lists the names separated by white space, line breaks included.
const bool kFirebaseFace = ScriptBindings::Face("FirebaseUtils", R"(
  SendCustomEvent SendFirebaseEvent SetCurrencyCode SetUserProperty SetCrashlyticsUserId
)");
const bool kSingularFace = ScriptBindings::Face("SingularUtils", R"(
  InitSingularSDK SendSingularEvent SendSingularRevenue SetCurrencyCode SetGlobalProperty SetAge SetGender
  SetAllowAutoIAPComplete
)");
const bool kAnalyticsServiceFace = ScriptBindings::Face("AnalyticsServiceUtils", R"(
  InitAnalyticsService SetUserId IsAnalyticsServiceInit GetAnalyticsUserId SetAnalyticsEnabled SetAnalyticsDisabled
)");

// The unary plus turns each captureless lambda into a plain function pointer, the same kind of
// argument as &SendTextEvent. The number variant has its own script name, so a script picks text
// or number by the name it calls.
const bool kAnalyticsBindings = ScriptBindings::Add("Analytics", [] {
  engine::LuaBinding::Class<FirebaseUtils>("FirebaseUtils")
      .Static("SendCustomEvent", &SendTextEvent)
      .Static("SendCustomNumberEvent", &SendNumberEvent)
      .Static(
          "SendFirebaseEvent",
          +[](std::string name, std::string json) { FirebaseUtils::SendFirebaseEvent(name, json); })
      .Static(
          "SetCurrencyCode", +[](std::string code) { FirebaseUtils::SetCurrencyCode(code); })
      .Static(
          "SetUserProperty", +[](std::string key, std::string value) { FirebaseUtils::SetUserProperty(key, value); })
      .Static(
          "SetCrashlyticsUserId",
          +[](std::string key, std::string value) { FirebaseUtils::SetCrashlyticsUserId(key, value); });
  engine::LuaBinding::Class<SingularUtils>("SingularUtils")
      .Static(
          "InitSingularSDK", +[](std::string id) { SingularUtils::InitSingularSDK(id); })
      .Static(
          "SendSingularEvent",
          +[](std::string name, std::string json) { SingularUtils::SendSingularEvent(name, json); })
      .Static(
          "SendSingularRevenue",
          +[](std::string currency, double amount, std::string sku, std::string name) {
            SingularUtils::SendSingularRevenue(currency, amount, sku, name);
          })
      .Static(
          "SetCurrencyCode", +[](std::string code) { SingularUtils::SetCurrencyCode(code); })
      .Static(
          "SetGlobalProperty", +[](std::string key, std::string value,
                                   bool replace) { SingularUtils::SetGlobalProperty(key, value, replace); })
      .Static(
          "SetAge", +[](int age) { SingularUtils::SetAge(age); })
      .Static(
          "SetGender", +[](std::string gender) { SingularUtils::SetGender(gender); })
      .Static(
          "SetAllowAutoIAPComplete", +[](bool allowed) { SingularUtils::SetAllowAutoIAPComplete(allowed); });
  engine::LuaBinding::Class<AnalyticsServiceUtils>("AnalyticsServiceUtils")
      .Static(
          "InitAnalyticsService", +[] { AnalyticsServiceUtils::InitAnalyticsService(); })
      .Static(
          "SetUserId", +[](std::string id) { AnalyticsServiceUtils::SetUserId(id); })
      .Static(
          "IsAnalyticsServiceInit", +[] { return AnalyticsServiceUtils::IsAnalyticsServiceInit(); })
      .Static(
          "GetAnalyticsUserId", +[] { return AnalyticsServiceUtils::GetAnalyticsUserId(); })
      .Static(
          "SetAnalyticsEnabled", +[] { AnalyticsServiceUtils::SetAnalyticsEnabled(); })
      .Static(
          "SetAnalyticsDisabled", +[] { AnalyticsServiceUtils::SetAnalyticsDisabled(); });
});

}  // namespace
