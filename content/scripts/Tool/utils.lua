-- Shared helpers of the game's scripts and the message entry. The script
-- client looks "luaFuncLoader" up right after this file has run, so the entry
-- must be defined here and not in a later file.
local cjson = require("cjson")

-- Writes one line of the start-up log.
function Log(text)
  Framework.Log("[script] " .. text)
end

-- Message handlers by message id; screens and widgets add theirs as they
-- come. A message without a handler is ignored.
MessageHandlers = {}

function SetMessageHandler(funcid, handler)
  MessageHandlers[funcid] = handler
end

-- Messages that are only an id ({"funcid":N}), decoded once: the battle
-- sends some of them many times a second (an HP bar's refresh on every hit),
-- and decoding each anew would build a table every time. Their handlers
-- get the one table and must not change it.
local bareMessages = {}

local function IsBare(message)
  local key = next(message)
  return key == "funcid" and next(message, key) == nil
end

-- Every message of the game arrives here as a JSON text {"funcid":N,...},
-- with an optional value; a handler's result goes back to the sender.
function luaFuncLoader(text, value)
  local message = bareMessages[text]
  if message == nil then
    local ok, decoded = pcall(cjson.decode, text)
    if not ok or type(decoded) ~= "table" then
      Framework.LogWarning("[script] luaFuncLoader: not a JSON message: " .. tostring(text))
      return nil
    end
    message = decoded
    if IsBare(message) then bareMessages[text] = message end
  end
  local handler = MessageHandlers[message.funcid]
  if handler == nil then
    return nil
  end
  return handler(message, value)
end

Log("Tool/utils.lua loaded")
