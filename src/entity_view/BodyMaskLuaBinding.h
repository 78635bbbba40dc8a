// Makes the body view callable from the scripts as the class "BodyMask": its
// local position, weapon node, items over the head, flying-stone, on-screen
// and muzzle calls, its anchor nodes (read only) and the end action of its
// hit flash. Declared with the other script classes at start-up.
#pragma once

void RegisterBodyMaskLuaBindings();
