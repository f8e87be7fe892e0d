-- The dinosaur's camera: behind it when it comes into play, turned by its drag area while it stands, and swung in
-- behind it as it walks.
local city, level = require "lib.city", require "level"

local function turned(from, to) return (to - from + 180) % 360 - 180 end

local game = level.play_alone(60)
city.tap "ToCar"
city.tap "ToTank"
level.to_street(game)
game.Main_Player.rotation = vec(0, 70, 0)
wait(0.5)
city.tap "ToDino"
wait(3)
local dino, lens = game.Dino, find "DinoCameraLens"
assert(math.abs(turned(dino.forward:heading(), lens.forward:heading())) < 2, "it comes into play looking past the form")

-- A drag of a length turns the view by the same angle each time, however fast it is made.
local turns = {}
for index, move in ipairs { { 100, 0.3 }, { 100, 0.05 }, { 200, 0.3 } } do
  local before = lens.forward:heading()
  drag("DinoControls/DragArea", move[1], 0, move[2])
  wait(0.6)
  turns[index] = turned(before, lens.forward:heading())
end
assert(math.abs(turns[1] - 30) < 1 and math.abs(turns[2] - turns[1]) < 1 and math.abs(turns[3] - 60) < 1,
  table.concat(turns, " "))
assert(math.abs(turned(dino.forward:heading(), lens.forward:heading())) > 100, "the form stood while the view turned")

-- Walking, it comes round behind the form again.
city.stick(0, 1)
wait(2)
city.let_go()
assert(math.abs(turned(dino.forward:heading(), lens.forward:heading())) < 3, "the view swings in behind it")
