-- The common sound effects by name: `sounds.coin`, `sounds.explosion`. The music is in `art.music`.
local voices = require "art.sounds.voices"

local recipes = {}
for _, family in ipairs { "interface", "action", "vehicles", "creatures" } do
  for name, recipe in pairs(require("art.sounds." .. family)) do recipes[name] = recipe end
end

return setmetatable(voices.sounds(recipes), {
  __index = function(_, name) error("there is no sound named " .. tostring(name), 2) end,
})
