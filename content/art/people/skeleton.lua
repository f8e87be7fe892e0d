-- The measures, in metres, that all people share and that their clips are written for.
-- At rest a figure stands on its origin, faces +z and lets its arms hang.
return {
  hips_height = 0.98,
  leg_socket = { 0.1, -0.04, 0 }, -- from the hips, on the right
  thigh = 0.44,
  shin = 0.42,
  ankle_height = 0.08,
  toe = 0.15, -- from the ankle to where the foot rolls off the ground
  heel = 0.06,
  spine = 0.08, -- above the hips
  chest = 0.16, -- above the spine
  shoulder = { 0.22, 0.22, 0 }, -- from the chest, on the right
  neck = 0.3, -- above the chest
  upper_arm = 0.28,
  forearm = 0.26,
}
