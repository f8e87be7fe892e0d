-- The loading views between menus: the moment before the exit question, and the line that names the next choice.
local menus = require "lib.menus"

menus.set_progress("fight", {})
menus.set_progress("stunt", {})
menus.launch()

do -- Exit asks its question only once its bar is full, and Stay leaves the menu as it was.
  tap "Exit"
  step(2)
  assert(find("Leaving").active and not can_tap "Stay", "the bar comes first")
  menus.wait_until(function() return can_tap "Stay" end, 3, "the exit question")
  assert(not find("Leaving").active)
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
