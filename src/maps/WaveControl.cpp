/*
 * Widens the "Plane" child found in Start along x and z as time accumulates, and destroys the
 * owning object at wavetime even without that child.
 */
#include "maps/WaveControl.h"

#include "framework/driver/Updater.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

void WaveControl::Start() { child = transform()->Find("Plane"); }

void WaveControl::Update() {
  currenttime += Zek::Util::Updater::delta();
  if (child != nullptr) child->SetLocalScale({currenttime * speed, 1, currenttime * speed});
  if (currenttime >= wavetime) engine::Destroy(gameObject());
}
