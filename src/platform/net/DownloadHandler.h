// Receives the body of a web request as it arrives and learns at the end
// whether the transfer succeeded. The default keeps the body in memory.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

class DownloadHandler {
 public:
  virtual ~DownloadHandler() = default;

  // Called on the main thread inside the frame's transfer poll for each piece
  // of the final response body. Returning false stops the transfer, which
  // then ends as a data-processing error with error() as its cause.
  virtual bool ReceiveData(const char* data, std::size_t size) = 0;
  // Called once when the transfer ends; `success` is true only for a whole
  // body with a 2xx status. Not called for a request that was never sent.
  virtual void Complete(bool success) = 0;

  // The body kept in memory (empty for handlers that store it elsewhere).
  virtual const std::string& data() const;
  std::string text() const { return data(); }
  // Why the last ReceiveData or Complete failed; empty when nothing failed.
  const std::string& error() const { return error_; }

 protected:
  std::string error_;
};

}  // namespace engine
