-- The player's profile: the summary on the main menu and the dialog that edits it.
local common = require "shell.common"
local flags = require "shell.menu.flags"
local kit = require "ui.kit"
local model = require "art.model"
local palette = require "art.palette"
local pictures = require "shell.pictures"
local shapes = require "art.shapes"

local profile = {}

local function edit(operation, argument) return call(ref "ProfilePanel", operation, argument) end

local function face(name, look)
  return kit.image {
    name = name, color = "select", radius = 14, at = "left", offset = { 8, 2 }, size = 64,
    kit.image { name = "Picture", picture = pictures.portrait(look), radius = 14 },
  }
end

function profile.summary(options)
  local function detail(name, x)
    return kit.text {
      name = name, font = 20, color = "quiet", align = "left", at = "left", offset = { x, -16 }, size = { 44, 26 },
    }
  end
  return kit.button {
    name = "Profile", color = "raised", size = { 270, 80 }, at = options.at, offset = options.offset,
    on_click = show(ref "ProfileLoading"),
    User_Info {
      MM = true, Bt_Mn = ref "Man", Bt_Fm = ref "Woman", Name = ref "Name", Gender = ref "Gender", Age = ref "Age",
    },
    face("Man", "man_1"), face("Woman", "woman_1"),
    kit.text { name = "Name", align = "left", at = "left", offset = { 84, 16 }, size = { 174, 32 } },
    detail("Gender", 84), detail("Age", 112),
    kit.icon { icon = "pencil", color = "quiet", at = "bottom_right", offset = { -12, 10 }, size = 24 },
  }
end

local function choice(name, text, on_click)
  return kit.button {
    name = name, text = text, size = { 190, 64 }, on_click = on_click,
    kit.highlight { color = "coin", inset = -4, shown = false },
  }
end

local function row(label, ...)
  return kit.row { name = label, kit.text { text = label, color = "quiet", align = "left", size = { 130, 64 } }, ... }
end

local FLAG_SIZE = { 48, 34 }
local POLE_HEIGHT, CLOTH = 2.6, { 0.9, 0.6 }

-- Shows the flag on the stage afresh, as the choice now stands.
local refresh_flag = { hide(ref "StageFlag"), show(ref "StageFlag") }

local function flag_chooser()
  local buttons = {}
  for place, picture in ipairs(flags.pictures) do
    local country = place - 1
    buttons[place] = kit.touch_area {
      name = "Flag" .. country, size = FLAG_SIZE, on_click = { call(ref "FlagChooser", "Set", country), refresh_flag },
      kit.highlight { color = "coin", inset = -4, radius = 6, shown = false },
      kit.image { name = "Picture", picture = picture, radius = 4 },
    }
  end
  return kit.row { name = "FlagChooser", gap = 8, Nation { Set_Flage = true, UI = buttons }, buttons }
end

--- The chosen country's flag on a pole on the stage; it hides itself until a country is chosen, and when told to.
function profile.stage_flag(position)
  local cloth = render.Belt { outline = { { 0, CLOTH[2] }, { 0, 0 } }, width = CLOTH[1], pitch = CLOTH[2] }
  local pole = shapes.cylinder {
    radius = 0.035, height = POLE_HEIGHT, sides = 10, at = { 0, POLE_HEIGHT / 2, 0 }, color = palette.silver,
  }
  return object {
    name = "StageFlag", position = position,
    Nation { Obj = ref "StageFlag/Cloth", Mat = flags.materials },
    model.part { name = "Pole", mesh = pole },
    model.part {
      name = "Cloth", mesh = cloth, material = flags.materials[1], shadow = false,
      position = { CLOTH[1] / 2 + 0.04, POLE_HEIGHT - CLOTH[2] - 0.05, 0 },
    },
  }
end

function profile.editor()
  local close = { hide(ref "ProfilePanel"), hide(ref "Profile"), show(ref "Profile"), refresh_flag }
  local name = kit.text_input { name = "NameInput", placeholder = "Tap to type", size = { 400, 68 }, max_length = 12 }
  local save = kit.main_button { name = "Save", text = "SAVE", icon = "check", on_click = { edit "Btn_Save", close } }
  return kit.dialog {
    name = "ProfilePanel", shown = false, title = "PROFILE", size = { 760, 600 }, offset = { 0, -20 }, on_close = close,
    buttons = {
      kit.button { name = "Reset", text = "RESET", size = { 200, 84 }, on_click = edit "Btn_Rest" },
      common.reserved("SAVE", save),
    },
    components = User_Info {
      Editor = true, T_IF = name, Save = save, time = 0.1,
      St_Mn = ref "Male/Chosen", St_Fm = ref "Female/Chosen", St_12 = ref "Young/Chosen", St_18 = ref "Adult/Chosen",
    },
    kit.column {
      gap = 18,
      row("GENDER", choice("Male", "MALE", edit("Btn_Gender", 0)), choice("Female", "FEMALE", edit("Btn_Gender", 1))),
      row("AGE", choice("Young", "12+", edit("Btn_Age", 0)), choice("Adult", "18+", edit("Btn_Age", 1))),
      row("NAME", name),
      row("FLAG", flag_chooser()),
      row("ON STAGE",
        choice("FlagOn", "SHOW", { call(ref "FlagChooser", "Btn_acTive_Falge_On"), refresh_flag }),
        choice("FlagOff", "HIDE", { call(ref "FlagChooser", "Btn_acTive_Falge_Off"), refresh_flag })),
    },
  }
end

return profile
