-- How the cost of a step in the open world grows with its traffic and its people.
local player = require "lib.open_world_player"

local USUAL_COUNT = 8

-- Nobody is cleared away, so that the whole town can be filled.
local function keep(class)
  for _, member in ipairs(components(class)) do component("DestroyGameObject", member.object).clearDistance = 1000 end
end

local function step_cost(count)
  player.start(3)
  local spawner, population = component "CreateAI", component "AIContoller"
  spawner.enabled = false
  population.maxVehicles, population.maxHumans = count, count
  local nodes = components("Node", find "Paths")
  local middle = #nodes // 2
  for index = 1, #nodes do spawner:InstantiateVehicle(nodes[(middle + index) % #nodes + 1]) end
  keep "AIVehicle"
  while population.currentHumans < count do
    spawner.object.position = nodes[math.random(#nodes)].object.position
    spawner:CeateAIHuman(population.humansPrefabs[1])
  end
  keep "AICharacterControl"
  wait(5)
  assert(population.currentVehicles == count and population.currentHumans == count)

  begin_measuring(false)
  wait(20)
  return end_measuring()
end

local usual = step_cost(USUAL_COUNT)
report("crowd_growth.OpenWorld", step_cost(4 * USUAL_COUNT) / usual, "x")
