// The scripts' face of the paging view: its page, the drag switches, moves,
// and the finish callback of a page change, which a script sets to a
// function.
#include "framework/startup/LuaClient.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaRef.h"
#include "platform/script/LuaState.h"
#include "ui/widgets/ScrollRectBase.h"

namespace {

// Adapts the paging view for scripts: small free functions stand in where a member needs a
// converted callback, one chosen overload or a getter and setter pair. The initialiser at the end
// hands ScriptBindings a function that lists them beside the directly bound members.
bool ScrollRectBaseUseDrag(ScrollRectBase& s) { return s.UseDrag(); }
void ScrollRectBaseSetUseDrag(ScrollRectBase& s, bool on) { s.SetUseDrag(on); }
// Anything but a function leaves the default empty callback, which also replaces the one from an
// earlier SetPage.
void ScrollRectBaseSetPage(ScrollRectBase& s, int page, bool animate, engine::LuaRef onFinish) {
  if (!onFinish.isFunction()) {
    s.SetPage(page, animate);
    return;
  }
  // The lambda holds its own copy of the reference. The Lua state is looked up when the callback
  // runs, and without one the call is skipped.
  s.SetPage(page, animate, [onFinish] {
    if (engine::LuaState* state = LuaClient::GetMainState()) state->Call<void>(onFinish);
  });
}
void ScrollRectBaseSetWhole(ScrollRectBase& s, float perOne, int count) { s.SetWhole(perOne, count); }

// Bound fields are written without any setter: a script that assigns currentPage has to call
// UpdateScrollEndPos for the settling target to follow.
const bool kScrollRectBaseBindings = ScriptBindings::Add("ScrollRectBase", [] {
  engine::LuaBinding::Class<ScrollRectBase>("ScrollRectBase")
      .Method("GetPage", &ScrollRectBase::GetPage)
      .Method("GetNextUnlock", &ScrollRectBase::GetNextUnlock)
      .Method("Goto", &ScrollRectBase::Goto)
      .Method("UpdateScrollEndPos", &ScrollRectBase::UpdateScrollEndPos)
      .Method("RemoveAllListeners", &ScrollRectBase::RemoveAllListeners)
      .Function("SetPage", &ScrollRectBaseSetPage)
      .Function("SetWhole", &ScrollRectBaseSetWhole)
      .Property("UseDrag", &ScrollRectBaseUseDrag, &ScrollRectBaseSetUseDrag)
      .Field("DragDisableForce", &ScrollRectBase::DragDisableForce)
      .Field("bUseScrollEvent", &ScrollRectBase::bUseScrollEvent)
      .Field("UseWhole", &ScrollRectBase::UseWhole)
      .Field("currentPage", &ScrollRectBase::currentPage)
      .Field("scrollpercent", &ScrollRectBase::scrollpercent)
      .Field("Whole_Count", &ScrollRectBase::Whole_Count);
});

}  // namespace
