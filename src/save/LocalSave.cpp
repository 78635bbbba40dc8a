#include "save/LocalSave.h"

#include <cstdlib>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"
#include "save/SaveFiles.h"
#include "save/parts/SaveData.h"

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
  void EndOfFrame() override { save_.CaptureDirty(); }

 private:
  LocalSave& save_;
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

const std::array<engine::Color, 10> LocalSave::QualityColors = {
    Rgb(226, 226, 226), Rgb(226, 226, 226), Rgb(105, 217, 99), Rgb(58, 191, 227), Rgb(215, 108, 255),
    Rgb(215, 108, 255), Rgb(254, 228, 17),  Rgb(255, 235, 14), Rgb(255, 235, 14), Rgb(255, 235, 14)};
const std::array<int32_t, LocalSave::EquipCount> LocalSave::EquipPositions = {1, 2, 5, 5, 6, 6};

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

void LocalSave::Shutdown() {
  auto& slot = Slot();
  if (!slot) return;
  slot->writer_->Stop();
  slot.reset();
}

void LocalSave::SetWriterIdle(std::chrono::milliseconds idle) { WriterIdle() = idle; }

LocalSave::LocalSave() : mSaveData(std::make_unique<SaveData>()), writer_(std::make_unique<SaveWriter>()) {}

LocalSave::~LocalSave() {
  frameSystem_.reset();
  writer_->Stop();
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
  SaveExtra().Init();
}

void LocalSave::Init() { CreateThread(); }

void LocalSave::ReloadMainFile() {
  auto fresh = std::make_unique<SaveData>();
  SaveFiles::GetXml("localsave.txt", *fresh);
  // Every reference into the old record is dropped with it.
  userInfo = nullptr;
  editorInfo = nullptr;
  mCardData = nullptr;
  mActiveData = nullptr;
  mChallengeData = nullptr;
  mAchieveData = nullptr;
  mBoxDropCard = nullptr;
  mTimeBox = nullptr;
  _saveExtra = nullptr;
  _fakestagedrop = nullptr;
  _fakecardcost = nullptr;
  _guidedata = nullptr;
  _harvest = nullptr;
  _purchase = nullptr;
  _shop = nullptr;
  _stage = nullptr;
  mSaveData = std::move(fresh);
}

void LocalSave::CreateThread() {
  writer_->Stop();
  ReloadMainFile();
  BindWriterSources();
  if (!frameSystem_) frameSystem_ = std::make_unique<SaveFrameSystem>(*this);
  writer_->Start(WriterIdle());
}

void LocalSave::BindWriterSources() {
  writer_->SetSource(EThreadWriteType::eLocal, [this]() -> std::optional<SaveWriter::Snapshot> {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    mSaveData->ToJson(json);
    return SaveWriter::Snapshot{SaveFiles::FullPath("localsave.txt"), SaveFiles::SerializeObject(json)};
  });
  writer_->SetSource(EThreadWriteType::eEquip, [this]() -> std::optional<SaveWriter::Snapshot> {
    if (!mEquip) return std::nullopt;
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    mEquip->ToJson(json);
    return SaveWriter::Snapshot{SaveFiles::FullPath("localequip.txt"), SaveFiles::SerializeObject(json)};
  });
  // The run snapshot and the request queue plug their sources in when they
  // exist (SaveWriter::SetSource with eBattle and eNet).
}

void LocalSave::DoThreadSave(EThreadWriteType type) { writer_->DoThreadSave(type); }

void LocalSave::CaptureDirty() { writer_->Capture(); }

bool LocalSave::FlushNow(std::chrono::milliseconds timeout) { return writer_->Flush(timeout); }

void LocalSave::AddCallback(const std::string& name, NamedCallback callback) {
  mCallBackDict[name] = std::move(callback);
}

void LocalSave::RunCBByName(const std::string& name, int32_t code, const std::string& data) {
  auto it = mCallBackDict.find(name);
  if (it != mCallBackDict.end() && it->second) it->second(code, data);
}

void LocalSave::SendDot(int32_t status, const std::string& json) { RunCBByName("Dot", status, json); }

void LocalSave::InitBoxDrop() {
  if (mBoxDropCard == nullptr) mBoxDropCard = &mSaveData->mDropCard;
  if (!mBoxDropEquip) mBoxDropEquip = std::make_unique<BoxDropEquip>();
}

void LocalSave::InitCard() {
  mCardData = &mSaveData->mCardData;
  mCardData->Init();
}

void LocalSave::InitActive() {
  mActiveData = &mSaveData->mActiveData;
  mActiveData->Init();
}

void LocalSave::InitEditorInfo() { editorInfo = &mSaveData->editorInfo; }

void LocalSave::InitChallenge() {
  mChallengeData = &mSaveData->mChallengeData;
  if (!mChallengeData->isinit) {
    mChallengeData->isinit = true;
    mChallengeData->Refresh();
  }
}

void LocalSave::InitTimeBoxTime() {
  mTimeBox = &mSaveData->mTimeBoxData;
  mTimeBox->Init();
}

void LocalSave::InitStage() {
  Stage& stage = mStage();
  if (stage.CurrentStage == 0) {
    stage.CurrentStage = 1;
    stage.FirstIn = false;
    stage.Refresh();
  }
}

void LocalSave::InitEquips() {
  mEquip = std::make_unique<EquipData>();
  SaveFiles::GetXml("localequip.txt", *mEquip);
}

void LocalSave::InitAchieve() {
  mAchieveData = &mSaveData->mAchieveData;
  mAchieveData->Init();
}

LocalSave::LocalSaveExtra& LocalSave::SaveExtra() {
  if (_saveExtra == nullptr) _saveExtra = &mSaveData->mExtra;
  return *_saveExtra;
}
LocalSave::FakeStageDrop& LocalSave::mFakeStageDrop() {
  if (_fakestagedrop == nullptr) _fakestagedrop = &mSaveData->mFakeStage;
  return *_fakestagedrop;
}
LocalSave::FakeCardCost& LocalSave::mFakeCardCost() {
  if (_fakecardcost == nullptr) _fakecardcost = &mSaveData->mFakeCardCost;
  return *_fakecardcost;
}
LocalSave::GuideData& LocalSave::mGuideData() {
  if (_guidedata == nullptr) _guidedata = &mSaveData->mGuideData;
  return *_guidedata;
}
LocalSave::PurchaseData& LocalSave::mPurchase() {
  if (_purchase == nullptr) _purchase = &mSaveData->mPurchase;
  return *_purchase;
}
LocalSave::HarvestData& LocalSave::mHarvest() {
  if (_harvest == nullptr) {
    _harvest = &mSaveData->mHarvest;
    _harvest->Init();
  }
  return *_harvest;
}
LocalSave::ShopLocal& LocalSave::mShop() {
  if (_shop == nullptr) {
    _shop = &mSaveData->mShopLocal;
    _shop->Init();
  }
  return *_shop;
}
LocalSave::Stage& LocalSave::mStage() {
  if (_stage == nullptr) _stage = &mSaveData->mStage;
  return *_stage;
}
