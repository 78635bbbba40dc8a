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

-- Every message of the game arrives here as a JSON text {"funcid":N,...},
-- with an optional value; a handler's result goes back to the sender.
function luaFuncLoader(text, value)
  local ok, message = pcall(cjson.decode, text)
  if not ok or type(message) ~= "table" then
    Framework.LogWarning("[script] luaFuncLoader: not a JSON message: " .. tostring(text))
    return nil
  end
  local handler = MessageHandlers[message.funcid]
  if handler == nil then
    return nil
  end
  return handler(message, value)
end

Log("Tool/utils.lua loaded")
