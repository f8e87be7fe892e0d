-- The small picture that a list of inputs shows for an action: the icon of its button, or the picture of those buttons
-- that show one, on a dark disc that reads over any street.

local kit = require "ui.kit"

local SIZE = 48

return function(look)
  local mark = type(look) == "string" and kit.icon { icon = look, size = SIZE * 0.7 }
    or kit.image { picture = look, size = SIZE * 0.75 }
  return template { name = "Action", ui.Rect { size = { SIZE, SIZE } },
    kit.image { name = "Disc", color = "#060A18B8", radius = SIZE / 2, size = SIZE, mark },
  }
end
