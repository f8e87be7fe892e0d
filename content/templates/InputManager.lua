-- The fight game's input, for a scene that has none of its own.

local KEYS = {
  { "Left", "A" }, { "Right", "D" }, { "Up", "W" }, { "Down", "S" }, { "Punch", "J" }, { "Kick", "K" },
  { "KickCumbo", "L" }, { "Jump", "Space" }, { "Defend", "E" }, { "Dodge", "Q" }, { "Run", "LeftShift" },
}
local PAD_BUTTONS = {
  { "Jump", 0 }, { "Dodge", 1 }, { "Punch", 2 }, { "Kick", 3 }, { "Run", 7 }, { "Defend", 9 }, { "KickCumbo", 10 },
  { "Up", 11 }, { "Down", 12 }, { "Left", 13 }, { "Right", 14 },
}

local function controls(input_type, field, bindings)
  local list = {}
  for index, binding in ipairs(bindings) do
    list[index] = { Action = binding[1], inputType = input_type, [field] = binding[2] }
  end
  return list
end

return template { name = "InputManager",
  InputManager {
    keyBoardControls = controls("KEYBOARD", "key", KEYS), joypadControls = controls("JOYPAD", "padButton", PAD_BUTTONS),
  },
}
