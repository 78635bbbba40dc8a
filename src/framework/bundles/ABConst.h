// Settings of the bundle and script layer. Fixed at build time in the
// shipped game; here plain statics that start-up code or tests may set. The
// key text must match whatever enciphered the bundles and scripts.
#pragma once

#include <cstdint>
#include <string>

class ABConst {
 public:
  static inline const std::string ABBYTEPATH = "Assets/GameData/Config/ABData/AssetBundleConfig.bytes";
  static inline const std::string ABCONFIGPATH = "Assets/AssetMgr/Editor/Resource/ABConfig.asset";
  // Key text of the bundle and script cipher (16 lower-case hex digits): the
  // build setting ROOMFALL_BUNDLE_KEY.
  static inline std::string AesKey = ROOMFALL_BUNDLE_KEY_DEFAULT;
  static inline bool EncryptAB = true;
  static inline bool EncryptLua = true;
  static inline bool LoadFromAB = true;
  static inline bool DevPack = false;
  static inline std::uint32_t AesOffset = 86;
  static inline bool OpenDebugConfig = true;
};
