/*
 * Runs a local HTTPS server on its own thread, records each PUT, POST and GET it receives and
 * answers as the installed handler decides. A reply can be plain, held back, streamed in chunks or
 * cut off halfway. Server threads and the test share the handler, the request list and the release
 * state under one mutex, and a condition variable wakes held replies. Stopping and starting again
 * keeps the port, so addresses handed out earlier stay valid.
 */
#include "ProtocolTestServer.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

namespace Zek::Net::test {

ProtocolTestServer::ProtocolTestServer() : certificate_("protocol") { Start(); }

ProtocolTestServer::~ProtocolTestServer() { Stop(); }

void ProtocolTestServer::Start() {
  if (running()) return;
  {
    // Stop() leaves this flag set; unless it is cleared, a held reply would be let go at once
    // after a restart.
    std::lock_guard<std::mutex> lock(mutex_);
    releasing_ = false;
  }
  server_ = std::make_unique<httplib::SSLServer>(certificate_.certificate(), certificate_.key());
  if (!server_->is_valid()) throw std::runtime_error("TLS server set-up failed");
  server_->set_keep_alive_timeout(1);
  Routes();
  if (port_ <= 0) {
    port_ = server_->bind_to_any_port("127.0.0.1");
  } else {
    // The port was ours a moment ago; give the kernel a few tries.
    bool bound = false;
    for (int i = 0; i < 100 && !bound; ++i) {
      bound = server_->bind_to_port("127.0.0.1", port_);
      if (!bound) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!bound) port_ = -1;
  }
  if (port_ <= 0) throw std::runtime_error("cannot bind 127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // Listening begins on the other thread, so wait up to about a second (500 times 2 ms) for it to
  // accept requests.
  for (int i = 0; i < 500 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

void ProtocolTestServer::Stop() {
  if (!running()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Held handlers must be woken before the join below, or stopping could wait out their
    // 30-second limit.
    releasing_ = true;
  }
  release_.notify_all();
  server_->stop();
  thread_.join();
  server_.reset();
}

void ProtocolTestServer::ReleaseHeld() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // A counter rather than a flag: it frees the replies held now, while a later one notes the new
    // number and waits for the next release.
    ++releaseGeneration_;
  }
  release_.notify_all();
}

void ProtocolTestServer::SetHandler(Handler handler) {
  std::lock_guard<std::mutex> lock(mutex_);
  handler_ = std::move(handler);
}

std::string ProtocolTestServer::Url(const std::string& path) const {
  return "https://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<ProtocolTestServer::Seen> ProtocolTestServer::Requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return seen_;
}

void ProtocolTestServer::Routes() {
  auto serve = [this](const httplib::Request& req, httplib::Response& res) {
    Seen seen{req.method, req.path, req.body, {}};
    for (const auto& [key, value] : req.headers) seen.headers[key] = value;
    std::unique_lock<std::mutex> lock(mutex_);
    seen_.push_back(seen);
    ++hits_;
    // The handler runs with the mutex held, so it must not call SetHandler(), Requests() or
    // ReleaseHeld(), which take the same lock.
    Reply reply = handler_ ? handler_(seen) : Reply{};
    if (reply.hang) {
      const int generation = releaseGeneration_;
      // Waiting gives up the mutex, so other requests are served and recorded meanwhile.
      release_.wait_for(lock, std::chrono::seconds(30),
                        [this, generation] { return releasing_ || releaseGeneration_ != generation; });
    }
    res.status = reply.status;
    for (const auto& [key, value] : reply.headers) res.set_header(key, value);
    if (reply.stream > 0) {
      const std::size_t total = reply.stream;
      res.set_chunked_content_provider("application/octet-stream",
                                       [total](std::size_t offset, httplib::DataSink& sink) {
                                         if (offset >= total) {
                                           sink.done();
                                           return true;
                                         }
                                         // The provider is called again with a growing offset: a
                                         // total of 100000 goes out as 65536 and then 34464 bytes.
                                         static const std::string chunk(64 * 1024, 'x');
                                         return sink.write(chunk.data(), std::min(chunk.size(), total - offset));
                                       });
    } else if (reply.cut) {
      const std::string body = reply.body;
      // Announces twice the bytes it sends, then fails the transfer: for a 10-byte body the client
      // is told 20 and gets 10.
      res.set_content_provider(body.size() * 2, "application/octet-stream",
                               [body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                 sink.write(body.data(), body.size());
                                 return false;
                               });
    } else {
      res.set_content(reply.body, "application/octet-stream");
    }
  };
  server_->Put(".*", serve);
  server_->Post(".*", serve);
  server_->Get(".*", serve);
}

}  // namespace Zek::Net::test
