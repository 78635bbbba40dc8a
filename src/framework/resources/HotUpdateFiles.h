// Where script files are read from, and the check that guards them: the
// hot-update folders of the data folder ("update/<version>/res", then
// "Lua") come first, and a file found there is used only when its detached
// signature verifies (HotUpdateSignature); otherwise it is refused, reported
// and the next folder is tried. The shipped copy under the content root's
// "Lua" folder is trusted. Enciphered files ("AESEncrypt" head, with
// ABConst::EncryptLua) are deciphered with the bundle key text. Scripts run
// as text; only a hot-update file whose signature verified may be compiled
// code.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/crypto/Bytes.h"
#include "platform/script/LuaState.h"

class HotUpdateFiles {
 public:
  struct Script {
    std::filesystem::path file;  // where it was read from
    std::string code;            // deciphered text
    // Read from a hot-update folder, so its signature verified.
    bool hotUpdate = false;
  };
  // Nothing when the name is not a plain relative path or no folder holds a
  // usable copy.
  static std::optional<Script> ReadScript(std::string_view name);
  // ReadScript as a script machine's file reader: a signed hot-update copy
  // may be a compiled chunk, the shipped copy is text only.
  static engine::LuaState::FileReader Reader();
  // The folders searched, in order, with whether each is a hot-update one.
  static std::vector<std::pair<std::filesystem::path, bool>> ScriptFolders();
};
