-- The layers by number, and the pairs of layers whose colliders pass through each other.
local layers = {
  names = {
    [0] = "Default",
    [2] = "IgnoreRay",
    [4] = "Water",
    [5] = "UI",
    [6] = "Minimap",
    [7] = "Preview",
    [8] = "Building",
    [9] = "Player",
    [10] = "Enemy",
    [11] = "Environment",
    [12] = "DestroyableObject",
    [13] = "Vehicle",
    [14] = "Projectile",
    [15] = "Trigger",
    [16] = "Node",
    [17] = "Ragdoll",
    [26] = "Ground",
    [24] = "Strike",
    [25] = "BigMap",
  },
  apart = {
    { "UI", "Player" },
    { "UI", "Enemy" },
    { "UI", "UI" },
    { "Projectile", "Projectile" },
    { "Ragdoll", "Player" },
  },
}

-- The open-world hero's hit boxes and target finder meet only people and vehicles.
for _, name in pairs(layers.names) do
  if name ~= "Enemy" and name ~= "Vehicle" then table.insert(layers.apart, { "Strike", name }) end
end

-- "Ground" holds copies of floors and roofs that stand on other layers, for the probes of climbers that look only at it.
-- Nothing touches the copies, or every body on a street would rest on it twice.
for _, name in pairs(layers.names) do table.insert(layers.apart, { "Ground", name }) end

return layers
