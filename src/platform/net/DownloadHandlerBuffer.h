// The default download handler: the body stays in memory, read as bytes or
// as text once the request is done.
#pragma once

#include "platform/net/DownloadHandler.h"

namespace engine {

class DownloadHandlerBuffer : public DownloadHandler {
 public:
  bool ReceiveData(const char* data, std::size_t size) override;
  void Complete(bool) override {}
  const std::string& data() const override { return body_; }

 private:
  std::string body_;
};

}  // namespace engine
