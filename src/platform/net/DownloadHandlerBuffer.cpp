/*
 * Appends by size, so NUL bytes in the body survive.
 */
#include "platform/net/DownloadHandlerBuffer.h"

namespace engine {

bool DownloadHandlerBuffer::ReceiveData(const char* data, std::size_t size) {
  body_.append(data, size);
  return true;
}

}  // namespace engine
