/*
 * Checks the static Utils helpers against exact results: text formatting, clock and date
 * conversion, headings, truncation, ids and hex text, and rebounds off walls. Failing input is
 * judged by the fallback value returned together with the error lines that a LogCapture collects.
 * Several helpers read process-wide state (locale, server time base, battle camera), so whatever a
 * test changes there is put back afterwards. The UtilsScene tests also need a live engine world,
 * which their fixture resets before and after each test.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <string>
#include <thread>
#include <vector>

#include "LogCapture.h"
#include "framework/links/GameLogic.h"
#include "framework/links/GameLogicLink.h"
#include "framework/standin/GameNode.h"
#include "framework/util/Utils.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"

using Zek::Util::DateTime;
using Zek::Util::Utils;

// The digit count is a minimum and leaves out the sign: D2 turns -5 into "-05" and keeps 123
// whole. Hex of -1 shows the 32-bit pattern, eight digits even under X2. Doubled braces stand for
// one literal brace, so "{{{0}}}" with 3 is "{3}". A positive alignment pads on the left, a
// negative one on the right, and null becomes empty text.
TEST(UtilsFormat, CompositeFormatsOfTheGame) {
  struct Case {
    std::string got, expected;
  };
  const Case cases[] = {
      {Utils::FormatString("{0:D2}:{1:D2}", 5, 7), "05:07"},
      {Utils::FormatString("{0:D3}", 7), "007"},
      {Utils::FormatString("{0:D4}", 2024), "2024"},
      {Utils::FormatString("{0}{1:D5}", "ab", 42), "ab00042"},
      {Utils::FormatString("{0:D2}", -5), "-05"},
      {Utils::FormatString("{0:D2}", 123), "123"},
      {Utils::FormatString("{0:X2}", 10), "0A"},
      {Utils::FormatString("{0:X2}", uint8_t{255}), "FF"},
      {Utils::FormatString("{0:X2}", -1), "FFFFFFFF"},
      {Utils::FormatString("{0:x}", 255), "ff"},
      {Utils::FormatString("{0:00}", 5), "05"},
      {Utils::FormatString("{0:00}", 10), "10"},
      {Utils::FormatString("{1}-{0}-{1}", "a", "b"), "b-a-b"},
      {Utils::FormatString("{{{0}}}", 3), "{3}"},
      {Utils::FormatString("TimeClockOne.{0}", "aura"), "TimeClockOne.aura"},
      {Utils::FormatString("{0,4}|{1,-4}|", 7, "ab"), "   7|ab  |"},
      {Utils::FormatString("{0}", true), "True"},
      {Utils::FormatString("{0}", nullptr), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

// N groups by thousands and defaults to two decimals; F does not group. -0.001 under F2 rounds to
// zero and loses its sign. The percent picture multiplies by 100 first. 0.1 + 0.2 is slightly
// above 0.3 as a double, which 15 digits hide. G3 takes the exponent form because 1234.5 has four
// digits before the point, more than the three asked for.
TEST(UtilsFormat, NumbersInTheEnUsCulture) {
  struct Case {
    std::string got, expected;
  };
  const Case cases[] = {
      {Utils::FormatString("{0:N0}", 1234567), "1,234,567"},
      {Utils::FormatString("{0:N2}", -1234.5), "-1,234.50"},
      {Utils::FormatString("{0:N}", 1000), "1,000.00"},
      {Utils::FormatString("{0:F2}", 3.14159), "3.14"},
      {Utils::FormatString("{0:F1}", 0.05), "0.1"},  // half away from zero
      {Utils::FormatString("{0:F0}", 2.5f), "3"},
      {Utils::FormatString("{0:F2}", -0.001), "0.00"},
      {Utils::FormatString("{0:0.0}", 2.345f), "2.3"},
      {Utils::FormatString("{0:0.##}", 2.5), "2.5"},
      {Utils::FormatString("{0:#,##0}", 9876543), "9,876,543"},
      {Utils::FormatString("{0:0%}", 0.25), "25%"},
      // Plain floats: up to 7 significant digits, doubles up to 15.
      {Utils::FormatString("{0}", 0.1f), "0.1"},
      {Utils::FormatString("{0}", 1.0f / 3.0f), "0.3333333"},
      {Utils::FormatString("{0}", 2.5f), "2.5"},
      {Utils::FormatString("{0}", 100.0f), "100"},
      {Utils::FormatString("{0}", 0.1 + 0.2), "0.3"},
      {Utils::FormatString("{0}", 1e7f), "1E+07"},
      {Utils::FormatString("{0}", 0.00001f), "1E-05"},
      {Utils::FormatString("{0}", -0.5), "-0.5"},
      {Utils::FormatString("{0}", int64_t{-9000000000}), "-9000000000"},
      {Utils::FormatString("{0:G3}", 1234.5), "1.23E+03"},
      // Values that are not numbers read as such, plain as with a specifier
      // (a plain one once read past the end of its digits).
      {Utils::FormatString("{0}|{1}|{2}", std::numeric_limits<float>::quiet_NaN(),
                           std::numeric_limits<float>::infinity(), -std::numeric_limits<double>::infinity()),
       "NaN|Infinity|-Infinity"},
      {Utils::FormatString("{0:F2}", std::numeric_limits<double>::quiet_NaN()), "NaN"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(UtilsFormat, IgnoresTheMachineLocale) {
  // A null locale name only queries. The returned text may be overwritten by the next setlocale
  // call, so it is copied before the switch.
  const char* old = std::setlocale(LC_ALL, nullptr);
  const std::string saved = old ? old : "C";
  // German: a decimal comma and "." grouping for the C library and the streams.
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the de_DE.UTF-8 locale is missing (scripts/deps)";
  std::locale::global(std::locale("de_DE.UTF-8"));
  EXPECT_EQ(Utils::FormatString("{0:N2}|{1}|{2}", 1234.5, 0.25f, 1234567), "1,234.50|0.25|1234567");
  EXPECT_EQ(Utils::FormatStringThread("{0:F1}", 2.5), "2.5");
  // The C++ locale goes back first: installing a named one also sets the C locale, which would
  // overwrite the saved C locale in the other order.
  std::locale::global(std::locale::classic());
  std::setlocale(LC_ALL, saved.c_str());
}

// In turn: an index beyond the arguments, a brace left open, a stray closing brace, an index that
// is not a number, and a specifier that does not fit its value.
TEST(UtilsFormat, BadFormatsAreReportedAndComeBackUnchanged) {
  LogCapture log;
  const char* bad[] = {"{1}", "{0", "x}", "{a}", "{0:D2}"};
  EXPECT_EQ(Utils::FormatString(bad[0], 1), "{1}");
  EXPECT_EQ(Utils::FormatString(bad[1], 1), "{0");
  EXPECT_EQ(Utils::FormatString(bad[2], 1), "x}");
  EXPECT_EQ(Utils::FormatString(bad[3], 1), "{a}");
  EXPECT_EQ(Utils::FormatString(bad[4], 1.5), "{0:D2}");  // D is for integers
  // One error per bad call, counted before the FormatStringThread check below adds another.
  EXPECT_EQ(log.Count(engine::LogKind::Error), 5);
  EXPECT_TRUE(log.Contains("ErrName:Utils.FormatString Msg:mFormatStringBudier try failure!!! string :{1}"));

  EXPECT_EQ(Utils::FormatStringThread("{2}", 1), "{2}");
  EXPECT_TRUE(
      log.Contains("ErrName:Utils.FormatStringThread Msg:mFormatStringBudierThread try failure!!! string :{2}"));
}

// Each function is called from one thread only. The separators differ, "-" against "+", so text
// that crossed from one builder into the other would show up in a comparison.
TEST(UtilsFormat, BothBuildersServeTheirThreadsAtOnce) {
  std::thread writer([] {
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(Utils::FormatStringThread("{0}-{1}", i, "w"), std::to_string(i) + "-w");
  });
  for (int i = 0; i < 2000; ++i) ASSERT_EQ(Utils::FormatString("{0}+{1}", i, "m"), std::to_string(i) + "+m");
  writer.join();
}

// The limit includes the three dots: at 6, "abcdefgh" keeps three characters plus "...", while at
// 8 it fits and stays whole.
TEST(UtilsText, GetStringAndCutString) {
  EXPECT_EQ(Utils::GetString("a", 1, nullptr, 2.5f, true), "a12.5True");
  EXPECT_EQ(Utils::CutString("abcdefgh", 8), "abcdefgh");
  EXPECT_EQ(Utils::CutString("abcdefgh", 6), "abc...");
  // Counted in characters: a three-byte character is never cut in half.
  EXPECT_EQ(Utils::CutString("几年前几年前", 5), "几年...");
}

// 3725 is 1 h, 2 min and 5 s. The leading field has at least two digits and does not wrap: 360000
// s is 100 hours, and the two-part form shows 6000 s as 100 minutes.
TEST(UtilsTime, ClockTexts) {
  EXPECT_EQ(Utils::GetSecond3String(3725), "01:02:05");
  EXPECT_EQ(Utils::GetSecond3String(360000), "100:00:00");
  EXPECT_EQ(Utils::GetSecond3String(0), "00:00:00");
  EXPECT_EQ(Utils::GetSecond2String(59), "00:59");
  EXPECT_EQ(Utils::GetSecond2String(6000), "100:00");
}

// The expected dates are in UTC, so a shift by the machine's time zone would break them. The flag
// of DateTimeToUnixTimestamp selects milliseconds, a factor of 1000.
TEST(UtilsTime, DatesAndStamps) {
  EXPECT_EQ(Utils::NormalizeTimpstamp0(0), "1970-01-01");
  EXPECT_EQ(Utils::NormalizeTimpstamp0(1700000000), "2023-11-14");
  const DateTime d = Utils::ConvertIntDateTime(1700000000.0);
  EXPECT_EQ(d, DateTime::FromYmdHms(2023, 11, 14, 22, 13, 20));
  EXPECT_EQ(Utils::ConvertDateTimeInt(d), 1700000000.0);
  EXPECT_EQ(Utils::DateTimeToUnixTimestamp(d, false), 1700000000);
  EXPECT_EQ(Utils::DateTimeToUnixTimestamp(d, true), 1700000000000);
  EXPECT_EQ(Utils::UnixTimestampToDateTime(DateTime{}, 86400), DateTime::FromYmdHms(1970, 1, 2));
  EXPECT_EQ(Utils::GetTime(3), 30000000);
  EXPECT_EQ(d.Hour(), 22);
  EXPECT_EQ(d.Minute(), 13);
  EXPECT_EQ(d.Second(), 20);
}

// With a base of 0 the stamp is the device clock. With a base set, it is the base plus the device
// time passed since DeviceStartTime. The base is static and outlives the test, so it is zeroed
// both before and after.
TEST(UtilsTime, StampsFollowTheServerBaseOnceSet) {
  Utils::SetServerTimeBase(0);
  const int64_t device = Utils::GetTimeStamp();
  EXPECT_NEAR(static_cast<double>(device), static_cast<double>(Utils::GetLocalTime()), 5.0);
  Utils::SetServerTimeBase(1'000'000'000);
  EXPECT_NEAR(static_cast<double>(Utils::GetTimeStamp()), 1e9, 1e6);
  EXPECT_EQ(Utils::GetTimeStamp() - 1'000'000'000, device - Utils::DeviceStartTime());
  Utils::SetServerTimeBase(0);
}

// A heading is measured from +y towards +x, so (1, 0) is 90 and (-1, 0) is 270. The zero vector
// has no direction and yields 90.
TEST(UtilsAngles, Headings) {
  struct Case {
    float x, y, expected;
  };
  const Case cases[] = {
      {0, 1, 0}, {1, 1, 45}, {1, 0, 90}, {0, -1, 180}, {-1, 0, 270}, {0, 0, 90}, {-1, 1, 315}, {1e-7f, 1, 0},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(Utils::getAngle(c.x, c.y), c.expected) << c.x << "," << c.y;
  // Never 360, and cut (not rounded) to two decimals.
  for (int i = -720; i <= 720; ++i) {
    // Half-degree steps from -360 to 360. Near a full turn the sine can be a tiny negative number;
    // adding 360 to such an angle in float gives 360 itself, which the upper bound rules out.
    const float rad = static_cast<float>(i) * 0.5f * 3.1415927f / 180.0f;
    const float a = Utils::getAngle(std::sin(rad), std::cos(rad));
    ASSERT_GE(a, 0.0f);
    ASSERT_LT(a, 360.0f);
  }
  const float rad = 123.456789f * 3.1415927f / 180.0f;
  EXPECT_NEAR(Utils::getAngle(std::sin(rad), std::cos(rad)), 123.45f, 1e-4f);
  EXPECT_FLOAT_EQ(Utils::getAngle(engine::Vector3(1, 5, 0)), 90.0f);  // height ignored
  EXPECT_FLOAT_EQ(Utils::getAngle(engine::Vector2(0, -1)), 180.0f);
  const engine::Vector3 dir = Utils::GetDirection(90);
  EXPECT_NEAR(dir.x, 1, 1e-6);
  EXPECT_NEAR(dir.z, 0, 1e-6);
  EXPECT_EQ(dir.y, 0);
}

TEST(UtilsAngles, BulletFan) {
  // Shot i of n lies at -all / 2 + i * all / (n - 1). For 90 degrees and three shots the step is
  // 45.
  EXPECT_FLOAT_EQ(Utils::GetBulletAngle(0, 3, 90), -45);
  EXPECT_FLOAT_EQ(Utils::GetBulletAngle(1, 3, 90), 0);
  EXPECT_FLOAT_EQ(Utils::GetBulletAngle(2, 3, 90), 45);
  LogCapture log;
  EXPECT_FLOAT_EQ(Utils::GetBulletAngle(0, 2, 360), -180);
  EXPECT_TRUE(log.Contains("ErrName:Utils.GetBulletAngle Msg:allangle：360 >= 360f!!!"));
  // A single shot takes the fan's centre instead of a NaN heading.
  EXPECT_EQ(Utils::GetBulletAngle(0, 1, 90), 0);
  EXPECT_EQ(Utils::GetBulletAngle(0, 0, 90), 0);
}

// The GetFloat helpers cut towards zero, -1.299 to -1.29, while Floor goes down, -1.1 to -2. Both
// skill ranges include their last id: offsets 97 and 9999 are in, 98 and 10000 are out.
TEST(UtilsNumbers, TruncationsAndChecks) {
  EXPECT_FLOAT_EQ(Utils::GetFloat1(1.29f), 1.2f);
  EXPECT_FLOAT_EQ(Utils::GetFloat2(-1.299f), -1.29f);
  EXPECT_FLOAT_EQ(Utils::GetFloat3(2.0009f), 2.0f);
  EXPECT_EQ(Utils::Ceil(1.1f), 2);
  EXPECT_EQ(Utils::Floor(-1.1f), -2);
  EXPECT_TRUE(Utils::CheckIsCardSkill(7500101 + 97));
  EXPECT_FALSE(Utils::CheckIsCardSkill(7500101 + 98));
  EXPECT_FALSE(Utils::CheckIsCardSkill(7500100));
  EXPECT_TRUE(Utils::CheckIsWeaponSkill(9030000 + 9999));
  EXPECT_FALSE(Utils::CheckIsWeaponSkill(9030000 + 10000));
  // Subtracting a base from INT32_MIN overflows a 32-bit int, so this value would expose a range
  // check written that way.
  EXPECT_FALSE(Utils::CheckIsWeaponSkill(INT32_MIN));
}

TEST(UtilsIds, UuidsAndHex) {
  const std::string id = Utils::GenerateUUID();
  ASSERT_EQ(id.size(), 37u);
  for (size_t i = 0; i < 32; ++i) EXPECT_TRUE(std::isxdigit(id[i]) && !std::isupper(id[i])) << id;
  for (size_t i = 32; i < 37; ++i) EXPECT_TRUE(std::isdigit(id[i])) << id;
  EXPECT_NE(Utils::GenerateUUID(), id);

  const uint8_t bytes[] = {0x00, 0xAB, 0x0F};
  EXPECT_EQ(Utils::ToHexString(bytes), "00AB0F");
  EXPECT_EQ(Utils::ToHexString({}), "");
  // Blanks go; an odd length gets a "0" before its last digit: "ab0c".
  EXPECT_EQ(Utils::strToHexByte("a b c"), (std::vector<uint8_t>{0xAB, 0x0C}));
  EXPECT_EQ(Utils::strToInt32("7fffffff"), INT32_MAX);
  EXPECT_EQ(Utils::strToInt32("FFFFFFFF"), -1);
  EXPECT_EQ(Utils::strToInt32("0x1A"), 26);
  const auto ul = Utils::UlongToByte(0x0102030405060708ULL);
  EXPECT_EQ(ul[0], 1);
  EXPECT_EQ(ul[7], 8);
  EXPECT_EQ(Utils::GetFileName("Game/Bullet/Bullet1001"), "Bullet1001");
  EXPECT_EQ(Utils::GetFileName("plain"), "plain");

  // Capturing starts after the valid conversions, and the three calls below add one error each. A
  // failed strToInt32 returns 0 just as a valid zero does, so the log tells them apart.
  // "123456789" fails because nine hex digits exceed 32 bits.
  LogCapture log;
  EXPECT_EQ(Utils::strToInt32("xyz"), 0);
  EXPECT_EQ(Utils::strToInt32("123456789"), 0);
  EXPECT_TRUE(Utils::strToHexByte("zz").empty());
  EXPECT_EQ(log.Count(engine::LogKind::Error), 3);
}

namespace {

// A box wall on the walls' layer.
engine::Collider* Wall(const char* name, engine::Vector3 at, engine::Vector3 size, int layer = 12) {
  auto wall = engine::GameObject::Create(name);
  wall->SetLayer(layer);
  wall->transform()->SetPosition(at);
  auto* box = wall->AddComponent<engine::BoxCollider>();
  box->SetSize(size);
  return box;
}

class UtilsScene : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsole(false);
    engine::Engine::Instance().Reset();
  }
  void TearDown() override {
    // The static camera pointer is cleared before the reset, which would otherwise leave it
    // pointing at a destroyed component.
    Zek::link::GameNode::m_Camera = nullptr;
    Zek::link::GameLogicLink::Reset();
    engine::Engine::Instance().Reset();
  }
};

// A face across z turns the heading into 180 - angle, a face across x into -angle. Two extra walls
// stand nearer on the same path, so the result shows that the cast looks for the given collider
// and not for the first thing it meets.
TEST_F(UtilsScene, WallReboundTurnsTheHeadingByTheFaceItMeets) {
  engine::Collider* ahead = Wall("Ahead", {0, 0, 5}, {4, 1, 1});     // faces across z at z 4.5 and 5.5
  engine::Collider* beside = Wall("Beside", {-5, 0, 0}, {1, 1, 4});  // faces across x at x -4.5 and -5.5
  Wall("Other", {0, 0, 3}, {1, 1, 0.2f});                            // same layer, another object: passed over
  Wall("Blocker", {0, 0, 2}, {1, 1, 0.2f}, 0);                       // another layer: not seen
  engine::Engine::Instance().Step();

  // Heading 0 casts along +z and meets the near z face.
  EXPECT_FLOAT_EQ(Utils::ExcuteReboundWallSkill(0, {0, 0, 0}, nullptr, ahead), 180);
  EXPECT_FLOAT_EQ(Utils::ExcuteReboundWallSkill(10, {0.5f, 0, 0}, nullptr, ahead), 170);
  // Heading 90 casts along -x and meets a face across x: the x part turns round.
  EXPECT_FLOAT_EQ(Utils::ExcuteReboundWallSkill(90, {0, 0, 0}, nullptr, beside), -90);
  // No hit of the wall: -angle too.
  EXPECT_FLOAT_EQ(Utils::ExcuteReboundWallSkill(180, {0, 0, 0}, nullptr, ahead), -180);
  EXPECT_FLOAT_EQ(Utils::ExcuteReboundWallSkill(30, {0, 0, 0}, nullptr, nullptr), -30);
  // The red-line form takes the transform's position and yaw.
  auto mover = engine::GameObject::Create("Mover");
  mover->transform()->SetPosition({0.5f, 0, 0});
  mover->transform()->SetRotation(engine::Quaternion::Yaw(10));
  EXPECT_NEAR(Utils::ExcuteReboundWallRedLine(mover->transform(), ahead), 170, 1e-3);

  // The short form: a 2-unit cast through the position along the heading.
  EXPECT_FLOAT_EQ(Utils::ExcuteReboundWall(0, {0, 0, 4}, ahead->gameObject()), 180);
  // In this form heading 270 points along -x. The near face at x -4.5 is 0.7 units from x -3.8 and
  // so within reach.
  EXPECT_FLOAT_EQ(Utils::ExcuteReboundWall(270, {-3.8f, 0, 0}, beside->gameObject()), -270);
  EXPECT_FLOAT_EQ(Utils::ExcuteReboundWall(0, {0, 0, 0}, ahead->gameObject()), 0) << "too far: no hit";
  EXPECT_FLOAT_EQ(Utils::ExcuteReboundWall(0, {0, 0, 4}, nullptr), 0);
}

// The camera looks straight down, so world z becomes screen height. The orthographic size is half
// the view height: z 5 lies at viewport y 1, and 1 * 1920 = 1920. The middle is 0.5 * 1080 = 540
// and 0.5 * 1920 = 960.
TEST_F(UtilsScene, World2ScreenScalesTheBattleCamerasViewportPoint) {
  EXPECT_EQ(Utils::World2Screen({1, 2, 3}), (engine::Vector3{0, 0, 0})) << "no camera";
  auto cam = engine::GameObject::Create("Camera");
  cam->transform()->SetPosition({0, 20, 0});
  cam->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 5;
  Zek::link::GameNode::m_Camera = camera;
  Zek::link::GameLogic::SetScreenSize(1080, 1920);
  engine::Vector3 centre = Utils::World2Screen({0, 0, 0});
  EXPECT_NEAR(centre.x, 540, 1e-3);
  EXPECT_NEAR(centre.y, 960, 1e-3);
  EXPECT_EQ(centre.z, 0);
  engine::Vector3 top = Utils::World2Screen({0, 0, 5});  // the top edge of the view
  EXPECT_NEAR(top.y, 1920, 1e-2);
}

}  // namespace
