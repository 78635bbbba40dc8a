-- The main scene's script, run once the main scene has started: it sets up
-- the window system and starts the chapter run, and answers the battle's
-- messages (skill choice, game over) by opening their windows.

-- Scene loads from now on (rooms and screens to come).
function OnLevelWasLoaded(index)
  Log("OnLevelWasLoaded(" .. index .. ") in main")
end

-- Window ids of the window table.
local WINDOW_GAMEOVER = 2
local WINDOW_CHOOSESKILL = 11

-- {"funcid":9}: the battle registered the skill choice's input; show it.
SetMessageHandler(9, function(message)
  Log("skill choice")
  WindowUI.ShowWindow(WINDOW_CHOOSESKILL)
end)

-- {"funcid":1}: the run ended without the rating window; show game over.
SetMessageHandler(1, function(message)
  Log("game over")
  WindowUI.ShowWindow(WINDOW_GAMEOVER)
end)

function Main()
  Log("Main")
  -- The game's windows and battle; a bare framework (tools, its own tests)
  -- binds neither.
  if Facade ~= nil then
    Facade.CreateAppFacade()
    WindowUI.Init()
    Log("Main: windows ready")
    GameLogic.PlayBattle_Main()
  end
  Log("Main: ready")
end

function OnApplicationQuit()
  Log("OnApplicationQuit")
end

Log("Main.lua loaded")
