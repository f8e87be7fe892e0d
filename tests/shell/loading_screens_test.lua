-- The loading views between menus: the moment before the exit question, and the line that names the next choice.
local menus = require "lib.menus"

for _, card in ipairs { 1, 5 } do set_setting("Mn_" .. card, 1) end
menus.launch()

do -- Exit asks its question only once its bar is full, beside the modes in turn, and Stay leaves the menu as it was.
  tap "Exit"
  step(2)
  assert(find("Leaving").active and not can_tap "Stay", "the bar comes first")
  menus.wait_until(function() return can_tap "Stay" end, 3, "the exit question")
  assert(not find("Leaving").active)
  local picture = find("ExitPanel/Window/Body/Picture"):component "ui.Image"
  local first = tostring(picture.picture)
  wait(5.1)
  assert(tostring(picture.picture) ~= first, "the question shows the next mode")
  tap "Stay"
  assert(can_tap "Play" and not quit_requested())
end

do -- The bar after the mode scroller names what the fight mode asks for, and something else for the others.
  tap "Play"
  menus.wait_for_scene "Mode"
  for _, case in ipairs { { game = "fight", line = "FightChoice" }, { game = "stunt", line = "OtherChoice" } } do
    load_scene "Mode"
    wait(1)
    scroll_to(case.game)
    tap(case.game)
    menus.tap "Select"
    step(2)
    for _, line in ipairs { "FightChoice", "OtherChoice" } do
      assert(find(line).active == (line == case.line), case.game .. " shows " .. line)
    end
  end
end

do -- The open world's bar starts empty however long the game has run, and opens the world once full.
  load_scene "MainMenu"
  wait(1)
  tap "OpenWorld"
  step(1)
  local fill = find("WorldBar"):component "ui.Image"
  assert(fill.fill < 0.05, "the bar starts empty, not at " .. fill.fill)
  wait(1.5)
  assert(fill.fill > 0.4 and fill.fill < 0.6 and scene() == "MainMenu", "half way, the bar is half full")
  menus.wait_for_scene "OpenWorld"
end
