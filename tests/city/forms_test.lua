-- The cycle of forms and a roadside point. Each form is reached, driven and fired through its controls, at targets
-- and from places that the test sets out.
local city, level, menus = require "lib.city", require "level", require "lib.menus"

local game = level.play_alone(60)
local hero = game.Spidy

--- Each step of the cycle: its button, the form that it leads to, that form's points for a kill, and its weapons.
local CYCLE = {
  { "ToCar", "CarRun", 250, { "Fire" } },
  { "ToTank", "Tank", 250, { "Fire", "Guns" } },
  { "ToDino", "Dino", 250, { "Fire", "Breath", "Stomp", "Rage" } },
  { "ToMonster", "Makkdi", 500, { "Fire", "Spit" } },
  { "ToFlyingCar", "CarFly", 500, { "Fire", "Missile" } },
  { "ToHero", "Spidy", 250, { "Fire" } },
}

local function target_ahead()
  if not game.is_Flying_Car then return level.robot_ahead(game, 11) end
  local gunship = find "Raiders/Gunship1"
  gunship.position, gunship.shown = game.Main_Player.position + game.Main_Player.forward * 24, true
  return gunship
end

local function go_ahead()
  if game.is_Car or game.is_Tank then city.hold("Driving/Gas", true) else city.stick(0, 1) end
  wait(1.5)
  city.let_go()
end

local function control_path(name) return "CarFlyControls/HeightControl/" .. name end

local function looks_of(form) return form:find(form == hero and "HeroLooks" or "Looks") end

--- The first painted part of a form, and the material that the level's skin gives it.
local function paint_of(form)
  local shape = component("TransformGeneric", looks_of(form))
  return shape.renderers[1] and shape.renderers[1].materials[1], shape.rendererMaterials[1]
end

for _, entry in ipairs(CYCLE) do
  local button, name, points, weapons = table.unpack(entry)
  local before = game.Main_Player
  local place = before.position
  local next_form = find(name)
  if next_form ~= hero then
    component("Player", next_form):ChangeSkin(2)
    assert(paint_of(next_form) ~= select(2, paint_of(next_form)), "a skin other than the level's")
  end
  city.tap(button)
  local form = game.Main_Player
  assert(form.name == name and (form.position - place):flat():length() < 1, name .. " takes the last form's place")
  assert(before == hero or not before.shown, "one form at a time")
  assert(find("HeroLooks").shown == (form == hero), "the riding hero is out of sight")
  local worn, skin = paint_of(form)
  assert(form == hero or worn == skin, name .. " wears the level's skin again")
  assert(looks_of(form).scale.x < 0.8, name .. " starts small")
  wait(3)
  assert(math.abs(looks_of(form).scale.x - 1) < 1e-3, name .. " grows to its size")

  level.to_street(game)
  for _, weapon in ipairs(weapons) do
    local score, target = game.score, target_ahead()
    -- The venom homes in on a robot off to one side, over the street.
    if weapon == "Spit" then target.position = target.position + form.forward * 5 + form.right * 6 end
    city.hold(weapon, true)
    wait_until(function() return not target.shown end, 4, name .. " to kill by " .. weapon)
    city.let_go()
    assert(game.score == score + points)
    wait(2)
  end

  if name == "Makkdi" then
    -- A drag turns its upper body and its view, not its legs, by the same angle for the same length; it walks the way
    -- it looks, and leaps again each time it has landed.
    local upper = form:find "Looks/Shell/Crawler/UpperBody"
    local heading = form.forward:heading()
    for turn = 1, 2 do
      drag("MakkdiControls/DragArea", 300, 0, 0.3)
      wait(1)
      local turned = (upper.forward:heading() - heading - 90 * turn + 180) % 360 - 180
      assert(math.abs(turned) < 2 and math.abs(form.forward:heading() - heading) < 1, "the upper body turns alone")
    end
    city.stick(0, 1)
    wait(1)
    city.let_go()
    assert(math.abs(form.forward:dot(upper.forward) - 1) < 0.01, "the legs walk where it looks")
    for _ = 1, 2 do
      city.tap "Jump"
      wait(0.4)
      assert(form.position.y > 2, "it leaps")
      wait(2)
      assert(form.position.y < 0.3 and form:component("MechMovementController").m_IsGrounded, "and lands")
    end
  end

  if name == "CarFly" then
    -- It has risen to its cruising height; its slider takes it higher and back down, and it keeps there.
    local cruising = form:component("my_Fly_UD").minY
    assert(math.abs(form.position.y - cruising) < 1, "the flying car cruises")
    drag(control_path "Height", 0, 400, 0.3)
    wait(4)
    assert(math.abs(form.position.y - form:component("my_Fly_UD").maxY) < 1, "the slider takes it up")
    drag(control_path "Height", 0, -400, 0.3)
    wait(4)
    assert(math.abs(form.position.y - cruising) < 1, "and back down, no lower than it cruises")
  end

  place = form.position
  go_ahead()
  assert((form.position - place):length() > 5, name .. " moves")
  assert((hero.position - form.position):length() < 1, "the hero rides along")
  wait(2)
end

-- The gun fires no faster for all those changes of form.
city.hold("Fire", true)
wait(1)
assert(#components "Bullet_Sdy" <= 7)
city.let_go()

-- A vehicle that appears with its nose in a wall is not stuck there.
local wall = raycast(vec(-8, 1, 27), vec(0, 0, 1), 50, { layers = { "Building" } }).point
hero.position, hero.rotation = wall - vec(0, 0.85, 0.4), vec(0, 0, 0)
city.tap "ToCar"
wait(2)
assert(game.Vehicle.position.y > 0 and game.Vehicle.position.z < wall.z - 2)
game:mtm_Car2Spidy()

-- A roadside point counts down, transforms at once and shows its advert afterwards; offline it does nothing.
local function stand_on(point)
  game.Main_Player.position = find(point).position + vec(0, 0.1, 6)
  wait(1.1)
  game.Main_Player.position = find(point).position + vec(0, 0.1, 0)
  wait(0.5)
  assert(has_text "SHIFTING INTO" and not game.Chk_Canves)
  wait(2.8)
  assert(game.Chk_Canves)
end

stand_on "Roadside tank"
assert(game.is_Tank and not advert_showing())
menus.watch_advert()
wait(1)
assert(can_tap "TankControls/Fire", "the cover is gone")

set_device { reachability = "None" }
wait(12)
stand_on "Roadside dino"
assert(game.is_Tank)
