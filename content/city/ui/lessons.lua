-- Each level's own content: the lesson of the first seven, and for the rest only the opening of all cycle buttons.
local gallery = require "art.mechs.gallery"
local kit = require "ui.kit"

--- By level, from the first: the lesson's operation, the form that it leads to, and what it says.
local LESSONS = {
  {
    "Btn_Sg2Sf_Now", "hero", "FLY",
    "Switch between running and flying. Gunships hunt you in the air, robots on the ground.",
  },
  { "Btn_S2C", "car", "SHIFT", "Fast, with twin machine guns. Rocket crates give it missiles." },
  { "Btn_C2T", "tank", "SHIFT", "One shell wrecks anything. Turn the turret to aim." },
  { "Btn_T2D", "dino", "SHIFT", "Lasers, fiery breath, and a stomp that flattens all around." },
  { "Btn_D2M", "monster", "SHIFT", "Its webs trap an enemy and then crush it." },
  { "Btn_M2Cf", "flying_car", "SHIFT", "Take the fight to the gunships, with guns and homing missiles." },
  { "Btn_Cf2S", "hero", "SHIFT", "The cycle is complete: you can now shift through every form." },
}

--- Transform's hero is in the air from the start, so its first level teaches the first shift instead of flight.
local TRANSFORM_FIRST = 2

local function prompt(owner, operation, form, action, text)
  return kit.canvas {
    name = "Prompt", order = 60,
    kit.cover {
      name = "Shade", color = "#0A102440", enter = "fade",
      kit.panel {
        name = "Card", at = "top", offset = { 0, -96 }, size = { 690, 170 }, color = "raised", radius = 24,
        enter = "top",
        kit.image { picture = gallery.picture(form), at = "left", offset = { 12, 0 }, size = 160 },
        kit.title {
          text = action == "FLY" and "LEARN TO FLY" or gallery.title(form), font = 34, color = "coin", align = "left",
          inset = { 186, 16, 20, 108 },
        },
        kit.paragraph { text = text, color = "text", align = "left", valign = "top", inset = { 186, 68, 20, 12 } },
      },
      kit.main_button {
        name = "Lesson", text = action, icon = action == "FLY" and "airplane" or "autorenew", size = { 300, 100 },
        at = "bottom", offset = { 0, 104 }, key = { "Enter", action == "FLY" and "F" or "T" }, pulse = true,
        on_click = call(owner, operation),
      },
    },
  }
end

local function lesson(level, number)
  local teacher = GPM_LW {
    Level = level, T_Car = ref "ToCar", T_Tank = ref "ToTank", T_Dino = ref "ToDino", T_Makkdi = ref "ToMonster",
    T_CarFly = ref "ToFlyingCar",
  }
  local taught = LESSONS[number]
  return { teacher, taught and prompt(teacher, table.unpack(taught)) or false }
end

--- The objects "Level_0" to "Level_7".
return function()
  local levels = {}
  for level = 0, #LESSONS do
    levels[level + 1] = object { name = "Level_" .. level, shown = false, lesson(level, level + 1) }
  end
  levels[1] = object {
    name = "Level_0", shown = false, LessonOfMode { Shoot = ref "ShootLesson", Transform = ref "TransformLesson" },
    object { name = "ShootLesson", shown = false, lesson(0, 1) },
    object { name = "TransformLesson", shown = false, lesson(TRANSFORM_FIRST - 1, TRANSFORM_FIRST) },
  }
  return levels
end
