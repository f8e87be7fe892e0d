-- The size of a climbing hero, on which his clips and his probes must agree.
return {
  radius = 0.35,
  height = 1.8, -- of the capsule, and of the grab point
  wall = 0.42,  -- from his origin to the wall that he hangs on: between one and two radii
  mass = 50,
}
