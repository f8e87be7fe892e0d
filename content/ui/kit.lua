-- The widgets of every screen and HUD, in one table. docs/interface.md shows how to use them.

local theme = require "ui.theme"
local widget = require "ui.widget"

return widget.merge(
  { colors = theme.colors, margin = theme.margin },
  (require "ui.basics"),
  (require "ui.layout"),
  (require "ui.buttons"),
  (require "ui.meters"),
  (require "ui.screens"),
  (require "ui.halts"),
  (require "ui.controls")
)
