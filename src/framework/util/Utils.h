// The static utilities every subsystem calls: composite text formatting on
// shared builders, time stamps and clock texts, headings and ground-plane
// directions, the fan spread of volleys, short numeric helpers, unique ids
// and hexadecimal conversions.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/util/DateTime.h"
#include "framework/util/FormatArg.h"
#include "platform/core/MathTypes.h"

namespace engine {
class Collider;
class GameObject;
class Transform;
}  // namespace engine

namespace Zek::Util {

class Utils {
 public:
  // ---- Text -------------------------------------------------------------
  // Composite "{0}" formatting in the "en-US" culture (see CompositeFormat).
  // A format that cannot be applied is reported as "Utils.FormatString" and
  // the format text comes back unchanged. Safe from any thread.
  static std::string FormatStringArgs(std::string_view format, std::span<const FormatArg> args);
  template <class... A>
  static std::string FormatString(std::string_view format, const A&... args) {
    const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
    return FormatStringArgs(format, list);
  }
  // The same on a second builder and lock, for the save-writer thread.
  static std::string FormatStringThreadArgs(std::string_view format, std::span<const FormatArg> args);
  template <class... A>
  static std::string FormatStringThread(std::string_view format, const A&... args) {
    const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
    return FormatStringThreadArgs(format, list);
  }
  // The plain text forms joined with no separator. Main thread only.
  static std::string GetStringArgs(std::span<const FormatArg> args);
  template <class... A>
  static std::string GetString(const A&... args) {
    const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
    return GetStringArgs(list);
  }
  // The text when it has at most maxlength characters, else its first
  // maxlength - 3 characters and "...".
  static std::string CutString(std::string_view str, int32_t maxlength);

  // ---- Time stamps (whole seconds since 1970-01-01 UTC) -------------------
  // The server time base, set by the network facade; 0 for none.
  static void SetServerTimeBase(int64_t seconds);
  static int64_t ServerTimeBase();
  // The device's UTC seconds, read once at the first call.
  static int64_t DeviceStartTime();
  static int64_t StartUpTime();
  static int64_t GetTimeStamp();
  static int64_t CurrentTime();
  static int64_t GetLocalTime();
  static DateTime GetCurrentDataTime();
  static DateTime ConvertIntDateTime(double seconds);
  static double ConvertDateTimeInt(DateTime time);
  static int64_t DateTimeToUnixTimestamp(DateTime time, bool milliseconds);
  static DateTime UnixTimestampToDateTime(DateTime unused, int64_t timestamp);
  // "yyyy-MM-dd" of a stamp.
  static std::string NormalizeTimpstamp0(int64_t stamp);
  // Ticks of a span of seconds.
  static int64_t GetTime(int64_t second);
  // "hh:mm:ss" (hours unbounded) and "mm:ss" (minutes unbounded).
  static std::string GetSecond3String(int64_t second);
  static std::string GetSecond2String(int32_t second);

  // ---- Headings and directions ---------------------------------------------
  // Heading in degrees of the plane direction (x, y), y playing z: in
  // [0, 360), cut to two decimals; the zero vector gives 90. Main thread only.
  static float getAngle(float x, float y);
  static float getAngle(engine::Vector2 v) { return getAngle(v.x, v.y); }
  static float getAngle(engine::Vector3 v) { return getAngle(v.x, v.z); }
  static engine::Vector3 GetDirection(float angle);
  // Offset of shot `current` of `count` over a fan of `allangle` degrees.
  static float GetBulletAngle(int32_t current, int32_t count, float allangle);
  // The screen point of a world position: the battle camera's viewport point
  // (GameNode::m_Camera, else the main camera) times GameLogic::Width and
  // Height, z 0. The zero point without a camera.
  static engine::Vector3 World2Screen(engine::Vector3 world);

  // ---- Wall rebounds -------------------------------------------------------
  // The heading after a body heading `angle` at `position` meets the box
  // collider `wall`: 180 - angle off a face across z, else -angle (also when
  // the cast finds the wall's box nowhere). Not wrapped. `body` is not used.
  static float ExcuteReboundWallSkill(float angle, engine::Vector3 position, engine::Collider* body,
                                      engine::Collider* wall);
  // The same for a transform's position and yaw.
  static float ExcuteReboundWallRedLine(engine::Transform* transform, engine::Collider* wall);
  // The short form against a wall object: a 2-unit cast through the position,
  // 0 when it finds no collider of the wall.
  static float ExcuteReboundWall(float angle, engine::Vector3 position, engine::GameObject* wall);

  // ---- Time texts --------------------------------------------------------------
  // "n years/months/days/hours/minutes/seconds ago" of a stamp, in the current
  // language (texts "几年前" ... "几秒前" with the count as their argument).
  static std::string GetTimeGo(double stamp);

  // ---- Numbers ---------------------------------------------------------------
  static float GetFloat1(float f);
  static float GetFloat2(float f);
  static float GetFloat3(float f);
  static int32_t Ceil(float f);
  static int32_t Floor(float f);

  // ---- Ids, bytes and checks ---------------------------------------------------
  // 32 lower-case hexadecimal digits of a random GUID and five decimal digits.
  static std::string GenerateUUID();
  static std::string ToHexString(std::span<const uint8_t> bytes);
  // Non-hexadecimal text is reported and gives the empty array.
  static std::vector<uint8_t> strToHexByte(std::string_view hex);
  // Non-hexadecimal text or a value wider than 32 bits is reported and
  // gives 0.
  static int32_t strToInt32(std::string_view hex);
  static std::array<uint8_t, 8> UlongToByte(uint64_t value);
  static std::string GetFileName(std::string_view path);
  static bool CheckIsWeaponSkill(int32_t skillId);
  static bool CheckIsCardSkill(int32_t skillId);

 private:
  static inline float getAngle_angle = 0;
  static inline engine::Vector3 GetDirection_dir{};
};

}  // namespace Zek::Util
