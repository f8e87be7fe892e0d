-- How much the resident memory grows over 200 scene loads, once every scene has been seen.
local LOADS, WARM_UP_ROUNDS = 200, 2

-- Each scene with the mode card and the rescue game that lead to it.
local VISITS = {
  { "MainMenu" }, { "Mode" }, { "Player" }, { "Level" }, { "GamePlay", card = 0 }, { "Fight", card = 1 },
  { "GamePlay", card = 2 }, { "Rescue", card = 3, game = 0 }, { "Rescue", card = 4, game = 1 },
  { "Rescue", card = 5, game = 2 }, { "PuzzleGameplay", card = 6 }, { "SelectPackScene" }, { "SelectLevel" },
  { "OpenWorld" }, { "A" }, { "B" },
}

local function resident_pages()
  collectgarbage()
  local file <close> = assert(io.open "/proc/self/statm")
  local _, resident = file:read("n", "n")
  return resident
end

local function visit_all()
  for _, visit in ipairs(VISITS) do
    set_setting("Current_Mode", visit.card or 0)
    set_setting("Mode", visit.game or 0)
    load_scene(visit[1])
    begin_measuring() -- draws a picture, so that what drawing keeps counts too
    step(5)
    end_measuring()
    wait(0.5)
  end
end

set_setting("RS_Player", "Robot")
set_setting("RS_Number", 1)
for _ = 1, WARM_UP_ROUNDS do visit_all() end
local before = resident_pages()
for _ = 1, math.ceil(LOADS / #VISITS) do visit_all() end
report("memory_growth", (resident_pages() / before - 1) * 100, "%")
