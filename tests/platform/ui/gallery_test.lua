-- Walks the gallery of the widget kit by touch and by key at three screen shapes.
-- gallery_test.lua [FOLDER] also saves a picture of each page there.

local function picture(name)
  wait(0.5)
  local size = screen_size()
  if arg[1] then screenshot(("%s/%dx%d-%s.png"):format(arg[1], size.x, size.y, name)) end
end

for _, size in ipairs { { 1024, 768 }, { 1280, 720 }, { 1680, 720 } } do
  resize(size[1], size[2])
  load_scene("Gallery", 'return scene { require("ui.gallery")() }')

  tap "Name"
  type_text "Zoë"
  step(1)
  assert(has_text "Zoë")
  drag("Slider", 1000, 0)
  assert(component("ui::Slider", find "Slider").value == 1)
  assert(not can_tap "LOCKED")
  picture "1-widgets"
  tap "NEXT"

  picture "2-choices"
  assert(not pcall(tap, "Level30"), "a control that is scrolled away cannot be tapped")
  scroll_to "Level30"
  assert(not can_tap "Level1")
  tap "NEXT"

  local stick_control, attack = component "kits::Stick", component("kits::TouchButton", find "Attack")
  stick("Stick", 0.6, 0)
  press "Attack"
  assert(math.abs(stick_control:tilt().x - 0.6) < 0.01 and attack:held(), "two fingers work at once")
  release "Attack"
  assert(stick_control:held() and not attack:held())
  key "J"
  picture "3-play"
  release()
  key "Escape"

  assert(has_text "LEVEL CLEAR")
  picture "4-dialog"
  key "Enter"
  assert(can_tap "GARAGE")
end
