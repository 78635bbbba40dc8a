#include "save/SaveWriter.h"

#include <algorithm>
#include <array>
#include <exception>
#include <system_error>

#include "framework/links/SdkManager.h"
#include "platform/core/Log.h"

namespace {

// The order in which the writer takes dirty files (eLocal before eNet). The
// run snapshot comes first: a run's end is in it before the loot it pays is
// in the main file and the bag.
constexpr std::array<SaveWriteType, 4> kWriteOrder = {SaveWriteType::eBattle, SaveWriteType::eEquip,
                                                      SaveWriteType::eLocal, SaveWriteType::eNet};
// Tries left for a failing file once the writer is asked to stop.
constexpr int32_t kTriesAtStop = 3;

}  // namespace

SaveWriter::SaveWriter() {
  for (SaveWriteType type : kWriteOrder) {
    mThreadList[type] = false;
    writes_[type] = 0;
    failures_[type] = 0;
  }
}

SaveWriter::~SaveWriter() { Stop(); }

void SaveWriter::SetSource(SaveWriteType type, Source source) {
  std::lock_guard<std::mutex> lock(mThreadDoing);
  sources_[type] = std::move(source);
}

void SaveWriter::DoThreadSave(SaveWriteType type) {
  std::lock_guard<std::mutex> lock(mThreadDoing);
  mThreadList[type] = true;
  anyDirty_.store(true, std::memory_order_release);
}

bool SaveWriter::IsDirty(SaveWriteType type) const {
  std::lock_guard<std::mutex> lock(mThreadDoing);
  auto it = mThreadList.find(type);
  return it != mThreadList.end() && it->second;
}

void SaveWriter::Capture() {
  // Cleared before the flags are read: a file marked while this runs is
  // either taken now or leaves the flag set for the next frame.
  if (!anyDirty_.exchange(false, std::memory_order_acq_rel)) return;
  std::lock_guard<std::mutex> lock(mThreadDoing);
  for (SaveWriteType type : kWriteOrder) {
    if (!mThreadList[type]) continue;
    mThreadList[type] = false;
    auto source = sources_.find(type);
    // A request with nothing to write behind it is reported, never dropped
    // in silence.
    if (source == sources_.end() || !source->second) {
      engine::Log::Warning("SaveWriter: no record of kind " + std::to_string(static_cast<int32_t>(type)) +
                           " to write; the request is dropped");
      continue;
    }
    try {
      // A newer capture replaces a pending one that is not yet written; a
      // source with nothing to write leaves it.
      Slot& slot = SlotOf(type);
      slot.capture.json.clear();
      slot.capture.tag = 0;
      if (source->second(slot.capture)) {
        slot.capture.serial = ++captured_[static_cast<std::size_t>(type)];
        std::swap(slot.snapshot, slot.capture);
        slot.pending = true;
      } else {
        engine::Log::Warning("SaveWriter: the record of kind " + std::to_string(static_cast<int32_t>(type)) +
                             " does not exist; nothing written");
      }
    } catch (const std::exception& e) {
      Zek::link::SdkManager::Bugly_Report("FileUtils.SerializeObject", e.what());
    }
  }
}

void SaveWriter::Start(std::chrono::milliseconds idle) {
  std::lock_guard<std::mutex> lock(mThreadDoing);
  if (thread_.joinable()) return;
  idle_ = idle;
  quit_ = false;
  thread_ = std::thread([this] { Run(); });
}

void SaveWriter::Wake() {
  std::lock_guard<std::mutex> lock(mThreadDoing);
  wakeNow_ = true;
  wake_.notify_all();
}

bool SaveWriter::Running() const {
  std::lock_guard<std::mutex> lock(mThreadDoing);
  return thread_.joinable() && !quit_;
}

bool SaveWriter::Flush(std::chrono::milliseconds timeout) {
  Capture();
  std::unique_lock<std::mutex> lock(mThreadDoing);
  if (!thread_.joinable()) return !AnyPending();
  wakeNow_ = true;
  wake_.notify_all();
  // A failed write answers too: the folder refuses the files, and waiting out
  // the retries would only hold the caller (the quit) for the whole timeout.
  const int64_t failedBefore = failedWrites_;
  const bool settled =
      done_.wait_for(lock, timeout, [&] { return (!AnyPending() && !writing_) || failedWrites_ != failedBefore; });
  return settled && !AnyPending() && !writing_;
}

