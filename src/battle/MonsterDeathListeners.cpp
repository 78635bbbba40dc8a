// The run-wide list of monster-death listeners.
#include "battle/MonsterDeathListeners.h"

engine::Event<>& MonsterDeathListeners::Get() {
  static engine::Event<> listeners;
  return listeners;
}
