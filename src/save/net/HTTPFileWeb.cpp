#include "save/net/HTTPFileWeb.h"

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
  bool climbs = false;
  for (const auto& part : relative) climbs = climbs || part == "..";
  if (root.empty() || path.empty() || relative.is_absolute() || relative.has_root_name() || climbs ||
      !relative.has_filename()) {
    engine::Log::Error("DownloadFile: the target \"" + path + "\" is outside the data folder and is refused");
    return std::nullopt;
  }
  return (root / relative).lexically_normal();
}

}  // namespace Zek::Net
