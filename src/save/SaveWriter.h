// The background writer of the save files. A change only marks its file
// dirty (DoThreadSave, any thread). Once per frame, on the main thread that
// owns the records, Capture serialises every dirty record under the lock, so
// a record is never read while it changes; the writer thread then encrypts
// and replaces each captured file, one at a time, in the order eBattle,
// eEquip, eLocal, eNet; a file that fails is tried again before any later
// one, so a run snapshot captured with the other files is on disk before
// them (the run's end relies on it, RunEndPayment). A burst of changes costs one write per file: a newer
// capture replaces an older one that is not yet written. A failed write
// keeps the last good file, is reported once per run of failures and retried
// with a growing pause; it never ends the writer.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "save/SaveFileWriter.h"

// The dirty flags of the writer, one per kind of save file.
enum class SaveWriteType : int32_t { eBattle = 0, eEquip = 1, eNet = 2, eLocal = 3 };

class SaveWriter {
 public:
  // One record ready to write: its file and its JSON text.
  struct Snapshot {
    std::filesystem::path path;
    std::string json;
    // A value the source gives the record, kept by the writer with the last
    // record of its kind it wrote (the run snapshot's: whether it holds a
    // run to resume).
    int32_t tag = 0;
    uint64_t serial = 0;  // the capture's number within its kind, from 1
  };
  // Writes the current record of a kind into `into` (whose storage is kept
  // from one capture to the next, so a capture need not allocate), or
  // answers false when there is none to write (no run snapshot, no request
  // queue). Called on the main thread.
  using Source = std::function<bool(Snapshot& into)>;

  SaveWriter();
  ~SaveWriter();
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  void SetSource(SaveWriteType type, Source source);

  // Marks one file dirty. Any thread.
  void DoThreadSave(SaveWriteType type);
  bool IsDirty(SaveWriteType type) const;

  // Main thread: serialises every dirty record and hands it to the writer.
  void Capture();

  // Wakes the writer to write what is captured now, without waiting for
  // it (any thread).
  void Wake();
  // Starts the writer thread; it looks for work every `idle` while idle.
  void Start(std::chrono::milliseconds idle);
  bool Running() const;
  // Captures, wakes the writer and waits until every captured file has been
  // written, a write failed or `timeout` passed. Answers whether all were
  // written.
  bool Flush(std::chrono::milliseconds timeout);
  // Captures, writes what is pending and ends the thread, which is joined
  // before this returns. A failing file is tried a few more times without
  // pauses, for at most `timeout`, then reported as not saved (its last good
  // file stays). Answers whether everything captured was written.
  bool Stop(std::chrono::milliseconds timeout = std::chrono::milliseconds(2000));
  // Of the files the last Stop could not write, how many have no earlier
  // copy on disk (neither the file nor its "<name>.bak").
  int32_t UnsavedWithoutCopy() const { return unsavedWithoutCopy_; }

  // Files written and writes failed since construction, per kind.
  int32_t WriteCount(SaveWriteType type) const;
  int32_t FailureCount(SaveWriteType type) const;

  // The number of the last capture of a kind (0 before the first), and of
  // the last one written to disk: every change made before a capture of
  // number N is on disk once WrittenSerial reaches N. With the tag of that
  // last record written (0 before the first).
  uint64_t CapturedSerial(SaveWriteType type) const;
  uint64_t WrittenSerial(SaveWriteType type) const;
  int32_t WrittenTag(SaveWriteType type) const;

 private:
  // One kind's records: the one a source writes into, the captured one
  // waiting for the writer, and the writer's one in hand. They trade places
  // only among themselves, so each keeps the file name and the room of its
  // own kind's text, and a steady capture asks nothing of the heap.
  struct Slot {
    Snapshot capture;
    Snapshot snapshot;
    Snapshot working;
    bool pending = false;
  };
  static constexpr std::size_t kTypes = 4;

  void Run();
  // Moves the first pending record into its kind's working record.
  bool TakeNext(SaveWriteType& type);
  Slot& SlotOf(SaveWriteType type) { return slots_[static_cast<std::size_t>(type)]; }
  bool AnyPending() const;

  mutable std::mutex mThreadDoing;
  // Set with any dirty flag, so a frame with nothing to save costs one load.
  std::atomic<bool> anyDirty_{false};
  std::condition_variable wake_;
  std::condition_variable done_;
  std::map<SaveWriteType, bool> mThreadList;
  std::array<Slot, kTypes> slots_;
  SaveFileWriter files_;  // the writer thread's kept encoding and file names
  std::map<SaveWriteType, Source> sources_;
  std::map<SaveWriteType, int32_t> writes_;
  std::map<SaveWriteType, int32_t> failures_;
  std::array<uint64_t, kTypes> captured_{};
  std::array<uint64_t, kTypes> written_{};
  std::array<int32_t, kTypes> writtenTag_{};
  std::thread thread_;
  std::chrono::milliseconds idle_{2000};
  bool writing_ = false;
  bool wakeNow_ = false;
  bool quit_ = false;
  std::chrono::steady_clock::time_point quitBy_{};
  int32_t consecutiveFailures_ = 0;
  int64_t failedWrites_ = 0;
  int32_t unsavedWithoutCopy_ = 0;
  std::string lastReported_;  // the failure reported last; repeats are not
};
