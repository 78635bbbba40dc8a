// The queue crash test's child: a player with the queue stored through the
// save files who makes an item grant every few frames and sends it with a
// caching send, until the test kills it. After each send has started it
// prints the grant's transaction id, so the parent knows every request that
// must not be lost. Arguments: data folder, server address, trusted
// certificate file, first transaction id.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/net/Reachability.h"
#include "platform/net/WebRequest.h"
#include "save/SaveFiles.h"
#include "save/net/NetCaches.h"
#include "save/net/NetConfig.h"
#include "save/net/NetManager.h"
#include "save/net/NetSaveLink.h"
#include "save/protocol/ProtocolRequests.h"

using namespace Zek::Net;

int main(int argc, char** argv) {
  if (argc < 5) return 2;
  engine::Log::SetConsole(false);
  engine::Engine::Instance().Reset();
  SaveFiles::SetDataFolder(argv[1]);
  NetSaveLink::defaultUserID = "u1";
  NetSaveLink::defaultServerUserID = 42;
  NetSaveLink::Hooks& h = NetSaveLink::Get();
  h.GetUUID = [] { return std::string("device-1"); };
  h.ReadFile = [](const std::string& name) { return SaveFiles::GetXmlFileString(name); };
  h.WriteFile = [](const std::string& name, const std::string& text) {
    return SaveFiles::CreateWriteXML(SaveFiles::FullPath(name), text, nullptr);
  };
  h.DeleteFile = [](const std::string& name) { std::remove(SaveFiles::FullPath(name).c_str()); };
  h.KeepAside = [](const std::string& name) { SaveFiles::KeepAside(SaveFiles::FullPath(name)); };
  engine::Reachability::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  engine::WebRequest::SetTrustedCaFile(argv[3]);
  NetConfig::HttpPath = argv[2];
  NetManager::mNetCache().Init();

  uint32_t next = static_cast<uint32_t>(std::strtoul(argv[4], nullptr, 10));
  for (int frame = 0;; ++frame) {
    if (frame % 4 == 0) {
      auto grant = std::make_shared<GameProtocol::CReqItemPacket>();
      grant->m_nTransID = next;
      grant->m_nCoinAmount = 1;
      NetManager::SendInternal(grant, SendType::eCache, 1, 2, [](NetResponse&) {});
      const std::string line = std::to_string(next++) + "\n";
      if (::write(STDOUT_FILENO, line.data(), line.size()) < 0) return 3;
    }
    engine::Engine::Instance().Step();
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
}
