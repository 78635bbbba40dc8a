// SystemInfo: what the game asks of the machine. Processor count and memory
// are read from the system; the graphics vendor id and memory are settings
// (there is no portable way to ask the driver) with defaults the driver or
// the settings file can change.
#pragma once

namespace engine {

class SystemInfo {
 public:
  // Logical processors, at least 1.
  static int processorCount();
  // Megabytes of physical memory (from /proc/meminfo); 1024 when unreadable.
  static int systemMemorySize();

  // 0 ("unknown vendor") unless set.
  static int graphicsDeviceVendorID();
  static void SetGraphicsDeviceVendorID(int vendorId);
  // Megabytes; 1024 unless set. Values below 0 are reported and ignored.
  static int graphicsMemorySize();
  static void SetGraphicsMemorySize(int megabytes);
};

}  // namespace engine
