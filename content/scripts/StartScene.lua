-- The first scene's script: from StartMain on, the scripts decide the order
-- of the start. Each initialiser is called here, in start order, once the
-- game exposes it: the mediator facade (to come), LocalSave.InitData and
-- the request queue's polling, LocalModelManager.InitializeAll, the stage
-- tables' gatherings, ResourceManager1.Init, then GameConfig.Init and the
-- first windows (to come).

-- Scene loads before the main script has run.
function OnLevelWasLoaded(index)
  Log("OnLevelWasLoaded(" .. index .. ")")
end

function StartMain()
  Log("StartMain")
  LocalSave.InitData()
  Log("StartMain: save loaded")
  NetCaches.Init()
  -- Pointed at a game server, the game logs in to it: the server's time and
  -- the player's server user id come back (the idle harvest waits for the
  -- time). The main script hears of it through OnServerLogin.
  if NetManager.HasServer() then
    ServerLogin.Start(function()
      Log("logged in to the game server")
      if OnServerLogin ~= nil then OnServerLogin() end
    end)
  end
  LocalModelManager.InitializeAll()
  Log("StartMain: tables loaded")
  -- Each once, before the first chapter, level or activity question.
  LocalModelManager.Stage_Level_stagechapter():Init()
  LocalModelManager.Stage_Level_chapter1():Init()
  LocalModelManager.Stage_Level_activity():Init()
  LocalModelManager.Stage_Level_Survivor1Model():InitSurvivor()
  LocalModelManager.Stage_Level_MaterialDungeon1Model():InitMaterialDungeon()
  Log("StartMain: stage tables gathered")
  ResourceManager1.Init()
  Log("StartMain: resources ready")
  GameConfig.Init()
  Log("StartMain: loading the main scene")
  if not Framework.LoadSceneByName("Main") then
    error("the main scene could not be loaded")
  end
end

Log("StartScene.lua loaded")
