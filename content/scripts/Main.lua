-- The main scene's script, run once the main scene has started: it sets up
-- the window system and starts the chapter run, and answers the battle's
-- messages (skill choices, game over) by opening their windows.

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

-- Level-ups whose skill choice is still to come, the one on screen included.
local pendingChoices = 0

-- {"funcid":999}: every notification of the game. The hero's experience bar
-- asks for the skill choices of its level-ups once it has shown them; each
-- closed choice opens the next one still owed.
SetMessageHandler(999, function(message, notification)
  if notification == nil then
    return
  end
  if notification.Name == "BATTLE_SKILL_CHOOSE_START" then
    local count = tonumber(Notification.BodyText(notification)) or 1
    local idle = pendingChoices == 0
    pendingChoices = pendingChoices + count
    if idle and count > 0 then
      Log("level-up choice")
      WindowUI.ShowLevelUpChoice()
    end
  elseif notification.Name == "BATTLE_CHOOSESKILL_TO_BATTLE_CLOSE" and pendingChoices > 0 then
    pendingChoices = pendingChoices - 1
    if pendingChoices > 0 then
      WindowUI.ShowLevelUpChoice()
    end
  end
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
