// One download for the scripts: the GET of an address into a file inside the
// data folder. The file is replaced only by a whole 2xx body; until then an
// older file at the target stays as it was.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/WebRequest.h"

namespace Zek::Net {

class HTTPFileWeb : public std::enable_shared_from_this<HTTPFileWeb> {
 public:
  using TextCallback = std::function<void(const std::string&)>;

  // `target` must already be confined to the data folder (ResolveTarget).
  HTTPFileWeb(std::string url, std::filesystem::path target, TextCallback callback);

  // -1 without a request, 1 once done, -2 on a connection or protocol error,
  // else the progress from 0 to 1.
  float GetDownloadProgress() const;

  // Points the request at `url` and the file at `target` (already confined)
  // again; false, changing nothing, once the request was sent.
  bool Retarget(std::string url, std::filesystem::path target);

  // `path` under the data folder, links resolved; nothing (reported) when it
  // is empty, absolute, climbs out with "..", leads out through a link,
  // names a folder, or no data folder is set.
  static std::optional<std::filesystem::path> ResolveTarget(const std::string& path);

  std::unique_ptr<engine::WebRequest> request;
  std::string webUrl;
  std::filesystem::path savePath;
  TextCallback resultCB;
  // The request was sent (a runner took the download).
  bool started = false;
};

}  // namespace Zek::Net
