-- The open world during a police chase: the hero runs up and down an avenue with the officers after him.
local player = require "lib.open_world_player"

player.start(3)
local police = component "KRV_Ai_Police"
while not police._Already_Police do player.hunt() end
while police._PC_R_Move do player.pass() end

begin_measuring()
for _, heading in ipairs { 0, 180, 0, 180 } do
  player.steer(heading)
  for _ = 1, 45 do player.pass() end
end
end_measuring "OpenWorld"
