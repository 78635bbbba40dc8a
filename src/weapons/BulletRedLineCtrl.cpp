// The aim-line piece: sprite choice and length, its own free-length
// measurement and width tween; and the growing straight aim lines.
#include "weapons/BulletRedLineCtrl.h"

#include <algorithm>
#include <cmath>

#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "framework/driver/Updater.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/scene/GameTools.h"
#include "maps/RayCastManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

using engine::Vector3;
using Zek::Util::Updater;

namespace {

// Draws red aim lines by stretching a sprite to the distance that casts against the map find free.
// A piece keeps the height and anchor of both its sprites from Awake, and SetLine then lays one of
// them out through Size. The growing set creates its pieces in Init, measures each free length
// once there, and lengthens them from an Updater callback until Deinit removes the callback and
// the objects. Awake has to come before the first SetLine, since the heights are 0 until then.
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// The shorter of two casts along the heading from points `width` / 2 to
// either side of `at`.
float FreeLength(Vector3 at, float heading, float width, bool fly) {
  // Yaw 0 faces +z, so the side vector is (1, 0, 0); at yaw 90 it is (0, 0, -1). It stays
  // perpendicular to the heading, and the two casts run along the edges of the line.
  const float h = heading * kDegToRad;
  const Vector3 side{std::cos(h), 0, -std::sin(h)};
  float a = RayCastManager::kMaxDistance;
  float b = RayCastManager::kMaxDistance;
  RayCastManager::CastMinDistance(at + side * (width / 2), heading, fly, a);
  RayCastManager::CastMinDistance(at - side * (width / 2), heading, fly, b);
  return std::min(a, b);
}

// Stretches the sprite to the length and height and keeps its near end on
// `anchor` (its place in the template), so that the line starts where the
// piece stands and runs along the sprite's own x whatever its pivot.
void Size(engine::SpriteRenderer* s, float length, float height, Vector3 anchor) {
  const engine::Vector2 native = s->size();
  engine::Transform* t = s->transform();
  const Vector3 old = t->localScale();
  // A sprite 2 units long stretched to length 5 gets x scale 2.5. A native size of 0 would divide
  // by zero, so the wanted size itself becomes the scale.
  t->SetLocalScale({native.x != 0 ? length / native.x : length, native.y != 0 ? height / native.y : height, old.z});
  const float pivot = s->sprite ? s->sprite->pivot.x : 0.5f;
  // With a centred pivot and length 4 the sprite shifts 2 along its own x. The shift starts from
  // the stored anchor, not the current position, so repeated calls do not add up.
  t->SetLocalPosition(anchor + t->localRotation() * Vector3(pivot * length, 0, 0));
}

}  // namespace

// Height and anchor are read before Size first overwrites scale and position; read later, they
// would describe an already stretched sprite. Either sprite may be null.
void BulletRedLineCtrl::Awake() {
  if (line1 != nullptr) {
    line1height = line1->size().y * line1->transform()->localScale().y;
    line1Anchor_ = line1->transform()->localPosition();
  }
  if (line2 != nullptr) {
    line2height = line2->size().y * line2->transform()->localScale().y;
    line2Anchor_ = line2->transform()->localPosition();
  }
}

void BulletRedLineCtrl::SetLine(bool islast, float length) {
  last_ = islast;
  engine::SpriteRenderer* show = islast ? line1 : line2;
  engine::SpriteRenderer* hide = islast ? line2 : line1;
  const float height = islast ? line1height : line2height;
  if (hide != nullptr) hide->gameObject()->SetActive(false);
  if (show != nullptr) {
    show->gameObject()->SetActive(true);
    Size(show, length, height, islast ? line1Anchor_ : line2Anchor_);
  }
  // Recorded even when the chosen sprite is null, so ShownSize gives the last requested size.
  shown_ = {length, height};
}

void BulletRedLineCtrl::UpdateLine(bool throughinsidewall, float width) {
  SetLine(true, FreeLength(transform()->position(), transform()->eulerAngles().y, width, throughinsidewall));
}

