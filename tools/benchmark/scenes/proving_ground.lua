-- The test town with 8 cars and 12 people, and how a step's cost grows with four times as many.

local function open(crowd)
  release()
  load_scene("ProvingGround", ("return require('art.proving_ground')(%d, 'Hero')"):format(crowd))
  wait(10)
end

local function run_about()
  for _, direction in ipairs { 1, -1, 1, -1 } do
    stick("Stick", 0, direction)
    wait(4)
  end
end

local function step_cost(crowd)
  open(crowd)
  begin_measuring(false)
  run_about()
  return end_measuring()
end

-- The first picture of a run also pays for opening the screen, which `launch` measures.
load_scene("Empty", "return scene {}")
open(1)
begin_measuring()
run_about()
end_measuring "ProvingGround"

local few = step_cost(1)
report("crowd_growth", step_cost(4) / few, "x")
