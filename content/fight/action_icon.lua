-- The small picture that a list of inputs shows for an action.

local kit = require "ui.kit"

return function(icon)
  return template { name = "Action", ui.Rect { size = { 48, 48 } }, kit.icon { icon = icon, size = 48 } }
end
