// The queue of unsent requests of one server user: failed sends of the
// caching kinds come back here and are re-sent one at a time while the
// device is online and no run is in progress. The list is stored in the
// user's queue file after every change. A caching send's entry is stored
// before it is first sent, stays stored while it is in flight and leaves
// only when its reply has been applied (or it passed the try limit, which is
// reported).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/util/XRandom.h"
#include "platform/core/Component.h"
#include "save/net/NetCacheOne.h"

namespace Zek::Net {

class NetCaches {
 public:
  uint64_t serveruserid = 0;
  std::vector<std::shared_ptr<NetCacheOne>> mList;
  static constexpr float mCheckDelay = 0.1f;
  double mTime = -1.1;
  std::size_t mCount = 0;
  std::shared_ptr<NetCacheOne> mCurrent;
  bool bSendLogin = false;
  double mSendLoginStartTime = 0;
  bool bCurrentSendOver = true;

  // Entries that have met more counted failures than this are dropped (and
  // reported with their type).
  static constexpr int32_t kTryLimit = 20;
  // The wait before a failed entry is sent again: 1 s after its first
  // failure, doubling with each one, at most 5 minutes, with jitter.
  static constexpr double kRetryBase = 1.0;
  static constexpr double kRetryCap = 300.0;

  // A back-off of `failures` failures: base × 2^(failures − 1), capped, then
  // scaled by a draw from [0.5, 1) of the queue's seeded generator, so that
  // many clients failing together do not come back together.
  double RetryDelay(int32_t failures, double base, double cap);

  // Starts the resend steps (every 0.2 s of unscaled time) on the network
  // node. Called once at start-up.
  void Init();
  // Takes back a failed entry (see the class comment); `countIt` adds one to
  // its try count first and holds the entry back for its RetryDelay.
  void Add(const std::shared_ptr<NetCacheOne>& entry, bool countIt);
  void Remove(const std::shared_ptr<NetCacheOne>& entry);
  // A caching send is about to start: its entry is stored (at the end, when
  // not in the list yet) and marked in flight, so that the resend step does
  // not send it as well.
  void Hold(const std::shared_ptr<NetCacheOne>& entry);
  // Whether an entry's owner is `user`: the same user id, or the device's
  // player (an entry made before the player had an id).
  static bool BelongsTo(const std::string& owner, const std::string& user);
  // The owner of an entry made while the player has no user id yet.
  static std::string DeviceOwner();
  // Takes the stored list of the current server user instead of this one.
  void Clear();
  // Gives `other` this queue's entries.
  void Copy(NetCaches& other) const;
  bool IsEmpty() const { return mList.empty(); }

  // "{id}-netcache.txt".
  static std::string GetFileName(uint64_t serverUserId);
  static void DeleteFile(uint64_t serverUserId);

  // Writes the stored fields to this user's queue file now, on the main
  // thread, so the list never changes under a writer.
  void Refresh();
  // The file text: {"serveruserid": n, "mList": [{sendcode, trycount, owner, data}]}.
  std::string ToJsonText() const;
  // The entries of a queue file's text, bound to `currentUser`: an entry made
  // by another player (or by nobody known, when `requireOwner`) is dropped
  // with a report. An entry that cannot be read is skipped with a report and
  // the others kept; in a text that is not JSON as a whole, every entry
  // object that still reads is kept, and the entries of `backupText` (the
  // file's previous copy, when given) that stood where the text is damaged
  // are taken from there. `damaged` tells whether anything could not be read.
  static std::vector<std::shared_ptr<NetCacheOne>> ParseEntries(const std::string& text, const std::string& currentUser,
                                                                bool requireOwner, bool* damaged = nullptr,
                                                                const std::string& backupText = {});
  // The entries of this user's queue file (ParseEntries). A damaged file
  // takes what it lost from its previous copy ("<file>.bak"), and one that
  // cannot be read at all is replaced by that copy; a damaged file is then
  // kept aside, so the next write leaves the copy as it was.
  static std::vector<std::shared_ptr<NetCacheOne>> ReadQueue(uint64_t serverUserId, const std::string& currentUser,
                                                             bool requireOwner);

  // One resend step.
  void OnUpdate();
  // The send of `entry` has ended, whatever its outcome; the sender has
  // already removed or re-added the entry.
  void OnSendOver(const std::shared_ptr<NetCacheOne>& entry);

 private:
  // Seeded, so that a run's waits are the same run after run.
  static constexpr int64_t kRetrySeed = 0x5EED;
  XRandom retryJitter_{kRetrySeed};
};

// Runs the queue's resend step every 0.2 s of unscaled time.
class NetCacheTicker : public engine::Component {
 public:
  void Start() override;

 private:
  engine::Routine Tick();
};

}  // namespace Zek::Net
