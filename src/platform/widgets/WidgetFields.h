// The template fields the widget base classes share (a graphic's colour and
// material, a selectable's states and target, a layout group's padding), and
// the codecs of the widget structs, for the field tables of the widget classes.
#pragma once

#include "platform/render/MaterialAsset.h"
#include "platform/res/AssetFieldCodec.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/Selectable.h"

namespace engine {

// Keys are plain strings beside member pointers, so renaming a member of ColorBlock does not
// rename its key.
template <>
struct FieldCodec<ColorBlock> : StructCodec<ColorBlock> {
  static auto Members() {
    return std::make_tuple(
        Member("normalColor", &ColorBlock::normalColor), Member("highlightedColor", &ColorBlock::highlightedColor),
        Member("pressedColor", &ColorBlock::pressedColor), Member("disabledColor", &ColorBlock::disabledColor),
        Member("colorMultiplier", &ColorBlock::colorMultiplier), Member("fadeDuration", &ColorBlock::fadeDuration));
  }
};

// Key and pointer have to be kept together: a side paired with another side's member of the same
// type would still compile.
template <>
struct FieldCodec<RectOffset> : StructCodec<RectOffset> {
  static auto Members() {
    return std::make_tuple(Member("left", &RectOffset::left), Member("right", &RectOffset::right),
                           Member("top", &RectOffset::top), Member("bottom", &RectOffset::bottom));
  }
};

// T has to derive from Graphic, whose getters and setters are named here. Returning the builder
// lets a class chain fields of its own.
template <class T>
ComponentTypeBuilder<T>& GraphicFields(ComponentTypeBuilder<T>& type) {
  return type.Field("color", &Graphic::color, &Graphic::SetColor)
      .Field("raycastTarget", &Graphic::raycastTarget, &Graphic::SetRaycastTarget)
      .Field("material", &Graphic::material, &Graphic::SetMaterial);
}

// T has to derive from Selectable. Toggle, for one, calls this first and chains isOn, graphic and
// group onto the builder it gets back.
template <class T>
ComponentTypeBuilder<T>& SelectableFields(ComponentTypeBuilder<T>& type) {
  return type.Field("interactable", &Selectable::interactable, &Selectable::SetInteractable)
      .Field("transition", &Selectable::transition, &Selectable::SetTransition)
      .Field("colors", &Selectable::colors, &Selectable::SetColors)
      .Field("targetGraphic", &Selectable::targetGraphic, &Selectable::SetTargetGraphic);
}

// Padding and alignment are named by one member pointer each, without the getter and setter pair
// the two helpers above pass.
template <class T>
ComponentTypeBuilder<T>& LayoutGroupFields(ComponentTypeBuilder<T>& type) {
  return type.Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
}

}  // namespace engine
