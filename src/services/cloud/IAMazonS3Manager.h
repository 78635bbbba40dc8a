// IAMazonS3Manager: keeps local copies of one cloud bucket's files. A minute
// of game time after it starts (a paused game delays it) it lists the
// bucket and downloads each object whose entity tag differs from the one
// remembered in the plain preference "<key>1", writing it under the data
// folder through the file-name and content cipher. A key is written only
// when every "/"-separated segment is a plain name (no "", ".", "..",
// backslash or control character) and the target stays inside the data
// folder without passing through a link. The tag is remembered only after
// the file was written. Failures leave the earlier copy in place.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "services/cloud/ObjectStore.h"

class IAMazonS3Manager : public engine::Component {
 public:
  static constexpr float kStartDelaySeconds = 60.0f;
  static constexpr size_t kMaxSegment = 128;
  static constexpr size_t kMaxKey = 512;

  // The bucket's HTTPS address and its key pins: settings, from the
  // environment (ROOMFALL_CLOUD_URL, ROOMFALL_CLOUD_PINS). No address: the
  // fetch does nothing.
  static inline std::string Bucket_ExcelData;
  static inline std::string Bucket_Pins;
  static void ConfigureFromEnvironment();
  // Tests give their own store; otherwise Init makes the HTTPS one.
  static inline std::shared_ptr<ObjectStore> StoreOverride;

  static inline IAMazonS3Manager* Instance = nullptr;

  void Init();
  void DownloadObject(const std::string& bucketname, const std::string& filename, const std::string& tag);
  static std::string GetTagName(const std::string& filename) { return filename + "1"; }
  static std::string GetLocalTag(const std::string& filename);
  static void SetLocalTag(const std::string& filename, const std::string& tag);
  static void ClearFileName(const std::string& filename) { SetLocalTag(filename, ""); }

  // The key's segments when each is a plain name, else nothing.
  static std::optional<std::vector<std::string>> SafeSegments(const std::string& key);
  // Writes the bytes for the key; false (with a report) when the key is
  // refused or the write fails.
  static bool WriteObject(const std::string& key, const std::string& bytes);

  std::shared_ptr<ObjectStore> mClient;

 protected:
  void Awake() override { Instance = this; }
  void Start() override;
  void Update() override;
  void OnDestroy() override;
};
