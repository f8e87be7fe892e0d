-- The city's ten emergencies, by row. Places are { x, z }.
--   start, park     where the ambulance waits and where it parks, with its bearing
--   out, back       the corners on the way to the casualty and on the way to hospital
--   work            the work points from the parking place, each with the bearing of the camera's view there
-- The first-aid steps turn the camera and the leaving ambulance to fixed bearings, so each street runs along those.
return {
  [0] = {
    procedure = "locked_in", set = "van_crash",
    instruction = "A van has crashed by the plaza and its driver is trapped. Cut him free and bring him to hospital.",
    start = { -60, 24, 90 }, out = { { -27, 27 }, { -27, -27 } }, park = { -2, -25, 90 }, back = {},
    work = { { 9.6, -1.6, 125 } },
  },
  [1] = {
    procedure = "heart_attack", set = "promenade",
    instruction = "A jogger has collapsed on the promenade. Restart his heart and bring him to hospital.",
    start = { -112, 78, 90 }, out = { { -81, 81 }, { -81, -135 } }, park = { -44, -134, 90 },
    back = { { -81, -135 }, { -81, -27 } }, work = { { -6.5, -2.6, 94 } },
  },
  [2] = {
    procedure = "two_fires", set = "missile_strike",
    instruction = "A missile has set two cars ablaze downtown. Put out both fires, then save the woman beside them.",
    start = { 108, -132, 270 }, out = { { -27, -135 }, { -27, 27 } }, park = { 44, 27, 90 },
    back = { { -81, 27 }, { -81, -27 } }, work = { { 9, -1, 45 }, { 13, 4, 45 }, { 8, -4.6, 12 } }, casualty_at = 3,
    fires = { { 13.6, -1.8 }, { 17.6, 3.2 } },
  },
  [3] = {
    procedure = "stretcher_at_hand", set = "car_accident",
    instruction = "Two cars have collided and a woman is hurt. Bring her to hospital.",
    start = { 108, 138, 270 }, out = { { 27, 135 } }, park = { 25, -56, 180 }, back = { { 27, -27 } },
    work = { { 3.6, 0.6, 0 } },
  },
  [4] = {
    procedure = "examine_and_load", set = "dog_attack",
    instruction = "A dog has bitten a man outside the park. See to his wounds and bring him to hospital.",
    start = { -54, 78, 90 }, out = { { 81, 81 } }, park = { 77.5, 52, 180 },
    back = { { 81, 81 }, { -81, 81 }, { -81, -27 } }, work = { { 7.6, -2.6, 12 } },
  },
  [5] = {
    procedure = "one_fire", set = "gas_fire",
    instruction = "Gas bottles are burning in the suburbs. Put out the fire and save the man who was caught in it.",
    start = { 138, -54, 0 }, out = { { 135, 27 }, { -135, 27 }, { -135, 135 } }, park = { -112, 137, 90 },
    back = { { -135, 135 }, { -135, -27 } }, work = { { 7.5, 1, 46 }, { 3, -3.6, 150 } }, fires = { { 1.6, -7.6 } },
  },
  [6] = {
    procedure = "stretcher_at_hand", set = "shooting",
    instruction = "A man was shot outside the shops. The police have made the street safe: bring him to hospital.",
    start = { -108, -138, 90 }, out = { { 135, -135 }, { 135, 27 } }, park = { 104, 29, 270 },
    back = { { -27, 27 }, { -27, -27 } }, work = { { 1.2, -3.8, 90 } },
  },
  [7] = {
    procedure = "examine_and_load", set = "pylon",
    instruction = "A worker got a shock on a pylon and fell. Check him over and bring him to hospital.",
    start = { -24, -108, 0 }, out = { { -27, 81 } }, park = { 99, 78, 90 }, back = { { 27, 81 }, { 27, -27 } },
    work = { { 9, 5, 0 } },
  },
  [8] = {
    procedure = "examine_and_load", set = "tyre_blast",
    instruction = "A truck's tyre burst by the marina and threw its driver down. Bring him to hospital.",
    start = { -138, 108, 180 }, out = { { -135, -81 } }, park = { 98, -83, 90 }, back = { { 27, -81 }, { 27, -27 } },
    work = { { 13, 3.4, -74 } },
  },
  [9] = {
    procedure = "fire_and_cones", set = "helicopter_crash",
    instruction = "A helicopter has come down in the street. Put out the fire, secure the wreck and save the pilot.",
    start = { -132, -54, 0 }, out = { { -135, 81 } }, park = { -8, 83, 90 }, back = { { -81, 81 }, { -81, -27 } },
    work = { { 10, 0.5, 90 }, { 4, -2.8, 150 } }, fires = { { 2.8, -6.6 } },
    cones = { { -3.5, -3.4 }, { 2, -2.6 }, { 7.5, -3.2 } },
  },
}
