-- The network's state on the main menu: a sign by the balance, and a note while the device is offline.
local kit = require "ui.kit"

local network = {}

function network.state(options)
  local sign = kit.image {
    name = "NetworkSign", picture = kit.icon_picture "wifi", at = "top_right", offset = options.offset, size = 40,
  }
  local note = kit.panel {
    name = "OfflineNote", shown = false, color = "glass", blocks = false, at = "top", offset = { 0, -72 },
    size = { 700, 48 }, enter = "top",
    kit.text { text = "OFFLINE: ADVERTS AND THEIR REWARDS WAIT FOR A CONNECTION", font = 22, color = "text" },
  }
  return kit.group { name = "Network", Net_Check { Pannal = note, Net = sign }, sign, note }
end

return network
