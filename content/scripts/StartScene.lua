-- The first scene's script: from StartMain on, the scripts decide the order
-- of the start. Each initialiser is called here, in start order, once the
-- game exposes it: the mediator facade, LocalSave.InitData,
-- LocalModelManager.InitializeAll, ResourceManager1.Init, GameConfig.Init and
-- the first windows.

-- Scene loads before the main script has run.
function OnLevelWasLoaded(index)
  Log("OnLevelWasLoaded(" .. index .. ")")
end

function StartMain()
  Log("StartMain")
  Log("StartMain: loading the main scene")
  if not Framework.LoadSceneByName("Main") then
    error("the main scene could not be loaded")
  end
end

Log("StartScene.lua loaded")
