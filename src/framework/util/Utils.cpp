/*
 * Shared helpers for text, time, angles, ids, hexadecimal and wall rebounds. Formatting runs
 * through kept string buffers and falls back to the raw format when it fails. Clock values add the
 * engine's real seconds to a base, which is the server's time once set and the device's before
 * that. The three rebound entry points prepare a ray and leave the choice of the new angle to one
 * shared routine.
 */
#include "framework/util/Utils.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <random>

#include "framework/driver/EngineClock.h"
#include "framework/links/GameLogic.h"
#include "framework/links/SdkManager.h"
#include "framework/standin/GameNode.h"
#include "framework/util/CompositeFormat.h"
#include "framework/util/MathZek.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"

namespace Zek::Util {
namespace {

// The string keeps its capacity between calls, and the lock must be held while text is used.
struct Builder {
  std::mutex lock;
  std::string text;
};
Builder& FormatBuilder() {
  static Builder b;
  return b;
}
// A second builder, so that the two format families do not wait on each other's lock.
Builder& FormatBuilderThread() {
  static Builder b;
  return b;
}
std::string& StringBuilder() {
  static std::string s;
  return s;
}

// On success returns a copy made while the lock is still held. On failure the partial text is
// dropped, the error is reported and the caller gets the format back unfilled.
std::string FormatOn(Builder& b, std::string_view format, std::span<const FormatArg> args, const char* name,
                     const char* message) {
  std::string error;
  {
    std::lock_guard<std::mutex> guard(b.lock);
    b.text.clear();
    if (CompositeFormat::Append(b.text, format, args, error)) return b.text;
  }
  // The lock is released by now. It is not recursive, so a report that formats text itself would
  // otherwise block on it.
  std::string text(message);
  text.append(format);
  Zek::link::SdkManager::Bugly_Report(name, text, error);
  return std::string(format);
}

// 0 means that no server time has been set.
std::atomic<int64_t> g_serverTimeBase{0};
int64_t g_startUpTime = 0;

double UnixSecondsNow() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

// Whole seconds of real time since start-up, unaffected by the time scale.
int64_t RealSecondsSinceStart() { return static_cast<int64_t>(EngineClock::RealtimeSinceStartup()); }

constexpr char kHexUpper[] = "0123456789ABCDEF";

// Returns -1 for a character that is no hexadecimal digit; callers must test for it before using
// the value.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// ---- Text ----------------------------------------------------------------------

std::string Utils::FormatStringArgs(std::string_view format, std::span<const FormatArg> args) {
  return FormatOn(FormatBuilder(), format, args, "Utils.FormatString", "mFormatStringBudier try failure!!! string :");
}

std::string Utils::FormatStringThreadArgs(std::string_view format, std::span<const FormatArg> args) {
  return FormatOn(FormatBuilderThread(), format, args, "Utils.FormatStringThread",
                  "mFormatStringBudierThread try failure!!! string :");
}

std::string Utils::GetStringArgs(std::span<const FormatArg> args) {
  std::string& b = StringBuilder();
  b.clear();
  std::string unused;
  for (const FormatArg& a : args) CompositeFormat::AppendArg(b, a, {}, unused);
  return b;
}

std::string Utils::CutString(std::string_view str, int32_t maxlength) {
  // Counted in characters, so a multi-byte character is never split.
  std::vector<size_t> starts;
  // UTF-8 continuation bytes have the form 10xxxxxx; the other bytes start a character, and their
  // offsets are kept.
  for (size_t i = 0; i < str.size(); ++i)
    if ((static_cast<unsigned char>(str[i]) & 0xC0) != 0x80) starts.push_back(i);
  if (maxlength >= static_cast<int32_t>(starts.size())) return std::string(str);
  // The dots count toward the limit: ten characters with maxlength 8 keep five plus "...". At 3 or
  // below just the dots remain.
  const size_t keep = static_cast<size_t>(std::max(0, maxlength - 3));
  // The size fallback serves an empty text with a negative limit, where there is no start to look
  // up.
  const size_t bytes = keep < starts.size() ? starts[keep] : str.size();
  return FormatString("{0}...", str.substr(0, bytes));
}

// ---- Time -------------------------------------------------------------------------

void Utils::SetServerTimeBase(int64_t seconds) { g_serverTimeBase = seconds; }
int64_t Utils::ServerTimeBase() { return g_serverTimeBase; }

// Fixed at the first call, so this is the device time of that call; later clock changes do not
// move it.
int64_t Utils::DeviceStartTime() {
  static const int64_t first = static_cast<int64_t>(UnixSecondsNow());
  return first;
}

int64_t Utils::StartUpTime() {
  // The first call decides: a server time set afterwards no longer changes this value, whereas
  // GetTimeStamp reads the base anew on each call.
  if (g_startUpTime == 0) g_startUpTime = ServerTimeBase() > 0 ? ServerTimeBase() : DeviceStartTime();
  return g_startUpTime;
}

int64_t Utils::GetTimeStamp() {
  const int64_t base = ServerTimeBase() != 0 ? ServerTimeBase() : DeviceStartTime();
  return base + RealSecondsSinceStart();
}

int64_t Utils::CurrentTime() { return StartUpTime() + RealSecondsSinceStart(); }

int64_t Utils::GetLocalTime() { return static_cast<int64_t>(std::nearbyint(UnixSecondsNow())); }

DateTime Utils::GetCurrentDataTime() { return ConvertIntDateTime(static_cast<double>(GetTimeStamp())); }

DateTime Utils::ConvertIntDateTime(double seconds) {
  // Whole milliseconds, rounded half away from zero, as calendar values add.
  const double ms = seconds * 1000.0 + (seconds >= 0 ? 0.5 : -0.5);
  // The cast cuts toward zero, which completes the rounding: 0.0625 s is 62.5 ms, becomes 63 and
  // adds 630,000 ticks; -0.0625 s gives -63 ms.
  return DateTime{DateTime::kUnixEpochTicks + static_cast<int64_t>(ms) * 10'000};
}

double Utils::ConvertDateTimeInt(DateTime time) {
  return static_cast<double>(time.Ticks - DateTime::kUnixEpochTicks) / DateTime::kTicksPerSecond;
}

int64_t Utils::DateTimeToUnixTimestamp(DateTime time, bool milliseconds) {
  const double span = static_cast<double>(time.Ticks - DateTime::kUnixEpochTicks);
  // Halves go to the even integer under the default rounding mode: 2.5 seconds after the epoch
  // gives 2, or 2500 in milliseconds.
  return static_cast<int64_t>(std::nearbyint(milliseconds ? span / 10'000.0 : span / DateTime::kTicksPerSecond));
}

// The DateTime argument is ignored; the count starts from the Unix epoch whatever is passed.
DateTime Utils::UnixTimestampToDateTime(DateTime, int64_t timestamp) {
  return DateTime{DateTime::kUnixEpochTicks + timestamp * DateTime::kTicksPerSecond};
}

std::string Utils::NormalizeTimpstamp0(int64_t stamp) {
  // No time-zone shift is applied: stamp 86400 gives "1970-01-02".
  const DateTime d{DateTime::kUnixEpochTicks + stamp * DateTime::kTicksPerSecond};
  return FormatString("{0:D4}-{1:D2}-{2:D2}", d.Year(), d.Month(), d.Day());
}

int64_t Utils::GetTime(int64_t second) { return second * DateTime::kTicksPerSecond; }

std::string Utils::GetSecond3String(int64_t second) {
  static std::string builder;
  builder.clear();
  // Hours are not carried into days: 3661 gives "01:01:01" and 90000 gives "25:00:00".
  const std::array<FormatArg, 3> args{second / 3600, second % 3600 / 60, second % 60};
  std::string unused;
  CompositeFormat::Append(builder, "{0:D2}:{1:D2}:{2:D2}", args, unused);
  return builder;
}

std::string Utils::GetSecond2String(int32_t second) {
  static std::string builder;
  builder.clear();
  // Minutes are not carried into hours: 3700 gives "61:40".
  const std::array<FormatArg, 2> args{second / 60, second % 60};
  std::string unused;
  CompositeFormat::Append(builder, "{0:D2}:{1:D2}", args, unused);
  return builder;
}

// ---- Headings and directions ----------------------------------------------------------

float Utils::getAngle(float x, float y) {
  // atan2 counts counter-clockwise from +x; subtracting from 90 makes it a heading clockwise from
  // +y. (0, 1) gives 0 and (1, 0) gives 90.
  float a = 90.0f - std::atan2(y, x) * 57.29578f;
  // Adding a full turn first keeps fmod's result from being negative: (-1, 0) gives -90, then 270.
  a = std::fmod(a + 360.0f, 360.0f);
  // Digits past the second decimal are cut off, not rounded.
  a = static_cast<float>(static_cast<int32_t>(a * 100.0f)) / 100.0f;
  getAngle_angle = a;
  return a;
}

engine::Vector3 Utils::GetDirection(float angle) {
  // Heading 0 points along +z and 90 along +x, matching getAngle when its y is taken as z. The
  // result also stays in GetDirection_dir.
  GetDirection_dir = engine::Vector3(MathZek::Sin(angle), 0, MathZek::Cos(angle));
  return GetDirection_dir;
}

float Utils::GetBulletAngle(int32_t current, int32_t count, float allangle) {
  // This reports but does not stop the calculation. At 360 the first and last shots, at -180 and
  // 180, fly the same way.
  if (allangle >= 360.0f)
    Zek::link::SdkManager::Bugly_Report("Utils.GetBulletAngle", FormatString("allangle：{0} >= 360f!!!", allangle), "");
  // A single shot flies along the fan's centre instead of dividing by zero.
  if (count < 2) return 0.0f;
  // Spreads the shots evenly about 0: five shots over 60 degrees step by 15, from -30 for current
  // 0 to 30 for current 4.
  return allangle / static_cast<float>(count - 1) * static_cast<float>(current) - allangle / 2.0f;
}

// ---- Numbers ------------------------------------------------------------------------------

float Utils::GetFloat1(float f) { return static_cast<float>(static_cast<int32_t>(f * 10.0f)) / 10.0f; }
// Cuts toward zero: 1.239 gives 1.23 and -1.239 gives -1.23. The scaled value must fit in 32 bits,
// so f must stay within about 21 million.
float Utils::GetFloat2(float f) { return static_cast<float>(static_cast<int32_t>(f * 100.0f)) / 100.0f; }
float Utils::GetFloat3(float f) { return static_cast<float>(static_cast<int32_t>(f * 1000.0f)) / 1000.0f; }
int32_t Utils::Ceil(float f) { return static_cast<int32_t>(std::ceil(f)); }
int32_t Utils::Floor(float f) { return static_cast<int32_t>(std::floor(f)); }

// ---- Ids, bytes and checks ------------------------------------------------------------------

std::string Utils::GenerateUUID() {
  // The generator is shared between threads and each draw changes its state, hence the lock.
  static std::mutex lock;
  static std::mt19937_64 gen{std::random_device{}()};
  uint8_t bytes[16];
  {
    std::lock_guard<std::mutex> guard(lock);
    for (int i = 0; i < 16; i += 8) {
      const uint64_t r = gen();
      for (int k = 0; k < 8; ++k) bytes[i + k] = static_cast<uint8_t>(r >> (8 * k));
    }
  }
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  std::string guid;
  for (uint8_t b : bytes) {
    guid += "0123456789abcdef"[b >> 4];
    guid += "0123456789abcdef"[b & 15];
  }
  // The result is 32 hexadecimal digits without hyphens, followed by a random number padded to
  // five digits, so it is longer than a plain UUID.
  return FormatString("{0}{1:D5}", guid, Zek::link::GameLogic::Random(0, 100000));
}

std::string Utils::ToHexString(std::span<const uint8_t> bytes) {
  std::string s;
  s.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    s += kHexUpper[b >> 4];
    s += kHexUpper[b & 15];
  }
  return s;
}

std::vector<uint8_t> Utils::strToHexByte(std::string_view hex) {
  engine::Log::Info(std::string("strToHexByte start ").append(hex));
  std::string clean;
  for (char c : hex)
    if (c != ' ') clean += c;
  // An odd count gets a 0 before its last digit, not at the front: "ABC" is read as "AB0C" and
  // gives AB 0C.
  if (clean.size() % 2 == 1) clean.insert(clean.end() - 1, '0');
  std::vector<uint8_t> out;
  out.reserve(clean.size() / 2);
  for (size_t i = 0; i + 1 < clean.size(); i += 2) {
    const int hi = HexValue(clean[i]), lo = HexValue(clean[i + 1]);
    if (hi < 0 || lo < 0) {
      engine::Log::Error(std::string("strToHexByte: not hexadecimal: ").append(clean));
      // One bad character discards the whole result, so the caller sees the same empty list as for
      // empty input.
      return {};
    }
    out.push_back(static_cast<uint8_t>(hi * 16 + lo));
  }
  engine::Log::Info(std::string("strToHexByte ").append(clean).append(" -> ").append(ToHexString(out)));
  return out;
}

int32_t Utils::strToInt32(std::string_view hex) {
  std::string_view s = hex;
  if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) s.remove_prefix(2);
  uint32_t v = 0;
  // Eight digits fill 32 bits; a longer text or one with nothing after the prefix is refused.
  bool ok = !s.empty() && s.size() <= 8;
  for (char c : s) {
    const int d = HexValue(c);
    if (d < 0) ok = false;
    // The loop runs on after a bad digit or past eight digits. Unsigned arithmetic wraps
    // harmlessly there, as the value is then dropped.
    v = v * 16 + static_cast<uint32_t>(d < 0 ? 0 : d);
  }
  if (!ok) {
    engine::Log::Error(std::string("strToInt32: not a 32-bit hexadecimal number: ").append(hex));
    return 0;
  }
  // The top bit becomes the sign: "0xFFFFFFFF" gives -1.
  return static_cast<int32_t>(v);
}

std::array<uint8_t, 8> Utils::UlongToByte(uint64_t value) {
  std::array<uint8_t, 8> b{};
  // The most significant byte comes first: value 1 sets b[7].
  for (int i = 0; i < 8; ++i) b[i] = static_cast<uint8_t>(value >> (8 * (7 - i)));
  return b;
}

std::string Utils::GetFileName(std::string_view path) {
  const size_t slash = path.find_last_of("/\\");
  // A path without a separator is returned whole; one that ends in a separator gives an empty
  // name.
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// One unsigned comparison checks both ends, since ids below the start wrap to huge values. It
// accepts 9030000 to 9039999.
bool Utils::CheckIsWeaponSkill(int32_t id) { return static_cast<uint32_t>(id) - 9030000u < 10000u; }
// The same check, accepting 7500101 to 7500198.
bool Utils::CheckIsCardSkill(int32_t id) { return static_cast<uint32_t>(id) - 7500101u < 98u; }

engine::Vector3 Utils::World2Screen(engine::Vector3 world) {
  engine::Camera* camera = Zek::link::GameNode::m_Camera.Get();
  // The main camera stands in when GameNode holds none.
  if (!camera) camera = engine::Camera::main();
  if (!camera) return {};
  engine::Vector3 v = camera->WorldToViewportPoint(world);
  // Viewport coordinates are fractions of the view, so they are scaled by GameLogic's width and
  // height; depth is dropped.
  return {v.x * static_cast<float>(Zek::link::GameLogic::Width()),
          v.y * static_cast<float>(Zek::link::GameLogic::Height()), 0};
}

namespace {

// The wall-rebound test from a cast's origin, direction and length: `factor`
// and `inclusive` are the long form's 0.5 and strict comparisons or the short
// form's 1.23 and at-most ones; `needBox` skips hits on an object without a
// box collider (the long form), else such a hit gives 0. `hitFound` tells
// whether a hit qualified.
float Rebound(float angle, engine::GameObject* wall, engine::Vector3 origin, engine::Vector3 direction, float length,
              float factor, bool inclusive, bool needBox, bool* hitFound) {
  *hitFound = false;
  if (!wall) return 0 - angle;
  // The cast is limited to the wall's own layer.
  const int32_t mask = static_cast<int32_t>(1u << static_cast<unsigned>(wall->layer()));
  // The hits go into a kept list: a bullet asks this at every wall it meets.
  static thread_local std::vector<engine::RaycastHit> hits;
  hits.clear();
  engine::Physics::RaycastAll(origin, direction, length, hits, mask, engine::QueryTriggerInteraction::UseGlobal);
  for (const engine::RaycastHit& hit : hits) {
    // Other objects can share that layer, so hits on them are passed over.
    if (!hit.collider || hit.collider->gameObject() != wall) continue;
    auto* box = wall->GetComponent<engine::BoxCollider>();
    if (!box) {
      if (needBox) continue;
      return 0;
    }
    *hitFound = true;
    engine::Vector3 centre = wall->transform()->position();
    engine::Vector3 scale = wall->transform()->lossyScale();
    float dz = hit.point.z - centre.z;
    float dx = std::fabs(hit.point.x - centre.x);
    // Width over scaled depth. A box 4 wide and 2 deep at scale 1 with factor 0.5 gives 4: a hit
    // at dx 1, dz 1 passes (1 < 4), while one at dx 2, dz 0.25 does not (2 < 1 fails).
    float ratio = (box->size().x * scale.x) / (box->size().z * factor * scale.z);
    bool acrossZ = inclusive ? (dz > 0 && dx <= dz * ratio) || (dz < 0 && dx <= -dz * ratio)
                             : (dz > 0 && dx < dz * ratio) || (dz < 0 && dx < -dz * ratio);
    // 180 - angle reverses the z part of the heading, 0 - angle the x part: 30 becomes 150 or -30.
    // A hit with dz exactly 0 takes the second.
    return acrossZ ? 180 - angle : 0 - angle;
  }
  return 0 - angle;
}

}  // namespace

float Utils::ExcuteReboundWallSkill(float angle, engine::Vector3 position, engine::Collider* /*body*/,
                                    engine::Collider* wall) {
  const float s = MathZek::Sin(angle), c = MathZek::Cos(angle);
  const float offset = 0;
  engine::Vector3 origin{position.x - s * offset, position.y, position.z + c * offset};
  bool found = false;
  // The ray leans toward -x for a positive angle, the mirror of ExcuteReboundWall. `found` is not
  // consulted, so a missing wall or a miss still gives the negated angle.
  return Rebound(angle, wall ? wall->gameObject() : nullptr, origin, {-s, 0, c}, 100, 0.5f, false, true, &found);
}

float Utils::ExcuteReboundWallRedLine(engine::Transform* transform, engine::Collider* wall) {
  if (!transform) return 0;
  // The heading is the transform's y rotation in degrees.
  return ExcuteReboundWallSkill(transform->eulerAngles().y, transform->position(), nullptr, wall);
}

float Utils::ExcuteReboundWall(float angle, engine::Vector3 position, engine::GameObject* wall) {
  const float s = MathZek::Sin(angle), c = MathZek::Cos(angle);
  engine::Vector3 direction{s, 0, c};
  bool found = false;
  // The cast starts one unit behind the position and runs two, so it covers one unit on either
  // side of it.
  float result = Rebound(angle, wall, position - direction, direction, 2, 1.23f, true, false, &found);
  // Unlike the skill form, a null wall or a cast without a qualifying hit gives 0 here, not the
  // negated angle.
  return found ? result : 0;
}

}  // namespace Zek::Util
