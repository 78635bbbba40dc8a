// The wall rules of bullets, numbered as the room subsystem's layer table
// expects them: which walls a bullet of a weapon collides with.
#pragma once

namespace TableTool {

enum class BulletLayer : int { eAll = 0, eOnlyOut = 1, eNone = 2, eOnlyInside = 3 };

}  // namespace TableTool