void BulletRedLineCtrl::SetWidthScale(float x) {
  for (engine::SpriteRenderer* s : {line1, line2}) {
    if (s == nullptr) continue;
    Vector3 scale = s->transform()->localScale();
    scale.x = x;
    s->transform()->SetLocalScale(scale);
  }
}

void BulletRedLineCtrl::PlayLineWidth(float start, float end, float time) {
  // An earlier tween is stopped first, or two tweens would write the same scale.
  if (widthTween_) widthTween_->Kill();
  SetWidthScale(start);
  float value = start;
  auto tween = engine::Tweens::To([value]() mutable { return value; },
                                  [this, ref = engine::Ref<engine::GameObject>(gameObject())](const float& v) {
                                    if (ref.Get() != nullptr) SetWidthScale(v);
                                  },
                                  end, time);
  tween->SetEase(engine::Ease::Linear);
  widthTween_ = tween;
}

// ---- Growing lines ---------------------------------------------------------------------------

void BulletRedLineCtrls::Init(EntityBase* entity, int32_t count, const std::vector<float>& angles) {
  // Makes Init repeatable: old lines go and the callback is removed before a new one is added. A
  // null entity thus leaves an empty, unregistered set.
  Deinit();
  time = 0;
  if (entity == nullptr) return;
  engine::Transform* body = entity->m_Body.Get() != nullptr ? entity->m_Body->transform() : entity->transform();
  auto asset = ResourceManager1::Load<engine::ObjectTemplate>("Game/Bullet/Bullet1066_RedLine");
  // The shorter of count and the angle list decides: count 5 with 3 angles makes 3 lines.
  for (int32_t i = 0; i < count && static_cast<size_t>(i) < angles.size(); ++i) {
    engine::GameObject* o = asset ? engine::Instantiate(asset).Get() : nullptr;
    if (o == nullptr) continue;
    auto* line = o->GetComponent<BulletRedLineCtrl>();
    if (line == nullptr) {
      engine::Destroy(o);
      continue;
    }
    GameTools::SetParentNormal(o->transform(), body);
    o->transform()->SetLocalRotation(engine::Quaternion::Yaw(angles[static_cast<size_t>(i)]));
    line->SetLine(true, 0);
    // The piece is rotated relative to the body, but the cast needs a world heading: entity yaw 90
    // and angle 45 give 135.
    const float h = entity->eulerAngles().y + angles[static_cast<size_t>(i)];
    // The three vectors grow together, since OnUpdate pairs them by index; skipped pieces enter
    // none of them.
    objects_.emplace_back(o);
    list.push_back(line);
    mindiss.push_back(FreeLength(body->position(), h, 1.0f, false));
  }
  Updater::AddUpdate("BulletRedLineCtrls", Updater::UpdateCallback(this, &BulletRedLineCtrls::OnUpdate), false);
  registered_ = true;
}

void BulletRedLineCtrls::OnUpdate(float delta) {
  // With alltime 0.5 and a free length of 10, 0.1 seconds gives length 2. The clamp holds the full
  // length afterwards; alltime must be above 0 for the division below.
  time = std::clamp(time + delta, 0.0f, alltime);
  for (size_t i = 0; i < list.size(); ++i) {
    // The raw pointer in list dangles once its object is destroyed, so the Ref at the same index
    // is asked first.
    if (objects_[i].Get() == nullptr) continue;
    list[i]->SetLine(true, time / alltime * mindiss[i]);
  }
}

void BulletRedLineCtrls::Deinit() {
  if (registered_) {
    // The callback is bound to this, so it has to be gone before the set dies; the destructor gets
    // here too.
    Updater::RemoveUpdate("BulletRedLineCtrls", Updater::UpdateCallback(this, &BulletRedLineCtrls::OnUpdate));
    registered_ = false;
  }
  for (auto& o : objects_)
    if (engine::GameObject* g = o.Get()) engine::Destroy(g);
  objects_.clear();
  list.clear();
  mindiss.clear();
}

namespace {
const bool kBulletRedLineCtrlRegistered = [] {
  engine::ComponentTypes::Register<BulletRedLineCtrl>("BulletRedLineCtrl")
      .Field("line1", &BulletRedLineCtrl::line1)
      .Field("line2", &BulletRedLineCtrl::line2);
  return true;
}();
}  // namespace
