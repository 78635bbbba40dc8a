// Makes the stage tables callable from the scripts, by the names the scripts
// know: the registry getters LocalModelManager.Stage_Level_stagechapter(),
// Stage_Level_chapter1(), Stage_Level_activity(), Stage_Level_activitylevel(),
// Stage_SecretWorldModel() and Stage_Challenge() answer the models, whose
// methods (m:Init(), m:GetMaxChapter(), ...) are the C++ queries and whose
// rows show every column read-only. Forms that take fewer arguments (the
// current chapter's or run's) are the same method called with fewer.
#pragma once

void RegisterStageLuaBindings();
