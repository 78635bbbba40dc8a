// Making objects from templates. The whole tree is built inactive, with
// every component added and its template fields written, and only then
// activated: Awake and OnEnable see the template's values. An instance is
// named after the template's root (no suffix) and is independent of the
// template, which may be unloaded afterwards.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/res/Asset.h"
#include "platform/res/ObjectTemplate.h"

namespace engine {

class Transform;

// The root keeps the template's local pose, under `parent` when given. A
// null or unloaded template gives null with an error line.
Ref<GameObject> Instantiate(const AssetRef<ObjectTemplate>& source, Transform* parent = nullptr);
Ref<GameObject> Instantiate(const ObjectTemplate& source, Transform* parent = nullptr);
// The root placed at a world position and rotation (its template scale kept).
Ref<GameObject> Instantiate(const AssetRef<ObjectTemplate>& source, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr);

}  // namespace engine
