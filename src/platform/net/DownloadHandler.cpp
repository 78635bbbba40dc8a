/*
 * The fallback string is static, so the returned reference stays valid.
 */
#include "platform/net/DownloadHandler.h"

namespace engine {

const std::string& DownloadHandler::data() const {
  static const std::string kEmpty;
  return kEmpty;
}

}  // namespace engine