bool SaveWriter::Stop(std::chrono::milliseconds timeout) {
  Capture();
  {
    std::lock_guard<std::mutex> lock(mThreadDoing);
    // Without a thread, what was captured waits for the next Start.
    if (!thread_.joinable()) return !AnyPending();
    // The writer drains what is pending and returns; a failing file gets its
    // last tries now, not after the growing pauses.
    quit_ = true;
    quitBy_ = std::chrono::steady_clock::now() + timeout;
    wake_.notify_all();
  }
  thread_.join();
  std::lock_guard<std::mutex> lock(mThreadDoing);
  const bool allWritten = !AnyPending();
  unsavedWithoutCopy_ = 0;
  for (Slot& slot : slots_) {
    if (!slot.pending) continue;
    slot.pending = false;
    const Snapshot& snapshot = slot.snapshot;
    // The file as the last write left it, or the copy kept beside it.
    std::filesystem::path backup = snapshot.path;
    backup += ".bak";
    std::error_code ec;
    const bool copy =
        std::filesystem::is_regular_file(snapshot.path, ec) || std::filesystem::is_regular_file(backup, ec);
    if (!copy) ++unsavedWithoutCopy_;
    Zek::link::SdkManager::Bugly_Report("SaveWriter",
                                        "not saved at exit: " + snapshot.path.string() +
                                            (copy ? " (its last good copy is kept)" : " (it has no earlier copy)"));
  }
  return allWritten;
}

int32_t SaveWriter::WriteCount(SaveWriteType type) const {
  std::lock_guard<std::mutex> lock(mThreadDoing);
  return writes_.at(type);
}

int32_t SaveWriter::FailureCount(SaveWriteType type) const {
  std::lock_guard<std::mutex> lock(mThreadDoing);
  return failures_.at(type);
}

uint64_t SaveWriter::CapturedSerial(SaveWriteType type) const {
  std::lock_guard<std::mutex> lock(mThreadDoing);
  return captured_[static_cast<std::size_t>(type)];
}

uint64_t SaveWriter::WrittenSerial(SaveWriteType type) const {
  std::lock_guard<std::mutex> lock(mThreadDoing);
  return written_[static_cast<std::size_t>(type)];
}

int32_t SaveWriter::WrittenTag(SaveWriteType type) const {
  std::lock_guard<std::mutex> lock(mThreadDoing);
  return writtenTag_[static_cast<std::size_t>(type)];
}

bool SaveWriter::TakeNext(SaveWriteType& type) {
  for (SaveWriteType t : kWriteOrder) {
    Slot& slot = SlotOf(t);
    if (!slot.pending) continue;
    type = t;
    std::swap(slot.working, slot.snapshot);
    slot.pending = false;
    return true;
  }
  return false;
}

bool SaveWriter::AnyPending() const {
  for (const Slot& slot : slots_)
    if (slot.pending) return true;
  return false;
}

void SaveWriter::Run() {
  int32_t triesAtStop = 0;
  std::unique_lock<std::mutex> lock(mThreadDoing);
  for (;;) {
    SaveWriteType type{};
    if (TakeNext(type)) {
      Snapshot& snapshot = SlotOf(type).working;
      writing_ = true;
      lock.unlock();
      std::string error;
      const bool ok = files_.Write(snapshot.path, snapshot.json, &error);
      lock.lock();
      writing_ = false;
      if (ok) {
        ++writes_[type];
        written_[static_cast<std::size_t>(type)] = snapshot.serial;
        writtenTag_[static_cast<std::size_t>(type)] = snapshot.tag;
        // The reported failure is over once its own file is written; other
        // files going through meanwhile do not end it (nor report it anew).
        if (!lastReported_.empty() && lastReported_.rfind(snapshot.path.string() + " ", 0) == 0) {
          engine::Log::Warning("SaveWriter: saves are written again");
          lastReported_.clear();
        }
        consecutiveFailures_ = 0;
        done_.notify_all();
        continue;  // more dirty files are written at once
      }
      ++failures_[type];
      ++failedWrites_;
      ++consecutiveFailures_;
      // One report per cause: a folder that stays unwritable does not fill
      // the log with the same line at every retry. The cause is the file and
      // the system's reason; each try's temporary file has a name of its own.
      const auto reason = error.rfind(": ");
      const std::string cause =
          snapshot.path.string() + " " + (reason == std::string::npos ? error : error.substr(reason));
      if (cause != lastReported_) {
        Zek::link::SdkManager::Bugly_Report("SaveWriter", "write failed, will retry: " + error);
        lastReported_ = cause;
      }
      // Keep the record for the next try unless a newer one replaced it.
      Slot& slot = SlotOf(type);
      if (!slot.pending) {
        std::swap(slot.snapshot, snapshot);
        slot.pending = true;
      }
      done_.notify_all();
      if (quit_ && (++triesAtStop >= kTriesAtStop || std::chrono::steady_clock::now() >= quitBy_)) {
        done_.notify_all();
        return;
      }
      if (quit_) continue;  // the last tries go without a pause
      const auto pause = std::min<std::chrono::milliseconds>(
          idle_, std::chrono::milliseconds(int64_t{50} << std::min<int32_t>(consecutiveFailures_, 6)));
      wake_.wait_for(lock, pause, [this] { return quit_; });
      done_.notify_all();
      continue;
    }
    done_.notify_all();
    if (quit_) return;
    wake_.wait_for(lock, idle_, [this] { return quit_ || wakeNow_; });
    wakeNow_ = false;
  }
}
