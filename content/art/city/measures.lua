-- The city's grid, in metres.
local measures = {
  ROAD = 14,     -- from kerb to kerb
  BLOCK = 40,    -- a block with its pavement
  PAVEMENT = 4,
  KERB = 0.12,   -- height of pavements and blocks above the road
  LANE = 3.2,    -- from the centre line to the middle of a lane
  DEPTH = 4,     -- how far the ground's colliders reach down
}
measures.PITCH = measures.BLOCK + measures.ROAD
measures.PLOT = measures.BLOCK - 2 * measures.PAVEMENT

return measures
