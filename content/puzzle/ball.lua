-- The template of the ball.

local pictures = require "puzzle.pictures"

local ORDER = 10

local function sparkles(name, fields)
  fields.sortingOrder, fields.additive, fields.spread = ORDER - 1, true, 180
  return object { name = name, shown = false, render.Particles(fields) }
end

local function burst(name, count, speed)
  return sparkles(name, {
    loop = false, rate = 0, burst = count, speed = { speed / 2, speed }, drag = 2, lifetime = 0.9,
    size = { 0.25, 0.5 }, look = "Star", spin = 200, palette = { "#FFD23F", "#FFFFFF", "#29C5F6" },
  })
end

-- Its 3D trigger, as "Player", turns the stars it meets into sparkles.
return template { name = "Ball", tag = "Player",
  render.Sprite { pixelsPerUnit = 165, sortingOrder = ORDER },
  physics2d.CircleCollider { radius = 0.2, isTrigger = true },
  physics2d.Body { kinematic = true },
  physics.SphereCollider { radius = 0.2, isTrigger = true },
  physics.Body { kinematic = true },
  Ball { org = pictures.balls, Horn = ref "Horn", Race = ref "Race", Win = ref "Win" },
  object { name = "Halo", shown = false,
    render.Sprite { picture = pictures.glow, color = "#FFFFFF90", sortingOrder = ORDER - 1 },
  },
  sparkles("Wake", {
    rate = 50, speed = { 0, 0 }, lifetime = 0.4, size = { 0.5, 0.5 }, growth = 0.2, color = "#29C5F6",
  }),
  sparkles("Race", { rate = 20, speed = { 0.3, 1 }, lifetime = 0.6, size = { 0.15, 0.3 }, look = "Star" }),
  burst("Horn", 16, 2.5),
  burst("Win", 50, 7),
}
