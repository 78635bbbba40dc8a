// Base of the parts stored in the main file: their Refresh marks
// "localsave.txt" for the writer (the file is always written whole).
#pragma once

#include "save/LocalSave.h"
#include "save/SaveJson.h"

template <class Derived>
class MainFilePart : public SavePart<Derived> {
 protected:
  void OnRefresh() override { LocalSave::Instance().DoThreadSave(LocalSave::EThreadWriteType::eLocal); }
};
