#include "save/net/HTTPFileWeb.h"

#include "platform/core/FileIO.h"
#include "platform/core/Log.h"
#include "platform/net/DownloadHandlerFile.h"
#include "save/net/NetSaveLink.h"

namespace Zek::Net {

HTTPFileWeb::HTTPFileWeb(std::string url, std::filesystem::path target, TextCallback callback)
    : request(engine::WebRequest::Get(url)),
      webUrl(std::move(url)),
      savePath(std::move(target)),
      resultCB(std::move(callback)) {
  request->SetDownloadHandler(std::make_unique<engine::DownloadHandlerFile>(savePath));
}

bool HTTPFileWeb::Retarget(std::string url, std::filesystem::path target) {
  if (started) return false;
  request = engine::WebRequest::Get(url);
  webUrl = std::move(url);
  savePath = std::move(target);
  request->SetDownloadHandler(std::make_unique<engine::DownloadHandlerFile>(savePath));
  return true;
}

float HTTPFileWeb::GetDownloadProgress() const {
  if (request == nullptr) return -1;
  if (request->isDone()) return 1;
  const auto result = request->result();
  if (result == engine::WebRequestResult::ConnectionError || result == engine::WebRequestResult::ProtocolError) {
    return -2;
  }
  return std::max(0.0f, request->downloadProgress());
}

std::optional<std::filesystem::path> HTTPFileWeb::ResolveTarget(const std::string& path) {
  const std::filesystem::path& root = NetSaveLink::DataFolder();
  const std::filesystem::path relative(path);
  // The one confinement of the engine: ".." that climbs out, an absolute
  // path, and a link that leads out of the folder are all refused.
  std::optional<std::filesystem::path> target;
  if (!root.empty() && path.find('\0') == std::string::npos && relative.has_filename())
    target = engine::FileIO::ResolveInside(root, relative);
  if (!target) {
    engine::Log::Error("DownloadFile: the target \"" + path + "\" is outside the data folder and is refused");
    return std::nullopt;
  }
  // The download replaces a file, never the data folder or a folder in it.
  std::error_code ec;
  if (std::filesystem::is_directory(*target, ec)) {
    engine::Log::Error("DownloadFile: the target \"" + path + "\" is a folder and is refused");
    return std::nullopt;
  }
  return target;
}

}  // namespace Zek::Net
