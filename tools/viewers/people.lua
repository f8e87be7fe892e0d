-- Draws people for a look at them.
--
--   playtest --size 1600x1200 tools/viewers/people.lua FILE.png looks [NAME...]
--       each look from the front, the side and behind
--   playtest --size 1600x1200 tools/viewers/people.lua FILE.png MODULE[@LOOK[@YAW]] CLIP...
--       each clip of the module (such as art.people.clips) as a strip of poses; up to five fit; a yaw of 180 faces you
local file, subject = ...

local quoted = {}
for i, name in ipairs { select(3, ...) } do
  quoted[i] = ("%q"):format(name)
end
spawn(("require 'art.people.gallery'(%q, { %s })"):format(subject, table.concat(quoted, ", ")))
wait(1 / 60)
screenshot(file)
