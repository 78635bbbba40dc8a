#include "save/LocalSave.h"
#include "save/net/NetSaveBinding.h"
#include "save/protocol/ProtocolRequests.h"
#include "save/snapshot/SnapshotLink.h"

#include <cstdlib>

#include "framework/events/SaveNotifications.h"
#include "framework/files/FileUtils.h"
#include "framework/util/Utils.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/ResetRegistry.h"
#include "save/SaveFiles.h"
#include "save/SaveJsonText.h"
#include "save/equip/BoxDropEquip.h"
#include "save/equip/EquipData.h"
#include "save/net/NetCaches.h"
#include "save/net/NetManager.h"
#include "save/parts/SaveData.h"
#include "save/snapshot/BattleInBase.h"
#include "save/snapshot/RunEndPayment.h"
#include "save/snapshot/SnapshotWriteSystem.h"
#include "tables/queries/DropRolls.h"

// Hands the dirty records to the writer at the end of every frame, on the
// main thread that owns them, and waits for the writer to write them when
// the application quits.
class SaveFrameSystem final : public engine::EngineSystem {
 public:
  explicit SaveFrameSystem(LocalSave& save) : save_(save) {
    engine::Engine::Instance().AddSystem(this);
    engine::Application::quitting().Add(engine::Callback<void()>(this, "LocalSave.quit", [this] { save_.FlushNow(); }));
  }
  ~SaveFrameSystem() override {
    engine::Application::quitting().Remove(engine::Callback<void()>(this, "LocalSave.quit", [] {}));
    engine::Engine::Instance().RemoveSystem(this);
  }
  void EndOfFrame() override {
    save_.CaptureDirty();
    if (soon_) {
      soon_ = false;
      save_.Writer().Wake();
    }
    save_.RunEnd().Step();
  }
  // The next capture is woken to the writer at once.
  void WriteSoon() { soon_ = true; }

 private:
  LocalSave& save_;
  bool soon_ = false;
};

namespace {

std::unique_ptr<LocalSave>& Slot() {
  static std::unique_ptr<LocalSave> instance;
  return instance;
}

std::chrono::milliseconds& WriterIdle() {
  static std::chrono::milliseconds idle{2000};
  return idle;
}

bool& ExitHookInstalled() {
  static bool installed = false;
  return installed;
}

engine::Color Rgb(int r, int g, int b) { return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }

}  // namespace

const std::array<engine::Color, 10> LocalSaveParts::QualityColors = {
    Rgb(226, 226, 226), Rgb(226, 226, 226), Rgb(105, 217, 99), Rgb(58, 191, 227), Rgb(215, 108, 255),
    Rgb(215, 108, 255), Rgb(254, 228, 17),  Rgb(255, 235, 14), Rgb(255, 235, 14), Rgb(255, 235, 14)};

// The save outlives a game restarted in one process, but the windows that
// listen to its gold and card events do not: a reset drops their callbacks.
const engine::ResetRegistry::Entry kLocalSaveEventsReset("save.LocalSave events", [] {
  LocalSave::GoldUpdateEvent().Clear();
  LocalSave::CardUpdateEvent().Clear();
});

engine::Event<>& LocalSave::CardUpdateEvent() {
  static engine::Event<> event;
  return event;
}

engine::Event<int64_t, int64_t>& LocalSave::GoldUpdateEvent() {
  static engine::Event<int64_t, int64_t> event;
  return event;
}

LocalSave& LocalSave::Instance() {
  auto& slot = Slot();
  if (!slot) {
    slot = std::make_unique<LocalSave>();
    slot->CreateThread();
    if (!ExitHookInstalled()) {
      ExitHookInstalled() = true;
      std::atexit([] { LocalSave::Shutdown(); });
    }
  }
  return *slot;
}

bool LocalSave::HasInstance() { return Slot() != nullptr; }

