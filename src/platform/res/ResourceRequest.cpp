/*
 * Holds completion callbacks until Resources::Poll finishes the request, or runs one at once if it
 * is done, logging any std::exception thrown.
 */
#include "platform/res/ResourceRequest.h"

#include <exception>

#include "platform/core/Log.h"

namespace engine {

void ResourceRequest::OnCompleted(Callback callback) {
  if (!callback) return;
  if (!done_) {
    callbacks_.push_back(std::move(callback));
    return;
  }
  try {
    callback(*this);
  } catch (const std::exception& e) {
    Log::Exception(std::string("ResourceRequest callback for ") + path_ + ": " + e.what());
  }
}

}  // namespace engine
