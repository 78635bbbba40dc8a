// The one libcurl multi handle that carries every running web request. Poll()
// advances all transfers without waiting and finishes those that ended; the
// engine calls it once per frame (WebRequestSystem), tests may call it too.
#pragma once

#include <cstddef>
#include <unordered_map>

typedef void CURL;
typedef void CURLM;

namespace engine {

class WebRequest;

class WebTransfers {
 public:
  static WebTransfers& Instance();

  // Non-blocking: reads and writes what the sockets allow, then returns.
  void Poll();
  std::size_t running() const { return requests_.size(); }
  // Most connections open to one host at a time (0: no limit).
  void SetConnectionLimit(long limit);

 private:
  friend class WebRequest;

  WebTransfers();
  ~WebTransfers();
  bool Add(WebRequest* request);
  void Remove(WebRequest* request);

  CURLM* multi_ = nullptr;
  std::unordered_map<CURL*, WebRequest*> requests_;
  bool polling_ = false;
};

}  // namespace engine
