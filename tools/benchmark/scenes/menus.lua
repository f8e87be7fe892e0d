-- The menus, each in front of its stage.
set_setting("Current_Mode", 0)
for _, name in ipairs { "MainMenu", "Mode", "Player", "Level" } do
  load_scene(name)
  if can_tap "Later" then tap "Later" end
  begin_measuring()
  wait(3)
  end_measuring(name)
end
