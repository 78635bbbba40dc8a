// The layout element's template fields (the class is plain data that the
// layout groups read).
#include "platform/widgets/LayoutElement.h"

#include "platform/res/ComponentTypes.h"

namespace engine {

namespace {
const bool kLayoutElementRegistered = [] {
  using L = LayoutElement;
  ComponentTypes::Register<L>("LayoutElement")
      .Field("ignoreLayout", &L::ignoreLayout)
      .Field("minWidth", &L::minWidth)
      .Field("minHeight", &L::minHeight)
      .Field("preferredWidth", &L::preferredWidth)
      .Field("preferredHeight", &L::preferredHeight)
      .Field("flexibleWidth", &L::flexibleWidth)
      .Field("flexibleHeight", &L::flexibleHeight);
  return true;
}();
}  // namespace

}  // namespace engine
