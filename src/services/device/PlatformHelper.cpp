#include "services/device/PlatformHelper.h"

#include "services/device/DeviceInfo.h"

std::string PlatformHelper::GetUUID() { return DeviceInfo::GetDeviceUId(); }
