// The protocol linked to the real save: request heads carry the save's ids
// and a device id that survives restarts, the unsent-request queue goes
// through the save codec and comes back after a restart, and granted items
// and transaction ids reach the save's parts.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "PartsTestSupport.h"
#include "SaveTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "save/equip/EquipData.h"
#include "save/net/NetCaches.h"
#include "save/net/NetManager.h"
#include "save/net/NetSaveBinding.h"
#include "save/net/NetSaveLink.h"
#include "save/progress/HarvestData.h"
#include "save/protocol/ProtocolRequests.h"

namespace Zek::Net::test {
namespace {

using namespace GameProtocol;

class NetSaveBindingTest : public savetest::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    NetManager::Reset();
    engine::PlayerPrefs::DeleteKey(NetSaveBinding::kDeviceIdKey);
    LocalSave::Instance().InitData();
    LocalSave::Instance().SetUserID(LocalSave::LoginType::eGP, "u1", "one");
    LocalSave::Instance().SetServerUserID(42);
    InstallBinding();
  }
  void TearDown() override {
    engine::Engine::Instance().Reset();
    NetManager::Reset();
    SaveTest::TearDown();
  }
  // The binding over the save of the moment, the sender's files in its folders.
  static void InstallBinding() {
    NetSaveBinding::Install();
    NetSaveLink::SetSaveFolder(SaveFiles::SaveFolder());
    NetSaveLink::SetDataFolder(SaveFiles::DataFolder());
  }
  // A fresh start of the app: the save and the queue are read from their files.
  void Restart() {
    ASSERT_TRUE(LocalSave::Instance().FlushNow());
    engine::Engine::Instance().Reset();
    NetManager::Reset();
    LocalSave::Shutdown();
    LocalSave::Instance().InitData();
    InstallBinding();
  }
  static std::shared_ptr<NetCacheOne> Grant(uint32_t trans) {
    auto grant = std::make_shared<CReqItemPacket>();
    grant->m_nTransID = trans;
    grant->m_nCoinAmount = trans * 10;
    auto entry = std::make_shared<NetCacheOne>();
    entry->sendcode = grant->GetMsgType();
    entry->owner = grant->m_strUserID();
    entry->data = std::move(grant);
    return entry;
  }
};

TEST_F(NetSaveBindingTest, RequestHeadsCarryTheSaveIdsAndAStableDeviceId) {
  CReqItemPacket request;
  EXPECT_EQ(request.m_strUserID(), "u1");
  EXPECT_EQ(request.m_strAccessToken(), "42");
  const std::string device = NetSaveLink::Get().GetUUID();
  EXPECT_FALSE(device.empty());
  EXPECT_EQ(request.m_strDeviceID(), device);

  Restart();
  EXPECT_EQ(NetSaveLink::Get().GetServerUserID(), 42u);
  EXPECT_EQ(NetSaveLink::Get().GetUUID(), device);
}

TEST_F(NetSaveBindingTest, QueueIsStoredThroughTheSaveCodecAndRestoredAfterARestart) {
  NetCaches& queue = NetManager::mNetCache();
  queue.Add(Grant(1), true);
  queue.Add(Grant(2), true);
  const auto file = SaveFiles::SaveFolder() / "42-netcache.txt";
  ASSERT_EQ(file, dataDir_ / "Save" / "42-netcache.txt");
  const std::string raw = savetest::ReadFile(file);
  ASSERT_FALSE(raw.empty());
  EXPECT_EQ(raw.find("serveruserid"), std::string::npos) << "stored in the clear";
  const auto record = SaveFiles::DeserializeObject(SaveFiles::DecodeText(raw));
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ((*record)["serveruserid"], 42);
  EXPECT_EQ((*record)["mList"].size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));

  Restart();
  const auto restored = NetManager::mNetCache().mList;
  ASSERT_EQ(restored.size(), 2u);
  EXPECT_EQ(std::static_pointer_cast<CReqItemPacket>(restored[0]->data)->m_nCoinAmount, 10u);
  EXPECT_EQ(std::static_pointer_cast<CReqItemPacket>(restored[1]->data)->m_nTransID, 2u);
  EXPECT_EQ(restored[0]->owner, "u1");

  // A delivered entry leaves the stored file too.
  NetManager::mNetCache().Remove(restored[0]);
  Restart();
  ASSERT_EQ(NetManager::mNetCache().mList.size(), 1u);
  EXPECT_EQ(std::static_pointer_cast<CReqItemPacket>(NetManager::mNetCache().mList[0]->data)->m_nTransID, 2u);
}

