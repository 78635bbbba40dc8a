// The looks of the static goods the map builder places (walls, rocks and the
// like): when the object is created the component draws a sprite variant of
// its tile-set element, sets the matching shadow and removes itself.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"

class MapGoodBase : public engine::Component {
 public:
  void Awake() override { OnAwake(); }

 protected:
  virtual void OnAwake() {}
};

// A static goods drawn from element `elementid` of the chapter's tile set.
class MapGood1001 : public MapGoodBase {
 public:
  MapGood1001() = default;
  // "child/good" shows a random variant of the element; nothing when the
  // child, its renderer or the sprite is missing (or no room is being built).
  void DoGood();
  // "child/shadow" shows the shadow of the drawn variant.
  void DoShadow();

  int32_t elementid = 1;
  int32_t randomElementID = 0;

 protected:
  explicit MapGood1001(int32_t element) : elementid(element) {}
  void OnAwake() override;
};

// The numbered static goods differ from 1001 only in their element, which
// they set before drawing (a template's value does not hold for them).
template <int32_t Id, int32_t Element>
class MapGoodOf : public MapGood1001 {
 public:
  MapGoodOf() : MapGood1001(Element) {}
  static constexpr int32_t kGoodsId = Id;

 protected:
  void OnAwake() override {
    elementid = Element;
    MapGood1001::OnAwake();
  }
};

using MapGood1007 = MapGoodOf<1007, 2>;
using MapGood1008 = MapGoodOf<1008, 4>;
using MapGood1009 = MapGoodOf<1009, 3>;
using MapGood1011 = MapGoodOf<1011, 9>;
using MapGood1012 = MapGoodOf<1012, 10>;
using MapGood1014 = MapGoodOf<1014, 2>;
using MapGood1015 = MapGoodOf<1015, 3>;
using MapGood1016 = MapGoodOf<1016, 13>;
using MapGood1017 = MapGoodOf<1017, 4>;
using MapGood1018 = MapGoodOf<1018, 5>;
using MapGood1019 = MapGoodOf<1019, 11>;
using MapGood1020 = MapGoodOf<1020, 7>;
using MapGood1021 = MapGoodOf<1021, 6>;
using MapGood1022 = MapGoodOf<1022, 8>;
using MapGood1023 = MapGoodOf<1023, 9>;
using MapGood1024 = MapGoodOf<1024, 10>;
using MapGood1025 = MapGoodOf<1025, 6>;
using MapGood1026 = MapGoodOf<1026, 14>;
using MapGood1027 = MapGoodOf<1027, 15>;
using MapGood1028 = MapGoodOf<1028, 16>;
using MapGood1029 = MapGoodOf<1029, 17>;
using MapGood2999 = MapGoodOf<2999, 50>;

// Spikes with a fixed look: "child/spike/spikes/sprite" shows one map sprite.
class MapGoodFixedSpikes : public MapGoodBase {
 public:
  int32_t elementid = 0;

 protected:
  MapGoodFixedSpikes(int32_t element, const char* sprite) : elementid(element), sprite_(sprite) {}
  void OnAwake() override;

 private:
  const char* sprite_;
};

class MapGood1004 : public MapGoodFixedSpikes {
 public:
  MapGood1004() : MapGoodFixedSpikes(12, "element1201") {}
};

class MapGood1104 : public MapGoodFixedSpikes {
 public:
  MapGood1104() : MapGoodFixedSpikes(20, "element2001") {}
};
