/*
 * Serves a fixed set of HTTPS routes from a background thread; they echo, fail, cut off, redirect
 * or stall so that a client's handling of each can be tested. The constructor registers the routes
 * and binds the port before it starts the thread, so Url and port are valid once it returns.
 * Handlers run outside the test's thread and share the atomic hit counter and the releasing_ flag,
 * which mutex_ guards. The destructor raises that flag before it stops the server, so a stalled
 * handler does not hold up the join.
 */
#include "TlsTestServer.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

namespace engine::test {

TlsTestServer::TlsTestServer() : certificate_("tls") {
  server_ = std::make_unique<httplib::SSLServer>(certificate_.certificate(), certificate_.key());
  if (!server_->is_valid()) throw std::runtime_error("TLS server set-up failed");
  // Short keep-alive, so that stopping the server never waits long for
  // connections a client still holds.
  server_->set_keep_alive_timeout(1);
  Routes();
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("cannot bind 127.0.0.1");
  // listen_after_bind blocks until the server is stopped, so it needs a thread of its own.
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // Waits for the accept loop to report that it runs, for at most about 500 * 2 ms = 1 s.
  for (int i = 0; i < 500 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

TlsTestServer::~TlsTestServer() {
  {
    // The flag changes under the lock, so a handler that has just tested it and is about to sleep
    // cannot miss the notification.
    std::lock_guard<std::mutex> lock(mutex_);
    releasing_ = true;
  }
  release_.notify_all();
  server_->stop();
  // The thread still uses server_, so it has to end before the server is destroyed.
  if (thread_.joinable()) thread_.join();
  server_.reset();
}

std::string TlsTestServer::Url(const std::string& path) const {
  return "https://127.0.0.1:" + std::to_string(port_) + path;
}

void TlsTestServer::Routes() {
  using httplib::Request;
  using httplib::Response;
  server_->Get("/hello", [this](const Request& req, Response& res) {
    ++hits_;
    res.set_header("X-Echo", req.get_header_value("X-Test"));
    res.set_header("X-Evil-Seen", req.has_header("X-Evil") ? "yes" : "no");
    res.set_content("hello", "text/plain");
  });
  auto echo = [this](const Request& req, Response& res) {
    ++hits_;
    res.set_header("X-Method", req.method);
    res.set_header("X-Content-Type", req.get_header_value("Content-Type"));
    res.set_header("X-Token-Seen", req.get_header_value("X-Token"));
    // httplib also puts the fields of a URL-encoded form body among the parameters, so this
    // returns the name as decoded by the server.
    if (req.has_param("name")) res.set_header("X-Name", req.get_param_value("name"));
    res.set_content(req.body, "application/octet-stream");
  };
  server_->Put("/echo", echo);
  server_->Post("/echo", echo);
  server_->Get("/file", [this](const Request&, Response& res) {
    ++hits_;
    res.set_content("new contents", "application/octet-stream");
  });
  server_->Get("/missing", [this](const Request&, Response& res) {
    ++hits_;
    res.status = 404;
    res.set_content("not here", "text/plain");
  });
  server_->Get("/truncated", [this](const Request&, Response& res) {
    ++hits_;
    // Promises 100 bytes, sends 5 and drops the connection.
    res.set_content_provider(100, "application/octet-stream", [](std::size_t, std::size_t, httplib::DataSink& sink) {
      sink.write("short", 5);
      return false;
    });
  });
  // Redirects: to the plain-text address of the same server and to /hello
  // over https.
  server_->Put("/to-http", [this](const Request&, Response& res) {
    ++hits_;
    // A 307 keeps the method and the body, so a client that followed it would send its PUT again
    // over plain http.
    res.status = 307;
    res.set_header("Location", "http://127.0.0.1:" + std::to_string(port_) + "/echo");
  });
  server_->Get("/to-https", [this](const Request&, Response& res) {
    ++hits_;
    res.status = 302;
    res.set_header("Location", Url("/hello"));
  });
  server_->Get("/slow", [this](const Request&, Response& res) {
    ++hits_;
    // Answers after 5 s at most, or at once when the server is stopping.
    std::unique_lock<std::mutex> lock(mutex_);
    // The predicate covers spurious wake-ups and a stop that began before the wait.
    release_.wait_for(lock, std::chrono::seconds(5), [this] { return releasing_; });
    res.set_content("late", "text/plain");
  });
}

}  // namespace engine::test