// A damaged queue file takes the requests it lost from the copy its last
// write kept ("<file>.bak"), or the whole copy when it does not decrypt; the
// damaged file is kept aside, so the next write leaves that copy as it was.
TEST_F(NetSaveBindingTest, ADamagedQueueTakesWhatItLostFromItsPreviousCopy) {
  const auto file = SaveFiles::SaveFolder() / "42-netcache.txt";
  const auto backup = SaveFiles::SaveFolder() / "42-netcache.txt.bak";
  auto transIds = [] {
    std::vector<uint32_t> ids;
    for (const auto& entry : NetManager::mNetCache().mList)
      ids.push_back(std::static_pointer_cast<CReqItemPacket>(entry->data)->m_nTransID);
    return ids;
  };
  struct Case {
    const char* name;
    std::function<std::string(const std::string& plain)> damage;  // the file's new bytes
    std::vector<uint32_t> kept;
  };
  const Case cases[] = {
      // A garbled block of the cipher text garbles its 16 bytes of text.
      {"a block inside the second request",
       [](std::string plain) {
         plain.replace(plain.find("\"m_nTransID\":2"), 16, std::string(16, '\x7f'));
         return SaveFiles::EncodeText(plain);
       },
       {1, 2, 3, 4}},
      {"a block across the first two requests",
       [](std::string plain) {
         plain.replace(plain.find("{\"sendcode\"", plain.find("\"m_nTransID\":1")) - 8, 16, std::string(16, '#'));
         return SaveFiles::EncodeText(plain);
       },
       {1, 2, 3, 4}},
      // The newest request is in no copy: what is cut from it is lost.
      {"the end cut off",
       [](const std::string& plain) { return SaveFiles::EncodeText(plain.substr(0, plain.size() - 5)); },
       {1, 2, 3}},
      {"nothing decrypts", [](const std::string&) { return std::string("garbage"); }, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NetManager::mNetCache().mList.clear();
    std::filesystem::remove(file);
    std::filesystem::remove(backup);
    for (uint32_t trans : {1u, 2u, 3u, 4u}) NetManager::mNetCache().Add(Grant(trans), false);
    const std::string previous = savetest::ReadFile(backup);
    ASSERT_FALSE(previous.empty());
    const std::string damaged = c.damage(SaveFiles::DecodeText(savetest::ReadFile(file)));
    savetest::WriteFile(file, damaged);
    Restart();
    EXPECT_EQ(transIds(), c.kept);
    EXPECT_EQ(savetest::ReadFile(SaveFiles::SaveFolder() / "42-netcache.txt.bad"), damaged);
    std::filesystem::remove(SaveFiles::SaveFolder() / "42-netcache.txt.bad");
    // The queue is stored again whole, its previous copy untouched.
    EXPECT_EQ(savetest::ReadFile(backup), previous);
    Restart();
    EXPECT_EQ(transIds(), c.kept);
  }
}

TEST_F(NetSaveBindingTest, TransactionIdsAndGrantedItemsReachTheSave) {
  LocalSave& save = LocalSave::Instance();
  NetSaveLink::Hooks& link = NetSaveLink::Get();
  const uint32_t first = save.SaveExtra->mTransID + 1;
  EXPECT_EQ(link.GetTransID(), first);
  EXPECT_EQ(link.GetTransID(), first + 1);
  EXPECT_EQ(save.SaveExtra->mTransID, first + 1);

  const std::size_t before = save.mEquip->list.size();
  CEquipmentItem item;
  item.m_nUniqueID = "granted-1";
  item.m_nEquipID = 30101;
  item.m_nLevel = 1;
  item.m_nFragment = 3;
  link.AddProp(item);
  ASSERT_EQ(save.mEquip->list.size(), before + 1);
  const auto* added = save.mEquip->GetEquipByUniqueID("granted-1");
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->EquipID, 30101);
  EXPECT_EQ(added->Count, 3);
  EXPECT_EQ(added->RowID, 0u);
}

}  // namespace
}  // namespace Zek::Net::test
