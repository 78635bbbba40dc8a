/*
 * Keeps the connection settings as one process-wide set and picks the address for each request.
 * LoadConnection checks a whole connection file before it stores anything, so a failed load leaves
 * the earlier settings in force. GetPath reads the addresses and pins afresh on every call, so a
 * load or Reset affects the next lookup. The salt and the test switch live in this file and are
 * reached only through their functions.
 */
#include "save/net/NetConfig.h"

#include <strings.h>

#include <nlohmann/json.hpp>

#include "platform/core/FileIO.h"
#include "platform/core/Log.h"
#include "platform/net/WebRequest.h"
#include "save/protocol/MessageType.h"

namespace Zek::Net {
namespace {

// The request signature's salt when no server connection names one: the
// build setting ROOMFALL_NET_SALT.
constexpr const char* kDefaultShaKey = ROOMFALL_NET_SALT_DEFAULT;
bool testMode = false;

}  // namespace

std::string NetConfig::GetPath(uint16_t type) {
  using GameProtocol::MessageType;
  const bool purchase = type == MessageType::MSG_REQ_APP_IN_PURCHASE || type == MessageType::MSG_QUERY_IN_APP_PURCHASE;
  const std::string& path = purchase && !HttpIAPPath.empty() ? HttpIAPPath : HttpPath;
  // A pinned server is reached over https only: a plain address would send
  // the signed packet in the clear past the pin. The request fails (and
  // stays queued) instead.
  if (!PinnedKeys.empty() && path.size() >= 7 && strncasecmp(path.c_str(), "http://", 7) == 0) {
    engine::Log::Error("NetConfig: a plain http address is refused while server keys are pinned");
    return {};
  }
  return path;
}

// The salt is built on the first call, so it is ready even for a caller that runs during static
// initialisation. The result is a reference: assigning to it changes the salt for all later
// callers.
std::string& NetConfig::ShaKey() {
  static std::string key = kDefaultShaKey;
  return key;
}

bool NetConfig::LoadConnection(const std::filesystem::path& file, std::string& error) {
  std::string why;
  const std::optional<std::string> text = engine::FileIO::ReadText(file, &why);
  if (!text) {
    error = "cannot read the server connection " + file.string() + ": " + why;
    return false;
  }
  // With exceptions off, malformed text gives a discarded value that is no object, so it ends in
  // the "is no JSON object" error below.
  const nlohmann::json connection = nlohmann::json::parse(*text, nullptr, false);
  // A missing key and a value of another type both read as empty, so "salt": 5 is reported like an
  // absent salt.
  auto textOf = [&connection](const char* key) {
    const auto it = connection.is_object() ? connection.find(key) : connection.end();
    return connection.is_object() && it != connection.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  const std::string address = textOf("address");
  const std::string certificate = textOf("certificate");
  const std::string salt = textOf("salt");
  // Entries that are not strings or lack the sha256// prefix are skipped without a report; the
  // load fails only when none is left.
  std::vector<std::string> pins;
  if (connection.is_object() && connection.contains("pins") && connection["pins"].is_array())
    for (const nlohmann::json& pin : connection["pins"])
      if (pin.is_string() && pin.get<std::string>().rfind("sha256//", 0) == 0) pins.push_back(pin.get<std::string>());
  if (!connection.is_object()) {
    error = "the server connection " + file.string() + " is no JSON object";
  } else if (address.rfind("https://", 0) != 0) {
    error = "the server connection " + file.string() + " names no https address";
  } else if (certificate.empty()) {
    error = "the server connection " + file.string() + " names no certificate";
  } else if (pins.empty()) {
    error = "the server connection " + file.string() + " names no sha256// pin of the server's key";
  } else if (salt.size() != 37) {
    error = "the server connection " + file.string() + " holds no signing salt of 37 characters";
  } else {
    std::filesystem::path trusted = certificate;
    // Resolved against the connection file's folder, not the working directory: "ca.pem" named in
    // conf/server.json becomes conf/ca.pem.
    if (trusted.is_relative()) trusted = file.parent_path() / trusted;
    std::error_code ec;
    // The error_code overload does not throw on a file system error; such a path counts as
    // missing.
    if (!std::filesystem::is_regular_file(trusted, ec)) {
      error = "the server's certificate " + trusted.string() + " is missing";
      return false;
    }
    HttpPath = address;
    PinnedKeys = pins;
    ShaKey() = salt;
    engine::WebRequest::SetTrustedCaFile(trusted.string());
    return true;
  }
  return false;
}

// Turning the switch off succeeds in every build; only a refused request to turn it on returns
// false.
bool NetConfig::SetTestMode(bool on) {
#if defined(NDEBUG) && !defined(ROOMFALL_NET_TEST_SWITCH)
  if (on) {
    engine::Log::Error("NetConfig: the network test switch is not available in a release build");
    return false;
  }
#endif
  testMode = on;
  return true;
}

bool NetConfig::IsTestMode() { return testMode; }

void NetConfig::Reset() {
  HttpPath.clear();
  HttpIAPPath.clear();
  ShaKey() = kDefaultShaKey;
  PinnedKeys.clear();
  MaxReplyBytes = kDefaultMaxReplyBytes;
  testMode = false;
}

}  // namespace Zek::Net
