// The HTTPS object store: requests, their caps and the listing's reading.
#include "services/cloud/HttpsObjectStore.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "services/SdkManager.h"

namespace {

// Prepare gives this limit to listings and downloads alike.
constexpr int kTimeoutSeconds = 30;

// Each byte outside the unreserved set (and "/", which separates the key's
// folders) as %XX.
std::string EscapeKey(const std::string& key) {
  std::string out;
  // The byte is read as unsigned because a negative char would widen to an int with leading FF
  // digits and spoil the two-digit form.
  for (unsigned char c : key) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~' || c == '/') {
      out += static_cast<char>(c);
    } else {
      // Four chars hold the percent sign, two hex digits and the closing zero. A space (0x20)
      // becomes "%20", so "a b/c.txt" becomes "a%20b/c.txt".
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

}  // namespace

// Trailing slashes are dropped because List and Get add their own "/" after the base; kept, they
// would double it.
HttpsObjectStore::HttpsObjectStore(std::string baseUrl, std::string pins)
    : base_(std::move(baseUrl)), pins_(std::move(pins)) {
  while (!base_.empty() && base_.back() == '/') base_.pop_back();
}

std::unique_ptr<engine::WebRequest> HttpsObjectStore::Prepare(std::unique_ptr<engine::WebRequest> request,
                                                              std::uint64_t cap) {
  // Limits and pins are set here, before the caller sends the request. Empty pins are not passed
  // on.
  request->SetTimeout(kTimeoutSeconds);
  request->SetMaxBodyBytes(cap);
  if (!pins_.empty()) request->SetPinnedPublicKey(pins_);
  return request;
}

std::optional<std::vector<ObjectStore::Entry>> HttpsObjectStore::ReadListing(const std::string& body) {
  // The false argument makes the parser return a discarded value on bad JSON instead of throwing,
  // so the next test handles every bad shape in one place.
  const nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("objects") || !parsed["objects"].is_array()) {
    SdkManager::Bugly_Report("IAMazonS3Manager", "the listing is not readable", {});
    return std::nullopt;
  }
  std::vector<Entry> entries;
  for (const auto& item : parsed["objects"]) {
    if (!item.is_object() || !item.contains("key") || !item["key"].is_string() || !item.contains("etag") ||
        !item["etag"].is_string()) {
      SdkManager::Bugly_Report("IAMazonS3Manager", "a listing entry is not readable", {});
      // One bad entry rejects the whole listing, including the entries read so far. An empty
      // "objects" array is different: it yields an empty list, which counts as success.
      return std::nullopt;
    }
    entries.push_back({item["key"].get<std::string>(), item["etag"].get<std::string>()});
  }
  return entries;
}

void HttpsObjectStore::List(std::function<void(std::optional<std::vector<Entry>>)> answer) {
  // rfind from position 0 can match only at the very start, which makes this a prefix test. On
  // refusal the answer runs before List returns.
  if (base_.rfind("https://", 0) != 0) {
    SdkManager::Bugly_Report("IAMazonS3Manager", "the bucket address is not https", {});
    answer(std::nullopt);
    return;
  }
  auto request = Prepare(engine::WebRequest::Get(base_ + "/"), kMaxListingBytes);
  request->SendWebRequest();
  // The request must stay owned here while it runs. The lambda keeps its own copy of the answer,
  // since the parameter is gone by the time Update calls it.
  pending_.push_back({std::move(request), [answer](engine::WebRequest& done) {
                        if (done.result() != engine::WebRequestResult::Success || done.responseCode() != 200) {
                          SdkManager::Bugly_Report("IAMazonS3Manager", "listing failed: " + done.error(), {});
                          answer(std::nullopt);
                          return;
                        }
                        answer(ReadListing(done.downloadHandler().text()));
                      }});
}

void HttpsObjectStore::Get(const std::string& key, const std::string& ifNoneMatch,
                           std::function<void(std::optional<std::string>)> answer) {
  if (base_.rfind("https://", 0) != 0) {
    answer(std::nullopt);
    return;
  }
  auto request = Prepare(engine::WebRequest::Get(base_ + "/" + EscapeKey(key)), kMaxObjectBytes);
  // Without a remembered tag the request is unconditional, and the server sends the object in
  // full.
  if (!ifNoneMatch.empty()) request->SetRequestHeader("If-None-Match", ifNoneMatch);
  request->SendWebRequest();
  pending_.push_back({std::move(request), [answer, key](engine::WebRequest& done) {
                        if (done.result() == engine::WebRequestResult::Success && done.responseCode() == 200) {
                          answer(done.downloadHandler().text());
                          return;
                        }
                        // Status 304 means the object still carries the given tag. That is an
                        // ordinary outcome, so the caller gets nothing and no report is made.
                        if (done.responseCode() != 304) {
                          SdkManager::Bugly_Report("IAMazonS3Manager", "download of " + key + " failed", {});
                        }
                        answer(std::nullopt);
                      }});
}

void HttpsObjectStore::Update() {
  // Finished requests leave the list before their callbacks run, because a callback may call Get
  // and append to pending_, which could invalidate the iterators. With A and C done and B running,
  // A and C move out and B stays.
  std::vector<Pending> finished;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->request->isDone()) {
      finished.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  // The requests die with this local list, so a callback must not keep the reference it is given.
  for (Pending& p : finished) p.done(*p.request);
}
