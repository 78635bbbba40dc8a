// The scripts' class "PlayerPrefsEncrypt": the encrypted preferences the
// scripts write and read (the finished tutorials, the owned heroes, the
// talents, the wave settings...), by key, as the game itself reads them.
#include <cstdint>
#include <string>

#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"

namespace {

using P = PlayerPrefsEncrypt;

// The bool exists for its initialiser, which makes the call during static initialisation. The 13
// names are exactly those bound below, so a function added to or dropped from one list needs the
// same change in the other.
const bool kPrefsFace = ScriptBindings::Face("PlayerPrefsEncrypt", R"(
  SetInt SetLong SetFloat SetBool SetString GetInt GetLong GetFloat GetBool GetString HasKey DeleteKey Save
)");

// The plus sign turns each lambda into a plain function pointer. Keys and texts arrive as
// std::string by value, so the views passed on to the preference class stay valid for the whole
// call. The unsigned accessors, DeleteAll and the hash and cipher functions are not bound, so
// scripts cannot reach them through this class.
const bool kPrefsBindings = ScriptBindings::Add("PlayerPrefsEncrypt", [] {
  engine::LuaBinding::Class<P>("PlayerPrefsEncrypt")
      .Static(
          "SetInt", +[](std::string key, int32_t value) { P::SetInt(key, value); })
      .Static(
          "SetLong", +[](std::string key, int64_t value) { P::SetLong(key, value); })
      .Static(
          "SetFloat", +[](std::string key, float value) { P::SetFloat(key, value); })
      .Static(
          "SetBool", +[](std::string key, bool value) { P::SetBool(key, value); })
      .Static(
          "SetString", +[](std::string key, std::string value) { P::SetString(key, value); })
      .Static(
          "GetInt", +[](std::string key, int32_t fallback) { return P::GetInt(key, fallback); })
      .Static(
          "GetLong", +[](std::string key, int64_t fallback) { return P::GetLong(key, fallback); })
      .Static(
          "GetFloat", +[](std::string key, float fallback) { return P::GetFloat(key, fallback); })
      .Static(
          "GetBool", +[](std::string key, bool fallback) { return P::GetBool(key, fallback); })
      .Static(
          "GetString", +[](std::string key, std::string fallback) { return P::GetString(key, fallback); })
      .Static(
          "HasKey", +[](std::string key) { return P::HasKey(key); })
      .Static(
          "DeleteKey", +[](std::string key) { P::DeleteKey(key); })
      .Static("Save", &P::Save);
});

}  // namespace
