// Settings of the game-server connection: the addresses, the version
// numbers, the signing salt, the pinned server keys and the test switch. The
// addresses are empty by default, so sends answer locally until a build or
// the start-up configuration sets them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Zek::Net {

class NetConfig {
 public:
  // The game server; empty by default.
  static inline std::string HttpPath;
  // The purchase server (types 15 and 16); empty: the game server is used.
  static inline std::string HttpIAPPath;
  static constexpr int NetVersion = 1;
  static constexpr int AppVersion = 2;
  static constexpr const char* AppVersionName = "1.0.1";

  // The address a request of `type` is put to; empty (and reported) for an
  // http:// address while keys are pinned.
  static std::string GetPath(uint16_t type);

  // The salt that prefixes the signed bytes of every request: 37 upper-case
  // hexadecimal characters. A setting so that builds and servers can agree
  // on their own; this default only serves local development.
  static std::string& ShaKey();

  // Pins of the server's public key ("sha256//" + Base64 of the SHA-256 of
  // its SubjectPublicKeyInfo; a backup pin may follow). Checked in addition
  // to the normal certificate validation; empty: no pin beyond it.
  static inline std::vector<std::string> PinnedKeys;

  // The largest reply body taken from the game server; a longer one is cut
  // off while it arrives and the send fails (and stays queued).
  static constexpr uint64_t kDefaultMaxReplyBytes = 4 * 1024 * 1024;
  static inline uint64_t MaxReplyBytes = kDefaultMaxReplyBytes;

  // Points the game at a game server through its connection file, a JSON
  // object: "address" (an https address), "certificate" (a PEM file the
  // server's certificate is trusted from; relative to the file), "pins"
  // (its key's pins) and "salt" (the signing salt). False, and `error` says
  // why, when the file cannot be read or lacks one of them; nothing changes
  // then.
  static bool LoadConnection(const std::filesystem::path& file, std::string& error);
  // Whether a game server's address is set.
  static bool HasServer() { return !HttpPath.empty(); }

  // The test switch: every send answers at once and every answer counts as
  // a success. Only debug and test builds can turn it on; a release build
  // refuses (and reports) the request.
  static bool SetTestMode(bool on);
  static bool IsTestMode();

  // Back to the defaults (tests).
  static void Reset();
};

}  // namespace Zek::Net
