-- The main scene's script, run once the main scene has started.

-- Scene loads from now on (rooms and screens to come).
function OnLevelWasLoaded(index)
  Log("OnLevelWasLoaded(" .. index .. ") in main")
end

function Main()
  Log("Main")
  Log("Main: ready")
end

function OnApplicationQuit()
  Log("OnApplicationQuit")
end

Log("Main.lua loaded")
