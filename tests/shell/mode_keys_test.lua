-- A number key picks its card on the mode scroller even while the card is scrolled out of sight, and brings it in.
for card = 0, 6 do set_setting("Mn_" .. card, 1) end
for _, case in ipairs { { key = "6", game = "stunt" }, { key = "7", game = "puzzle" } } do
  load_scene "Mode"
  wait(1)
  assert(not can_tap(case.game), case.game .. " starts out of sight")
  key("Digit" .. case.key)
  step(2)
  assert(setting "Current_Mode" == tonumber(case.key) - 1, "key " .. case.key .. " picked its card")
  assert(can_tap(case.game) and can_tap "Select", "the card came into sight, chosen")
end

do -- Behind the unlock page, a key reaches nothing and scrolls nothing.
  set_setting("Mn_0", 0)
  load_scene "Mode"
  wait(1)
  key "Digit1"
  step(2)
  assert(find("UnlockPage").active)
  key "Digit7"
  step(2)
  assert(setting "Current_Mode" == 0 and find("UnlockPage").active)
end