bool LocalSave::Shutdown(bool* keptCopies, std::string* runEndNote) {
  auto& slot = Slot();
  if (keptCopies != nullptr) *keptCopies = true;
  if (runEndNote != nullptr) runEndNote->clear();
  if (!slot) return true;
  // The snapshot's scheduled write (a cleared run's among them) is a change
  // like any other: it goes to the writer before the writer stops.
  slot->WritePendingSnapshot();
  // A run's end on its way to disk takes its last steps: its loot, then the
  // snapshot without it (left there, the next start only checks it).
  for (int step = 0; step < 2 && slot->runEnd_->Pending(); ++step) {
    if (!slot->writer_->Flush(std::chrono::milliseconds(2000))) break;
    slot->runEnd_->Step();
  }
  const bool written = slot->writer_->Stop();
  if (keptCopies != nullptr) *keptCopies = slot->writer_->UnsavedWithoutCopy() == 0;
  if (runEndNote != nullptr) *runEndNote = slot->runEnd_->UnsavedNote();
  slot.reset();
  return written;
}

void LocalSave::SetWriterIdle(std::chrono::milliseconds idle) { WriterIdle() = idle; }

LocalSave::LocalSave()
    : mSaveData(std::make_unique<SaveData>(*this)),
      writer_(std::make_unique<SaveWriter>()),
      runEnd_(std::make_unique<RunEndPayment>(*this)) {
  BindSnapshotFiles();
}

LocalSave::~LocalSave() {
  if (snapshotSystem_) engine::Engine::Instance().RemoveSystem(snapshotSystem_.get());
  frameSystem_.reset();
  writer_->Stop();
}

void LocalSave::Install() {
  // Each answer reaches the model that exists when it is asked; with none
  // (before the first Instance, after Shutdown) it gives the default's value.
  Zek::Net::NetSaveBinding::Install();
  ProgressLink::Hooks& services = ProgressLink::Get();
  services.markMain = [] {
    if (HasInstance()) Instance().DoThreadSave(EThreadWriteType::eLocal);
  };
  services.markEquip = [] {
    if (HasInstance()) Instance().DoThreadSave(EThreadWriteType::eEquip);
  };
  // Before InitUserInfo the user part is not bound: no gold, no server user.
  auto user = []() -> LocalSave* { return HasInstance() && Instance().userInfo != nullptr ? &Instance() : nullptr; };
  services.gold = [user] { return user() != nullptr ? user()->GetGold() : int64_t{0}; };
  services.modifyGold = [user](int64_t amount) {
    if (LocalSave* save = user()) save->Modify_Gold(amount, true);
  };
  services.modifyDiamond = [user](int64_t amount) {
    if (LocalSave* save = user()) save->Modify_Diamond(amount, true);
  };
  services.modifyKey = [user](int64_t amount) {
    if (LocalSave* save = user()) save->Modify_Key(amount, true);
  };
  services.modifyRevive = [user](int64_t amount) {
    if (LocalSave* save = user()) save->Modify_RebornCount(static_cast<int32_t>(amount));
  };
  services.diamondNormalExtra = [user] { return user() != nullptr ? user()->userInfo->DiamondNormalExtraCount : 0; };
  services.diamondLargeExtra = [user] { return user() != nullptr ? user()->userInfo->DiamondLargeExtraCount : 0; };
  services.setDiamondNormalExtra = [user](int32_t count) {
    LocalSave* save = user();
    if (save == nullptr) return false;
    save->userInfo->DiamondNormalExtraCount = count;
    save->userInfo->Refresh();
    return true;
  };
  services.setDiamondLargeExtra = [user](int32_t count) {
    LocalSave* save = user();
    if (save == nullptr) return false;
    save->userInfo->DiamondLargeExtraCount = count;
    save->userInfo->Refresh();
    return true;
  };
  services.sendSystemOpen = [](int32_t bit, std::function<void()> done) {
    auto request = std::make_shared<GameProtocol::CReqSyncGameSystemMask>();
    request->m_syncMsg.m_nStatusCode = static_cast<uint16_t>(bit);
    request->m_syncMsg.m_strInfo.clear();
    Zek::Net::NetManager::SendInternal(request, Zek::Net::SendType::eCache, [done = std::move(done)](auto&) {
      if (done) done();
    });
  };
  SnapshotLink::Get().runScriptCallback = [](const std::string& name, int32_t code, const std::string& data) {
    if (HasInstance()) Instance().RunCBByName(name, code, data);
  };
  services.serverUserId = [] { return HasInstance() ? Instance().GetServerUserID() : uint64_t{0}; };
  services.requestQueueEmpty = [] { return Zek::Net::NetManager::mNetCache().IsEmpty(); };
  services.rollDrop = [](int32_t dropId) { return TableTool::DropRolls::Instance().GetDropList(dropId); };
  services.notify = [](const std::string& name) { SaveNotifications::Send(name); };
  services.wallClock = [] { return static_cast<double>(Zek::Util::Utils::GetTimeStamp()); };
}

