// Makes the stage tables callable from the scripts, by the names the scripts
// know: the registry getters LocalModelManager.Stage_Level_stagechapter(),
// Stage_Level_chapter1(), Stage_Level_activity(), Stage_Level_activitylevel(),
// Stage_SecretWorldModel(), Stage_Challenge(), the wave plans
// Stage_Level_Survivor1Model(), Stage_Level_CrystalDungeon1Model(),
// Stage_Level_MaterialDungeon1Model(), the dungeon tables
// Stage_Level_stagedungeonModel() and Stage_Level_GoldDungeonModel(), and
// the parkour tables Stage_Level_Parkour1Model(),
// Stage_Level_stageparkourModel(), Parkour_Random_MapModel() and
// Parkour_Random_WaveModel() answer the models, whose methods (m:Init(),
// m:GetMaxChapter(), ...) are the C++ queries and whose rows show every
// column read-only. Forms that take fewer arguments (the current chapter's
// or run's) are the same method called with fewer. Queries with two answers
// give both (local ids, weights = m:GetMonstersId(3, 1, 0); local type, ids
// = m:GetSpecialEvents(3, 2, 12)), nil for none.
#pragma once

void RegisterStageLuaBindings();
