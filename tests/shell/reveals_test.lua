-- Texts of the menus that come up bit by bit: the open world's event, the trial of Transform, the fight's lines.
local function text_of(path) return find(path):component("ui.Text").text end

do -- The event's offer can be taken once its text is typed.
  set_setting("Try_This_Event_Game_Play", 0)
  load_scene "MainMenu"
  step(5)
  local typed = text_of "TryThis/Window/Body/About"
  assert(#typed > 0 and #typed < 20 and not can_tap "TryNow", "typing: " .. typed)
  wait(5)
  assert(text_of("TryThis/Window/Body/About"):find "police%.$" and can_tap "TryNow")
end

do -- The trial's text types out.
  set_setting("Current_Mode", 0)
  load_scene "Level"
  step(5)
  assert(#text_of "TryTransform/Window/Body/About" < 20)
  wait(5)
  assert(text_of("TryTransform/Window/Body/About"):find "back%.$")
end

do -- The fight's three lines come up one by one, and again from the first once all were read.
  set_setting("Current_Mode", 1)
  load_scene "Level"
  local lines = find("Board/Column").children
  local function shown()
    local count = 0
    for _, line in ipairs(lines) do count = count + (line.active and 1 or 0) end
    return count
  end
  for _, expected in ipairs { 1, 2, 3, 1 } do
    wait(0.5)
    assert(shown() == expected, ("%d lines up, not %d"):format(shown(), expected))
    wait(2.5)
  end
end