void LocalSave::BindSnapshotFiles() {
  // The run snapshot goes through the save files' codec and atomic replace.
  // Fields of the wrong kind take their previous copy's values, as the main
  // file's do: the snapshot is read once here to find them.
  readSnapshotFile = [](const std::string& name) {
    const std::filesystem::path path = SaveFiles::FullPath(name);
    SaveFiles::ReadResult result = SaveFiles::ReadXmlFile(path);
    if (result.outcome != SaveFiles::ReadOutcome::Record) return std::string();
    LocalSaveParts::BattleInBase read;
    savejson::PreviousCopy copy(result.previous ? &*result.previous : nullptr);
    read.FromJson(result.record);
    if (!copy.Damaged()) return result.record.dump();
    nlohmann::ordered_json mended = nlohmann::ordered_json::object();
    read.ToJson(mended);
    SaveFiles::MendDamaged(path, result, copy.Refused(), copy.Repaired(), mended);
    return mended.dump();
  };
  // The snapshot's due write goes to the writer thread, which encrypts,
  // fsyncs and then replaces the file; the main thread only marks it, and
  // the writer takes the record as it stands at its next capture.
  markSnapshotDue = [this] {
    DoThreadSave(EThreadWriteType::eBattle);
    return true;
  };
  writeSnapshotFile = [this](const std::string&, const std::string&) { return markSnapshotDue(); };
  writeSoon = [this] { WriteSoon(); };
}

void LocalSave::InitData() {
  InitBoxDrop();
  InitCard();
  InitActive();
  InitUserInfo();
  InitEditorInfo();
  InitChallenge();
  InitKeyTime();
  InitTimeBoxTime();
  InitStage();
  InitEquips();
  InitAchieve();
  SaveExtra->Init();
  // Prepared on first use by their accessors elsewhere; here the parts are
  // plain members, so they are prepared once the tables can be read.
  mHarvest->Init();
  mShop->Init();
  // A run that ended before the game was stopped has its loot paid now, once.
  runEnd_->SettleLeftOver();
  if (!snapshotSystem_) {
    snapshotSystem_ = std::make_unique<SnapshotWriteSystem>(*this);
    engine::Engine::Instance().AddSystem(snapshotSystem_.get());
  }
}

void LocalSave::Init() { CreateThread(); }

void LocalSave::ReloadMainFile() {
  // Every reference into the old record is dropped with it; the parts kept
  // by the model start from their defaults again and read the file in place.
  userInfo = nullptr;
  editorInfo = nullptr;
  mActiveData = nullptr;
  mAchieveData = nullptr;
  _purchase = nullptr;
  mSaveData.reset();
  ResetMainParts();
  mSaveData = std::make_unique<SaveData>(*this);
  SaveFiles::GetXml("localsave.txt", *mSaveData);
}

void LocalSave::CreateThread() {
  writer_->Stop();
  ReloadMainFile();
  BindWriterSources();
  if (!frameSystem_) frameSystem_ = std::make_unique<SaveFrameSystem>(*this);
  writer_->Start(WriterIdle());
}

