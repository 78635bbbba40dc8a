// roomfall-server: a local game server of our own for the game to play
// against. It listens on 127.0.0.1 over HTTPS with its own key and
// certificate (made in its folder at its first start), checks each request's
// signature and answers the game's protocol (GameServer). Its folder also
// receives the connection file the game is pointed at: the address, the
// certificate to trust, its key's pin and the signing salt.
//
//   roomfall-server [--dir DIR] [--port N] [--fault none|garbage|huge|slow|silent|late|refuse]
//
// --fault makes it misbehave for trying the game's handling of a bad
// server: garbage answers bytes that are no packet, huge answers far more
// than a reply may hold, slow answers after 25 s, silent never answers,
// late takes each request in (as a normal answer would) but never sends the
// reply, as a server stopped between the two, refuse answers HTTP 503.
#include <httplib.h>
#include <signal.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "GameServer.h"
#include "ServerCertificate.h"
#include "ServerState.h"
#include "platform/core/FileIO.h"

namespace {

using roomfall::server::GameServer;
using roomfall::server::ServerCertificate;
using roomfall::server::ServerState;

std::atomic<httplib::Server*> gServer{nullptr};
std::atomic<bool> gStopping{false};

void OnStop(int) {
  gStopping = true;
  if (httplib::Server* s = gServer.load()) s->stop();
}

constexpr const char* kUsage =
    "usage: roomfall-server [--dir DIR] [--port N] [--fault none|garbage|huge|slow|silent|late|refuse]\n";

std::filesystem::path DefaultFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data != '\0')
    return std::filesystem::path(data) / "roomfall-server";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / "roomfall-server";
}

// A file of the folder only its owner reads.
bool WritePrivate(const std::filesystem::path& file, const std::string& text) {
  std::string error;
  if (!engine::FileIO::WriteAtomic(file, text, &error)) {
    std::fprintf(stderr, "roomfall-server: %s\n", error.c_str());
    return false;
  }
  ::chmod(file.c_str(), 0600);
  return true;
}

// The signing salt the game and the server share: 37 upper-case hexadecimal
// characters, made at the folder's first start.
std::string SaltOf(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / "salt.txt";
  if (std::optional<std::string> salt = engine::FileIO::ReadText(file); salt && salt->size() >= 37)
    return salt->substr(0, 37);
  std::random_device device;
  static const char* hex = "0123456789ABCDEF";
  std::string salt;
  for (int i = 0; i < 37; ++i) salt.push_back(hex[device() % 16]);
  if (!WritePrivate(file, salt)) return {};
  return salt;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path folder = DefaultFolder();
  int port = 4433;
  std::string fault = "none";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (arg == "--dir" && hasValue) {
      folder = argv[++i];
    } else if (arg == "--port" && hasValue) {
      char* end = nullptr;
      const long value = std::strtol(argv[++i], &end, 10);
      if (end == argv[i] || *end != '\0' || value < 0 || value > 65535) {
        std::fprintf(stderr, "roomfall-server: --port takes a number from 0 to 65535\n%s", kUsage);
        return 2;
      }
      port = static_cast<int>(value);
    } else if (arg == "--fault" && hasValue) {
      fault = argv[++i];
      if (fault != "none" && fault != "garbage" && fault != "huge" && fault != "slow" && fault != "silent" &&
          fault != "late" && fault != "refuse") {
        std::fprintf(stderr, "roomfall-server: no fault '%s'\n%s", fault.c_str(), kUsage);
        return 2;
      }
    } else {
      std::fprintf(stderr, "roomfall-server: unknown argument '%s'\n%s", arg.c_str(), kUsage);
      return 2;
    }
  }
  if (folder.empty()) {
    std::fprintf(stderr, "roomfall-server: --dir takes a folder\n");
    return 2;
  }
  folder = std::filesystem::absolute(folder);
  std::string error;
  const std::optional<ServerCertificate> certificate = ServerCertificate::LoadOrMake(folder, error);
  if (!certificate) {
    std::fprintf(stderr, "roomfall-server: %s\n", error.c_str());
    return 1;
  }
  const std::string salt = SaltOf(folder);
  if (salt.empty()) return 1;
  ServerState state(folder / "state.json");
  GameServer game(state, salt, [] { return static_cast<int64_t>(std::time(nullptr)); });

  httplib::SSLServer server(certificate->certificateFile.c_str(), certificate->keyFile.c_str());
  if (!server.is_valid()) {
    std::fprintf(stderr, "roomfall-server: the key or certificate in %s cannot be used\n", folder.c_str());
    return 1;
  }
  // A request packet is at most 65540 bytes.
  server.set_payload_max_length(70000);
  server.Put(R"(/game(/.*)?)", [&](const httplib::Request& request, httplib::Response& response) {
    if (fault == "refuse") {
      response.status = 503;
      return;
    }
    if (fault == "slow" || fault == "silent") {
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(25);
      while (!gStopping && (fault == "silent" || std::chrono::steady_clock::now() < until))
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (fault == "garbage") {
      response.set_content("this is no packet", "application/octet-stream");
      return;
    }
    if (fault == "huge") {
      response.set_content(std::string(8 * 1024 * 1024, '\x0D'), "application/octet-stream");
      return;
    }
    const GameServer::Reply reply =
        game.Answer(request.body, request.get_header_value("TervoTime"), request.get_header_value("TervoCheck"));
    std::printf("roomfall-server: %s\n", reply.line.c_str());
    std::fflush(stdout);
    if (fault == "late") {
      while (!gStopping) std::this_thread::sleep_for(std::chrono::milliseconds(50));
      return;
    }
    response.set_content(reply.packet, "application/octet-stream");
  });
  const int bound = port == 0 ? server.bind_to_any_port("127.0.0.1") : server.bind_to_port("127.0.0.1", port)
                                                                          ? port
                                                                          : -1;
  if (bound <= 0) {
    std::fprintf(stderr, "roomfall-server: cannot listen on 127.0.0.1:%d\n", port);
    return 1;
  }
  const std::string address = "https://127.0.0.1:" + std::to_string(bound) + "/game";
  const nlohmann::json connection{{"address", address},
                                  {"certificate", certificate->certificateFile.string()},
                                  {"pins", {certificate->pin}},
                                  {"salt", salt}};
  const std::filesystem::path connectionFile = folder / "client.json";
  if (!WritePrivate(connectionFile, connection.dump(1))) return 1;

  gServer = &server;
  signal(SIGINT, OnStop);
  signal(SIGTERM, OnStop);
  signal(SIGPIPE, SIG_IGN);
  std::printf("roomfall-server: serving %s from %s%s; play against it with: roomfall --server %s\n",
              address.c_str(), folder.c_str(), fault == "none" ? "" : (" (fault: " + fault + ")").c_str(),
              connectionFile.c_str());
  std::fflush(stdout);
  server.listen_after_bind();
  gServer = nullptr;
  return 0;
}
