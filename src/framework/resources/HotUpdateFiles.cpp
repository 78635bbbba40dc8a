/*
 * Finds a script by name in an ordered list of folders and returns the first copy that passes
 * every step: present, verified if it is a hot-update copy, and deciphered if enciphered. A copy
 * that fails a step is passed over, so an older or shipped one can still answer.
 */
#include "framework/resources/HotUpdateFiles.h"

#include <fstream>
#include <iterator>

#include "framework/bundles/ABConst.h"
#include "framework/bundles/AssetBundleManager.h"
#include "framework/crypto/AES.h"
#include "framework/crypto/HotUpdateSignature.h"
#include "framework/files/FileUtils.h"
#include "framework/links/SdkManager.h"
#include "platform/core/FileIO.h"
#include "platform/res/Resources.h"

namespace fs = std::filesystem;

std::vector<std::pair<fs::path, bool>> HotUpdateFiles::ScriptFolders() {
  const fs::path data = FileUtils::GetDataFolder();
  return {{data / "update" / AssetBundleManager::AppVersion / "res", true},
          {data / "Lua", true},
          {engine::Resources::ContentRoot() / "Lua", false}};
}

std::optional<HotUpdateFiles::Script> HotUpdateFiles::ReadScript(std::string_view name) {
  const std::string n(name);
  // Must run before the paths are joined, because joining an absolute name would discard the
  // folder. Any ".." is refused, even inside a name such as "a..b".
  if (n.empty() || n.front() == '/' || n.find("..") != std::string::npos || n.find('\\') != std::string::npos ||
      n.find('\0') != std::string::npos) {
    Zek::link::SdkManager::Bugly_Report("HotUpdateFiles", "refused script name: " + n);
    return std::nullopt;
  }
  std::error_code ec;
  for (const auto& [folder, hot] : ScriptFolders()) {
    const fs::path file = folder / n;
    if (!fs::is_regular_file(file, ec)) continue;
    crypto::Bytes bytes = engine::FileIO::ReadBytes(file).value_or(crypto::Bytes{});
    if (hot) {
      std::string why;
      // Checks the bytes as read, before deciphering, so an enciphered file is signed in its
      // enciphered form.
      if (!HotUpdateSignature::VerifyFile(file, bytes, &why)) {
        Zek::link::SdkManager::Bugly_Report("HotUpdateFiles",
                                            "hot-update script refused (" + why + "): " + file.string());
        continue;
      }
    }
    // The size test comes first so that the comparison cannot run past a short file.
    const bool tagged =
        bytes.size() >= AES::AESHead.size() && std::equal(AES::AESHead.begin(), AES::AESHead.end(), bytes.begin());
    if (ABConst::EncryptLua && tagged) {
      auto plain = AES::AESFileByteDecrypt(bytes, ABConst::AesKey);
      if (!plain) continue;
      bytes = std::move(*plain);
    }
    return Script{file, crypto::ToText(bytes), hot};
  }
  return std::nullopt;
}

engine::LuaState::FileReader HotUpdateFiles::Reader() {
  return [](const std::string& relative) -> std::optional<engine::LuaState::SuppliedScript> {
    std::optional<Script> script = ReadScript(relative);
    if (!script) return std::nullopt;
    return engine::LuaState::SuppliedScript{std::move(script->code), script->hotUpdate};
  };
}