void LocalSave::BindWriterSources() {
  writer_->SetSource(EThreadWriteType::eLocal, [this](SaveWriter::Snapshot& into) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    mSaveData->ToJson(json);
    into.path = SaveFiles::FullPath("localsave.txt");
    into.json = SaveFiles::SerializeObject(json);
    return true;
  });
  writer_->SetSource(EThreadWriteType::eEquip, [this](SaveWriter::Snapshot& into) {
    if (!mEquip) return false;
    into.path = SaveFiles::FullPath("localequip.txt");
    savejson::AppendValue(into.json, *mEquip);
    return true;
  });
  // The run snapshot as it stands when captured; nothing while none is
  // loaded. It is captured during play, so it is written as text straight
  // into the writer's kept storage. The request queue keeps its own write: a
  // request must be on disk before it is sent, so it cannot wait for the
  // writer.
  writer_->SetSource(EThreadWriteType::eBattle, [this](SaveWriter::Snapshot& into) {
    if (!mBattleIn) return false;
    const std::filesystem::path& path = BattleInPath();
    if (into.path.native() != path.native()) into.path = path;
    savejson::AppendValue(into.json, *mBattleIn);
    // Whether the record holds a run to resume, for the quit's account of
    // a run's end not yet on disk.
    into.tag = mBattleIn->GetHaveBattle() && mBattleIn->TmxID && !mBattleIn->TmxID->empty() ? 1 : 0;
    return true;
  });
}

const std::filesystem::path& LocalSave::BattleInPath() {
  const uint64_t user = services.serverUserId();
  const std::string& folder = FileUtils::GetPath();
  if (battlePath_.empty() || user != battlePathUser_ || folder != battlePathFolder_) {
    battlePathUser_ = user;
    battlePathFolder_ = folder;
    battlePath_ = SaveFiles::FullPath(BattleInFileName());
  }
  return battlePath_;
}

void LocalSave::DoThreadSave(EThreadWriteType type) { writer_->DoThreadSave(type); }

void LocalSave::PayRunEnd(int64_t gold, std::vector<EquipOne> items) {
  runEnd_->Pay(gold, std::move(items));
  // The run's end reaches the disk within the frame, not at the writer's
  // next look.
  WriteSoon();
}

void LocalSave::WriteSoon() {
  if (frameSystem_) frameSystem_->WriteSoon();
}

void LocalSave::CaptureDirty() { writer_->Capture(); }

bool LocalSave::FlushNow(std::chrono::milliseconds timeout) {
  WritePendingSnapshot();
  return writer_->Flush(timeout);
}

void LocalSave::AddCallback(const std::string& name, NamedCallback callback) {
  mCallBackDict[name] = std::move(callback);
}

void LocalSave::RunCBByName(const std::string& name, int32_t code, const std::string& data) {
  auto it = mCallBackDict.find(name);
  if (it != mCallBackDict.end() && it->second) it->second(code, data);
}

void LocalSave::SendDot(int32_t status, const std::string& json) { RunCBByName("Dot", status, json); }

void LocalSave::InitActive() {
  mActiveData = &mSaveData->mActiveData;
  mActiveData->Init();
}

void LocalSave::InitEditorInfo() {
  editorInfo = &mSaveData->editorInfo;
  editorInfo->selectList.clear();
}

void LocalSave::InitEquips() {
  const std::filesystem::path path = SaveFiles::FullPath("localequip.txt");
  SaveFiles::ReadResult result = SaveFiles::ReadXmlFile(path);
  const bool read = result.outcome == SaveFiles::ReadOutcome::Record;
  // Items of the wrong kind take their previous copy's values, as the main
  // file's fields do.
  savejson::PreviousCopy copy(read && result.previous ? &*result.previous : nullptr);
  LocalSaveParts::InitEquips(read ? result.record.dump() : std::string());
  if (read && copy.Damaged() && mEquip) {
    nlohmann::ordered_json mended = nlohmann::ordered_json::object();
    mEquip->ToJson(mended);
    SaveFiles::MendDamaged(path, result, copy.Refused(), copy.Repaired(), mended);
  }
}

void LocalSave::InitAchieve() {
  mAchieveData = &mSaveData->mAchieveData;
  mAchieveData->Init();
}

LocalSave::PurchaseData& LocalSave::mPurchase() {
  if (_purchase == nullptr) _purchase = &mSaveData->mPurchase;
  return *_purchase;
}
