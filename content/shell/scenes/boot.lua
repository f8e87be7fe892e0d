-- The first scene: starts the advert services, which last for the whole run.
local kit = require "ui.kit"
local logo = require "shell.logo"

return scene {
  require "ads.service",
  object { name = "Boot", StartUp_Net {}, SceneOn {} },
  kit.canvas { logo.backdrop(), kit.image { name = "Emblem", picture = logo.emblem, size = 220, enter = "fade" } },
}
