// Makes the save's start-up entry points callable from the scripts:
//   LocalSave.InitData()                 -- after the tables can be read
//   LocalModelManager.InitializeAll()    -- loads the start-up tables
// Call once before the first script state opens.
#pragma once

void RegisterSaveLuaBindings();
