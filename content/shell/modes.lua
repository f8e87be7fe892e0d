-- The seven modes in the order of their cards, and by id. `card` is the stored "Current_Mode".
local pictures = require "shell.pictures"

local modes = {
  {
    id = "shoot", title = "SHOOT", subtitle = "100 levels", color = "#3D7BF0",
    about = "Robots and gunships have taken the city. Run, fly and blast your way to the target score.",
  },
  {
    id = "fight", title = "FIGHT", subtitle = "30 levels", color = "#F0574A",
    about = "Punch and kick through the street gangs, pick up their weapons and bring down their bosses.",
  },
  {
    id = "transform", title = "TRANSFORM", subtitle = "100 levels", color = "#FF9A2E",
    about = "Shift between seven forms, from a flying car to a dinosaur, and take the city back.",
  },
  {
    id = "city_rescue", title = "CITY RESCUE", subtitle = "10 levels", color = "#2FC3F2",
    about = "Answer the call, race to the casualty, give first aid and reach the hospital in time.",
  },
  {
    id = "animal_rescue", title = "ANIMAL RESCUE", subtitle = "10 levels", color = "#4CCB6B",
    about = "Trouble on four legs, from the park to the wild. Get there fast and bring your kit.",
  },
  {
    id = "stunt", title = "STUNT", subtitle = "10 levels", color = "#A56BFA",
    about = "Take a car up the mega ramps, fly through the hoops and strike a pose on the way.",
  },
  {
    id = "puzzle", title = "PUZZLE", subtitle = "40 boards", color = "#2DD0BE",
    about = "Slide and turn the tiles until the track joins up, then watch the ball collect the stars.",
  },
}

for place, mode in ipairs(modes) do
  mode.card, mode.picture = place - 1, pictures[mode.id]
  modes[mode.id] = mode
end

return modes
