--- The film theatre: five programmes that play outside the levels, of which the stored choice plays. The arrows
--- store another choice and load the theatre again; the back button returns to the level screen.
local deferred = require "rescue.deferred"
local environment = require "art.environment"
local kit = require "ui.kit"

local CITY_ROWS, ANIMAL_ROWS = 0, 10 -- the first level row of each game

local function programme(name, builder, argument)
  return deferred.part("rescue.programmes", builder, argument, { name = name })
end

local function arrows(viewer)
  local to_levels = object { name = "ToLevels", shown = false, Load_Text { _Next = "Level" } }
  return kit.canvas { name = "Programmes", order = 30, to_levels,
    kit.back_button { at = "top_left", offset = { 24, -96 }, on_click = call(to_levels, "call") },
    kit.icon_button { name = "Previous", icon = "chevron-left", at = "left", offset = { 24, 0 },
      on_click = call(viewer, "Previous") },
    kit.icon_button { name = "Next", icon = "chevron-right", at = "right", offset = { -24, 0 },
      on_click = call(viewer, "Next") },
  }
end

local shown = {
  programme("TruckAttack", "truck_attack"), programme("LostFawn", "lost_fawn"),
  programme("FireRetake", "fire_retake"),
  programme("CityReel", "reel", CITY_ROWS), programme("AnimalReel", "reel", ANIMAL_ROWS),
}
local viewer = ForCutScenes { cutScenes = shown }

return scene {
  environment.outdoors { haze = { 90, 380 } },
  object { name = "Theatre", viewer },
  shown, arrows(viewer),
}
