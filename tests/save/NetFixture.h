// Shared set-up of the sender, queue and end-to-end tests: a fresh engine,
// the protocol's links back to their defaults with recorders on the tips,
// the busy indicator and the applied replies, a reachable network, a
// temporary save folder, and a local HTTPS game server trusted by the client.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ProtocolTestServer.h"
#include "framework/LogCapture.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/net/Reachability.h"
#include "platform/net/WebRequest.h"
#include "save/net/NetCaches.h"
#include "save/net/NetConfig.h"
#include "save/net/NetManager.h"
#include "save/net/NetSaveLink.h"
#include "save/protocol/IProtocol.h"
#include "save/protocol/ProtocolReplies.h"

namespace Zek::Net::test {

class NetFixture : public ::testing::Test {
 public:
  // Table tests call SetUp and TearDown around each case.
  void SetUp() override {
    responses.clear();
    answeredAt.clear();
    tips.clear();
    bag.clear();
    busy = 0;
    log.lines.clear();
    engine::Engine::Instance().Reset();
    NetManager::Reset();
    NetConfig::Reset();
    engine::Reachability::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    folder = std::filesystem::temp_directory_path() / ("roomfall-save-" + std::to_string(getpid()) + "-" +
                                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    NetSaveLink::SetSaveFolder(folder);
    InstallLinks();
    server = std::make_unique<ProtocolTestServer>();
    engine::WebRequest::SetTrustedCaFile(server->certificateFile().string());
    NetConfig::HttpPath = server->Url("/game");
  }

  void TearDown() override {
    engine::Engine::Instance().Reset();
    engine::WebRequest::SetTrustedCaFile("");
    server.reset();
    engine::Reachability::SetOverride(std::nullopt);
    NetManager::Reset();
    NetConfig::Reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  // The player's ids and the recorders of the bag and the screens, in the
  // link (again after each engine reset, which puts their defaults back);
  // the screens are left to the real network windows when a test watches
  // them.
  void InstallLinks(bool recordScreens = true) {
    NetSaveLink::defaultUserID = "u1";
    NetSaveLink::defaultServerUserID = 42;
    NetSaveLink::Get().SetEquips = [this](const GameProtocol::CRespItemPacket& reply) {
      for (const auto& item : reply.m_arrayEquipItems) bag.push_back(item);
    };
    if (!recordScreens) return;
    auto& ui = NetSaveLink::Get();
    ui.ShowTip = [this](int id) { tips.push_back(id); };
    ui.ShowNetDoing = [this](bool show, NetDoingType) { busy += show ? 1 : -1; };
  }

  // Engine frames of 1/60 s of engine time until `done`, at most `frames`;
  // a short pause between frames lets the server's thread answer.
  bool Pump(const std::function<bool()>& done, int frames = 3000) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      engine::Engine::Instance().Step();
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return done();
  }
  // Frames until `seconds` of engine real time have passed.
  void PumpFor(double seconds) {
    const double until = engine::Time::realtimeAsDouble() + seconds;
    Pump([&] { return engine::Time::realtimeAsDouble() >= until; }, 100000);
  }

  // Sends `request` and records the responses it gets.
  void Send(std::shared_ptr<GameProtocol::CProtocolBase> request, SendType type = SendType::eCache, int attempts = 2,
            int spacing = 10) {
    NetManager::SendInternal(std::move(request), type, attempts, spacing, [this](NetResponse& r) {
      responses.push_back(r);
      answeredAt.push_back(engine::Time::realtimeAsDouble());
    });
  }

  static std::string Packet(uint16_t type, const std::function<void(GameProtocol::CustomBinaryWriter&)>& body) {
    const auto bytes = GameProtocol::FramePacket(type, body);
    return std::string(bytes.begin(), bytes.end());
  }
  static std::string Common(uint16_t status, const std::string& info = "") {
    return Packet(6, [&](GameProtocol::CustomBinaryWriter& w) {
      w.WriteUInt16(status);
      w.Write(info);
    });
  }
  static ProtocolTestServer::Reply Ok(std::string body) { return {200, std::move(body), {}, false}; }

  std::vector<std::shared_ptr<NetCacheOne>> Queue() { return NetManager::mNetCache().mList; }

  std::filesystem::path folder;
  std::unique_ptr<ProtocolTestServer> server;
  std::vector<NetResponse> responses;
  std::vector<double> answeredAt;
  std::vector<int> tips;
  std::vector<GameProtocol::CEquipmentItem> bag;
  int busy = 0;
  LogCapture log;
};

}  // namespace Zek::Net::test
