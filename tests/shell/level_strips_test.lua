-- Each rescue game's row of levels opens scrolled to that game's own chosen level.
local CASES = { -- the card, the stored levels (from 0), the level cell that must show and one that must not
  { card = 3, settings = { LevelLock = 2 }, shows = "Level1", hides = "Level8" },
  { card = 3, settings = { LevelLock = 6 }, shows = "Level7", hides = "Level1" },
  { card = 4, settings = { LevelLock2 = 9, CurrentLevel2 = 9 }, shows = "Level10", hides = "Level2" },
  { card = 5, settings = { LevelLock3 = 9, CurrentLevel3 = 7, CurrentLevel2 = 0 }, shows = "Level8", hides = "Level1" },
  { card = 5, settings = { LevelLock3 = 9, CurrentLevel3 = 1, CurrentLevel2 = 9 }, shows = "Level2", hides = "Level10" },
}

local function forget_levels()
  for _, key in ipairs { "LevelLock", "LevelLock2", "LevelLock3", "CurrentLevel", "CurrentLevel2", "CurrentLevel3" } do
    set_setting(key, 0)
  end
end

for _, case in ipairs(CASES) do
  forget_levels()
  set_setting("Current_Mode", case.card)
  for key, value in pairs(case.settings) do set_setting(key, value) end
  load_scene "Level"
  step(3)
  local what = ("card %d, %s"):format(case.card, case.shows)
  assert(can_tap(case.shows) and not can_tap(case.hides), what .. ": the row is not scrolled to the level")
  tap(case.shows)
  assert(can_tap "Play", what .. ": the level cannot be chosen")
end

do -- Whichever level the row opens at shows whole, on a small screen and on a large one.
  for _, size in ipairs { { 1280, 720 }, { 1920, 1080 } } do
    resize(size[1], size[2])
    for level = 0, 9 do
      forget_levels()
      set_setting("Current_Mode", 4)
      set_setting("LevelLock2", 9)
      set_setting("CurrentLevel2", level)
      load_scene "Level"
      wait(1) -- for the board to slide in
      local strip = screen_area "animal_rescue/Board/Strip"
      local cell = screen_area("animal_rescue/Board/Strip/Grid/Level" .. level + 1)
      local what = ("level %d at %dx%d"):format(level + 1, size[1], size[2])
      assert(cell.left >= strip.left and cell.right <= strip.right, what .. " is cut")
    end
  end
  resize(1280, 720)
end

do -- A drag brings the rest of the row in.
  forget_levels()
  set_setting("Current_Mode", 4)
  set_setting("LevelLock2", 9)
  load_scene "Level"
  step(3)
  assert(can_tap "Level1" and not can_tap "Level10")
  drag({ 900, 360 }, -700, 0, 0.5)
  step(30)
  assert(can_tap "Level10" and not can_tap "Level1")
end

do -- The tabs under the rows switch between the three games, each with its own row and levels.
  forget_levels()
  set_setting("Current_Mode", 3)
  set_setting("LevelLock2", 4)
  load_scene "Level"
  step(3)
  local function only_shown(board)
    for _, each in ipairs { "city_rescue", "animal_rescue", "stunt" } do
      if find("M345/" .. each).active ~= (each == board) then return false end
    end
    return true
  end
  assert(only_shown "city_rescue" and not can_tap "Level2")
  tap "AnimalTab"
  assert(setting "Mode" == 2 and only_shown "animal_rescue")
  tap "Level5"
  assert(setting "CurrentLevel2" == 4 and can_tap "Play")
  tap "StuntTab"
  assert(setting "Mode" == 3 and only_shown "stunt" and not can_tap "Play", "a level of another game stays chosen")
  tap "CityTab"
  tap "Level1"
  tap "Play"
  wait_until(function() return find("L345").active end, 3, "the rescue's loading panel")
  assert(setting "Mode" == 1)
end
