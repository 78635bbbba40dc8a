// HttpsObjectStore: a public, read-only bucket served over HTTPS with the
// engine's web requests, pinned to the server's key when pins are set. The
// listing is GET <base>/ answering {"objects":[{"key":..,"etag":..}]}; an
// object is GET <base>/<escaped key> with If-None-Match. Replies are capped
// in size; a truncated, oversized or malformed one is reported once and
// answered as a failure. No credentials are held on the device.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/WebRequest.h"
#include "services/cloud/ObjectStore.h"

class HttpsObjectStore final : public ObjectStore {
 public:
  static constexpr std::uint64_t kMaxListingBytes = 1u << 20;
  static constexpr std::uint64_t kMaxObjectBytes = 8u << 20;

  // `baseUrl` must be https; `pins` in the web request's pin form (may be
  // empty: the normal certificate validation alone).
  HttpsObjectStore(std::string baseUrl, std::string pins);

  void List(std::function<void(std::optional<std::vector<Entry>>)> answer) override;
  void Get(const std::string& key, const std::string& ifNoneMatch,
           std::function<void(std::optional<std::string>)> answer) override;
  void Update() override;

  // The listing reply read, or nothing (and one report) when it is not the
  // expected JSON.
  static std::optional<std::vector<Entry>> ReadListing(const std::string& body);

 private:
  struct Pending {
    std::unique_ptr<engine::WebRequest> request;
    std::function<void(engine::WebRequest&)> done;
  };
  std::unique_ptr<engine::WebRequest> Prepare(std::unique_ptr<engine::WebRequest> request, std::uint64_t cap);

  std::string base_;
  std::string pins_;
  std::vector<Pending> pending_;
};
