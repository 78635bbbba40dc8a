-- The main scene's script, run once the main scene has started: it sets up
-- the window system and starts the chapter run, shows the chapter's HUD and
-- draws the stick, and answers the battle's messages (skill choices, game
-- over, the stick's showing and hiding) by opening their windows.

-- Scene loads from now on (rooms and screens to come).
function OnLevelWasLoaded(index)
  Log("OnLevelWasLoaded(" .. index .. ") in main")
end

-- Window ids of the window table.
local WINDOW_GAMEOVER = 2
local WINDOW_BATTLE = 3
local WINDOW_CHOOSESKILL = 11
local WINDOW_PAUSE = 24

-- The chapter's HUD, placed under the battle window's panel; no compiled
-- controller drives it.
local BATTLE_MEDIATOR = "BattleModuleMediator"
local CHAPTER_HUD = "BattleUI/BattleLevelPanel"

-- Shows the HUD once the battle window is open, and gives the stick its look.
local function ShowBattleScreen()
  if not WindowUI.IsWindowOpened(WINDOW_BATTLE) then
    return false
  end
  if WindowUI.LoadPanel(BATTLE_MEDIATOR, CHAPTER_HUD) then
    -- The HUD's pause button opens the pause window.
    WindowUI.SetButtonClick(BATTLE_MEDIATOR, "BattleLevelPanel/offset/Button_Pause", function()
      WindowUI.ShowWindow(WINDOW_PAUSE)
    end)
  else
    Framework.LogWarning("[script] the chapter HUD could not be placed")
  end
  WindowUI.DrawStick()
  return true
end

-- {"funcid":3,"show":...}: the battle shows or hides the stick.
SetMessageHandler(3, function(message)
  WindowUI.ShowStick(message.show == true)
end)

-- {"funcid":4}: the battle removes the stick.
SetMessageHandler(4, function(message)
  WindowUI.ShowStick(false)
end)

-- Level-ups whose skill choice is still to come, the one on screen included.
local pendingChoices = 0

-- Owes `count` more choices; opens the first when none is on screen.
local function OweChoices(count)
  local idle = pendingChoices == 0
  pendingChoices = pendingChoices + count
  if idle and count > 0 then
    Log("level-up choice")
    WindowUI.OpenLevelUpChoice()
  end
end

-- {"funcid":999}: a facade notification. The chapter HUD has no compiled
-- controller, so its duties come here: the hero's experience bar asks for the
-- skill choices of its level-ups once it has shown them ("BATTLE_SKILL_CHOOSE_START"
-- with their count; a lone "BATTLE_LEVEL_UP" owes one), each closed choice
-- opens the next one still owed, and the end of the battle shows game over.
SetMessageHandler(999, function(message, notification)
  if notification == nil then
    return nil
  end
  local name = notification.Name
  if name == "BATTLE_SKILL_CHOOSE_START" then
    OweChoices(tonumber(Notification.BodyText(notification)) or 1)
  elseif name == "BATTLE_LEVEL_UP" then
    OweChoices(1)
  elseif name == "BATTLE_CHOOSESKILL_TO_BATTLE_CLOSE" and pendingChoices > 0 then
    pendingChoices = pendingChoices - 1
    if pendingChoices > 0 then
      WindowUI.OpenLevelUpChoice()
    end
  elseif name == "BATTLE_GAMEOVER" then
    if not WindowUI.IsWindowOpened(WINDOW_GAMEOVER) then
      Log("game over")
      WindowUI.ShowWindow(WINDOW_GAMEOVER)
    end
  end
  return nil
end)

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
    if not ShowBattleScreen() then
      Framework.LogWarning("[script] the battle window did not open")
    end
  end
  Log("Main: ready")
end

function OnApplicationQuit()
  Log("OnApplicationQuit")
end

Log("Main.lua loaded")
