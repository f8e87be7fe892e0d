-- Scripts can look at colliders.
spawn [[object { name = "Zone", position = { 0, 0, 3 }, physics.SphereCollider { isTrigger = true } }]]
local wall = spawn [[object { name = "Wall", position = { 0, 0, 6 }, physics.BoxCollider {} }]]

local origin, ahead = { 0, 0, 0 }, { 0, 0, 1 }
local hit = raycast(origin, ahead)
assert(hit.object.name == "Wall" and math.abs(hit.point.z - 5.5) < 0.01 and hit.normal.z == -1)
assert(raycast(origin, ahead, 10, { triggers = true }).object.name == "Zone")
assert(raycast(origin, ahead, 10, { ignore = wall }) == nil)
assert(#overlap(origin, 10) == 1 and #overlap(origin, 10, { triggers = true }) == 2)
assert(#overlap(origin, 10, { layers = { "Enemy" } }) == 0)
