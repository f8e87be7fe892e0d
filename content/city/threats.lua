-- How hard the enemies press, level by level, in Shoot and in Transform. A level between two rows takes the values in
-- between. The targets and the pay of a level are the controller's; only the opposition is set here.
local threats = {}

--- The columns of a row: the first level, how many of each come, their health, the seconds between a robot's
--- bursts and a gunship's missiles (a boss fires twice as often), the degrees by which a burst strays, how fast the
--- robots walk and how near they come, the seconds after a kill until the pools come back, and the hits that empty
--- the hero's health bar.
local COLUMNS = {
  "Level", "Robots", "Bosses", "Gunships", "RobotHealth", "BossHealth", "GunshipHealth", "RobotFireDelay",
  "GunshipFireDelay", "Aim", "RobotSpeed", "StandOff", "SpawnMin", "SpawnMax", "HitsToEmpty",
}

local function table_of(rows)
  local table = {}
  for index, row in ipairs(rows) do
    local threat = {}
    for column, name in ipairs(COLUMNS) do threat[name] = row[column] end
    table[index] = threat
  end
  return table
end

-- Shoot: the robots grow in number and aim, and from level 40 their leaders come too. From level 25 on they come back
-- ever sooner after a kill and walk in ever closer before they fire: a player who picks them off on their way in takes
-- little fire, and one who stands still takes it from every side.
threats.shoot = table_of {
  -- level robots bosses gunships  health: robot boss gunship  fire: robot gunship  aim  speed near  spawn   hits
  { 1,     2,     0,     2,                 60,  600,  100,           2.6,  3.6,     9,   5.0,  17,  3.0, 5.0, 350 },
  { 2,     3,     0,     2,                 80,  600,  120,           2.2,  3.2,     7,   5.5,  15,  2.5, 4.0, 340 },
  { 10,    4,     0,     3,                100,  800,  150,           1.8,  2.8,     5,   6.5,  13,  2.0, 3.5, 330 },
  { 25,    5,     0,     3,                140, 1000,  190,           1.7,  2.5,     4.5, 7.0,  12,  1.8, 3.0, 320 },
  { 40,    5,     1,     4,                130, 1000,  220,           1.3,  2.3,     3.5, 6.8,  10,  1.4, 2.4, 275 },
  { 75,    7,     1,     4,                100,  850,  270,           1.1,  2.0,     2.5, 6.4,   8,  0.9, 1.6, 255 },
  { 100,   8,     2,     5,                 70,  700,  320,           0.9,  1.8,     2,   6.0,   7,  0.6, 1.2, 250 },
}

-- Transform: the robots are armoured, so that the tank, the dinosaur and the cars beat them far faster than the
-- hero's wrist gun; the gunships are what the flying car and its homing missiles are for. They come in greater numbers
-- level by level, rather than tougher.
threats.transform = table_of {
  -- level robots bosses gunships  health: robot boss gunship  fire: robot gunship  aim  speed near  spawn   hits
  { 1,     2,     0,     2,                 60,  600,  100,           2.6,  3.6,     9,   5.0,  17,  3.0, 5.0, 320 },
  { 2,     3,     0,     2,                100,  700,  150,           2.2,  3.2,     7,   5.5,  15,  2.5, 4.0, 290 },
  { 10,    4,     0,     3,                250,  900,  300,           1.8,  3.5,     5,   6.5,  13,  2.0, 3.5, 256 },
  { 25,    5,     0,     3,                400, 1200,  320,           1.5,  3.5,     4,   7.0,  12,  1.8, 3.0, 230 },
  { 40,    5,     1,     4,                500, 1500,  330,           1.3,  3.5,     3.5, 7.3,  11,  1.6, 2.8, 210 },
  { 75,    6,     1,     4,                650, 1900,  340,           1.05, 3.5,     2.5, 7.8,  10,  1.3, 2.3, 180 },
  { 100,   7,     2,     5,                750, 2200,  350,           0.9,  3.5,     2,   8.3,   9,  1.1, 2.0, 160 },
}

return threats
