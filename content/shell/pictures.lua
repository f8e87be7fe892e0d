-- The menus' pictures: one for each mode, by its id, and the heroes' portraits.
local clips = require "art.people.clips"
local lists = require "art.lists"
local people = require "art.people"

local pictures = lists.with(require "art.dioramas")

--- Head and shoulders of a look of art.people.
pictures.portrait = lists.memoised(function(look)
  return render.Picture {
    model = template { name = "Portrait", people.figure(look) }, pose = clips.idle,
    size = { 160, 160 }, yaw = 195, pitch = 4, zoom = 2.8, focus = { 0.5, 0.84, 0.5 },
  }
end)

return pictures
