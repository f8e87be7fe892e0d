-- The player's profile: the summary on the main menu and the dialog that edits it.
local common = require "shell.common"
local kit = require "ui.kit"
local pictures = require "shell.pictures"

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

function profile.editor()
  local close = { hide(ref "ProfilePanel"), hide(ref "Profile"), show(ref "Profile") }
  local name = kit.text_input { name = "NameInput", placeholder = "Tap to type", size = { 400, 68 }, max_length = 12 }
  local save = kit.main_button { name = "Save", text = "SAVE", icon = "check", on_click = { edit "Btn_Save", close } }
  return kit.dialog {
    name = "ProfilePanel", shown = false, title = "PROFILE", size = { 650, 470 }, offset = { 0, -20 }, on_close = close,
    buttons = {
      kit.button { name = "Reset", text = "RESET", size = { 200, 84 }, on_click = edit "Btn_Rest" },
      common.reserved("SAVE", save),
    },
    components = User_Info {
      Editor = true, T_IF = name, Save = save, time = 0.1,
      St_Mn = ref "Male/Chosen", St_Fm = ref "Female/Chosen", St_12 = ref "Young/Chosen", St_18 = ref "Adult/Chosen",
    },
    kit.column {
      gap = 24,
      row("GENDER", choice("Male", "MALE", edit("Btn_Gender", 0)), choice("Female", "FEMALE", edit("Btn_Gender", 1))),
      row("AGE", choice("Young", "12+", edit("Btn_Age", 0)), choice("Adult", "18+", edit("Btn_Age", 1))),
      row("NAME", name),
    },
  }
end

return profile
