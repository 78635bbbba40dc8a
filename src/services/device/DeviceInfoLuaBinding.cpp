// The scripts' class "DeviceInfo": every device, graphics, application and
// processor fact, as class functions; the single instance and its bridge
// object go as handles to whichever instance is current, and the instance's
// own questions are asked of it (DeviceInfo.Instance():GetDeviceModel()).
#include <cstdint>
#include <string>

#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"
#include "services/device/DeviceInfo.h"

namespace {

const bool kDeviceInfoFace = ScriptBindings::Face("DeviceInfo", R"(
  Instance GetAndroidJavaObject Base64Encode Base64Decode GetDeviceUId GetDeviceModel2 GetDeviceName
  GetSystemMemorySize GetOperatingSystem GetDeviceType GetCopyTextureSupport GetGraphicsDeviceID
  GetGraphicsDeviceName GetGraphicsDeviceVendor GetGraphicsDeviceVersion GetGraphicsDeviceType
  GetGraphicsDeviceVendorID GetGraphicsMemorySize GetSupportedRenderTarGetCount GetGraphicsMultiThreaded
  GetAppVersion GetAppBuildCode GetPackageName GetMacAddress GetAndroidID GetDeviceOSVersion GetDeviceModel
  getUniqueDeviceID getMarketName showToast GetProcessorFrequency GetProcessorType GetSocInfo FetchSocInfo
)");

struct CurrentDevice {};
struct CurrentBridge {};

}  // namespace

namespace engine {

template <>
struct LuaValue<CurrentDevice> {
  static void Push(lua_State* L, const CurrentDevice&) {
    LuaBinding::PushHandle<DeviceInfo>(L, []() -> DeviceInfo* { return &DeviceInfo::Instance(); });
  }
};
template <>
struct LuaValue<CurrentBridge> {
  static void Push(lua_State* L, const CurrentBridge&) {
    LuaBinding::PushHandle<AndroidBridge>(
        L, []() -> AndroidBridge* { return &DeviceInfo::Instance().GetAndroidJavaObject(); });
  }
};

}  // namespace engine

namespace {

std::string Encode(std::string s) { return DeviceInfo::Base64Encode(s); }
std::string Decode(std::string s) { return DeviceInfo::Base64Decode(s); }

const bool kDeviceInfoBindings = ScriptBindings::Add("DeviceInfo", [] {
  using D = DeviceInfo;
  engine::LuaBinding::Class<AndroidBridge>("AndroidBridge");
  engine::LuaBinding::Class<D>("DeviceInfo")
      .Static(
          "Instance", +[] { return CurrentDevice{}; })
      .Static(
          "GetAndroidJavaObject", +[] { return CurrentBridge{}; })
      .Static("Base64Encode", &Encode)
      .Static("Base64Decode", &Decode)
      .Static("GetDeviceUId", &D::GetDeviceUId)
      .Static("GetDeviceModel2", &D::GetDeviceModel2)
      .Static("GetDeviceName", &D::GetDeviceName)
      .Static("GetSystemMemorySize", &D::GetSystemMemorySize)
      .Static("GetOperatingSystem", &D::GetOperatingSystem)
      .Static("GetDeviceType", &D::GetDeviceType)
      .Static("GetCopyTextureSupport", &D::GetCopyTextureSupport)
      .Static("GetGraphicsDeviceID", &D::GetGraphicsDeviceID)
      .Static("GetGraphicsDeviceName", &D::GetGraphicsDeviceName)
      .Static("GetGraphicsDeviceVendor", &D::GetGraphicsDeviceVendor)
      .Static("GetGraphicsDeviceVersion", &D::GetGraphicsDeviceVersion)
      .Static("GetGraphicsDeviceType", &D::GetGraphicsDeviceType)
      .Static("GetGraphicsDeviceVendorID", &D::GetGraphicsDeviceVendorID)
      .Static("GetGraphicsMemorySize", &D::GetGraphicsMemorySize)
      .Static("GetSupportedRenderTarGetCount", &D::GetSupportedRenderTarGetCount)
      .Static("GetGraphicsMultiThreaded", &D::GetGraphicsMultiThreaded)
      .Static("GetAppVersion", &D::GetAppVersion)
      .Static("GetAppBuildCode", &D::GetAppBuildCode)
      .Static("GetPackageName", &D::GetPackageName)
      .Static("GetMacAddress", &D::GetMacAddress)
      .Static("GetAndroidID", &D::GetAndroidID)
      .Static("getMarketName", &D::getMarketName)
      .Static("GetProcessorFrequency", &D::GetProcessorFrequency)
      .Static("GetProcessorType", &D::GetProcessorType)
      .Static("GetSocInfo", &D::GetSocInfo)
      .Static("FetchSocInfo", &D::FetchSocInfo)
      // The instance's own questions.
      .Method("GetDeviceOSVersion", &D::GetDeviceOSVersion)
      .Method("GetDeviceModel", &D::GetDeviceModel)
      .Method("getUniqueDeviceID", &D::getUniqueDeviceID)
      .Method("showToast", &D::showToast);
});

}  // namespace
