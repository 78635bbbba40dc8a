// Plain web requests for the scripts: text GETs and form POSTs retried on
// time-out, JSON posts to the account service with the three identity
// headers, and the registration post. The components live on one kept host
// object. Only statuses and lengths are logged, never bodies, tokens or
// query strings.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/net/WebRequest.h"

namespace Zek::Net {

class HTTPGetClient : public engine::Component {
 public:
  using TextCallback = std::function<void(const std::string&)>;

  struct HTTPGetData {
    std::string header;
    std::string body;
  };

  // The account-service host ("https://host"); a setting, empty by default.
  static inline std::string AccountHost;
  // Seconds a request may take.
  static constexpr int kTimeout = 10;

  static engine::GameObject* HostObject();

  // ---- GET and form POST (a new component each; it goes when it answered) ----
  static void SendGet(const std::string& address, TextCallback callback);
  static void SendPost(const std::string& address, const engine::WebRequest::Form& form, TextCallback callback);
  void StartSendGet(const std::string& address, TextCallback callback);
  void StartSendPost(const std::string& address, const engine::WebRequest::Form& form, TextCallback callback);

  // ---- JSON post (components are reused once their post has ended) ----------
  static void SendPost(const std::string& address, const std::string& deviceId, const std::string& customerId,
                       const std::string& token, const std::string& json, TextCallback callback);
  void StartSendPost(const std::string& address, const std::string& deviceId, const std::string& customerId,
                     const std::string& token, const std::string& json, TextCallback callback);
  // The first ended component after the first one, else a new one.
  static HTTPGetClient* GetHTTPGetClient();

  // The registration post to AccountHost + "/cloud/v1/user/reg".
  void PostData(const std::string& json);

  bool isTimeOut() const;
  bool isEnd = false;
  double starttime = 0;

  // The address without its query or fragment, for log lines.
  static std::string ForLog(const std::string& address);

 private:
  engine::Routine PlainRoutine(std::string address, bool post, engine::WebRequest::Form form, TextCallback callback);
  engine::Routine JsonRoutine(std::string address, std::string deviceId, std::string customerId, std::string token,
                              std::string json, TextCallback callback, int retry);
  engine::Routine RegistrationRoutine(std::string json);

  std::unique_ptr<engine::WebRequest> _uwr;
  std::unique_ptr<engine::WebRequest> _uwebr1;
};

}  // namespace Zek::Net
