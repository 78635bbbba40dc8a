/*
 * Orders the save's items by a stored choice of two and flips that choice on a tap. GetList
 * remembers the kind it was last asked for, so a tap can hand the subscriber the same kind again
 * in the new order.
 */
#include "screens/char/CharSortCtrl.h"

#include <algorithm>

#include "framework/data/LanguageManager.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/core/GameObject.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Text.h"
#include "screens/hub/HubParts.h"
#include "ui/widgets/ButtonCtrl.h"

void CharSortCtrl::Awake() {
  Button_Sort = hubparts::Part<ButtonCtrl>(transform(), "Button_Sort");
  Text_Sort = hubparts::Part<engine::Text>(transform(), "Button_Sort/Text_Sort");
  engine::Ref<CharSortCtrl> self(this);
  if (Button_Sort != nullptr)
    Button_Sort->onClick = [self] {
      if (CharSortCtrl* c = self.Get()) c->OnClickSort();
    };
}

int32_t CharSortCtrl::mSortType() {
  const int32_t v = PlayerPrefsEncrypt::GetInt(kPreference, 0);
  // Any stored value but 1 counts as 0, so the result can index the two sortstrings.
  return v == 1 ? 1 : 0;
}

void CharSortCtrl::Sort(std::vector<const LocalSave::EquipOne*>& list, int32_t sortType) {
  std::sort(list.begin(), list.end(), [sortType](const LocalSave::EquipOne* a, const LocalSave::EquipOne* b) {
    // PropType decides first in both orders. Type 1 then compares the slot, while type 0 goes
    // straight to quality, highest first. The lower EquipID breaks ties. Items equal in all of
    // these may land in either order, as std::sort is not stable.
    if (a->PropType() != b->PropType()) return a->PropType() < b->PropType();
    if (sortType == 1 && a->Position() != b->Position()) return a->Position() < b->Position();
    if (a->Quality() != b->Quality()) return a->Quality() > b->Quality();
    return a->EquipID < b->EquipID;
  });
}

std::vector<const LocalSave::EquipOne*> CharSortCtrl::GetList(int32_t type) {
  mEquipType = type;
  std::vector<const LocalSave::EquipOne*> list = LocalSave::Instance().GetProps(type, false);
  Sort(list, mSortType());
  return list;
}

void CharSortCtrl::OnClickSort() {
  // Without a subscriber a tap leaves the stored choice as it was.
  if (!OnButtonClick) return;
  PlayerPrefsEncrypt::SetInt(kPreference, (mSortType() + 1) % 2);
  OnLanguageChange();
  OnButtonClick(GetList(mEquipType));
}

void CharSortCtrl::OnLanguageChange() {
  if (Text_Sort != nullptr)
    Text_Sort->SetText(LanguageManager::Instance().GetLanguageByTID(sortstrings[static_cast<size_t>(mSortType())]));
}

namespace {
const bool kCharSortCtrlRegistered = [] {
  engine::ComponentTypes::Register<CharSortCtrl>("CharSortCtrl");
  return true;
}();
}  // namespace
