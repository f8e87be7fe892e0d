-- Texts of the menus that type themselves out: the open world's event, the trial of Transform, the loading line.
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
