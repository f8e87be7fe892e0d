-- The scene holds twenty levels and two worlds, and plays one of each. These holders build only what is shown.
local lists = require "art.lists"

local deferred = {}

--- A hidden object whose children `require(module)[builder](argument)` gives. `spec` is the object's own description.
function deferred.part(module, builder, argument, spec)
  return object(lists.carry(spec, {}, {
    shown = false, content.Deferred { module = module, builder = builder, argument = argument }, table.unpack(spec),
  }))
end

--- An object that shows the one of `parts` whose entry in `numbers` is stored under `setting`; `more` are further
--- components of it.
function deferred.choice(name, setting, numbers, parts, more)
  return object { name = name, ChosenLook { setting = setting, numbers = numbers }, more or {}, parts }
end

return deferred
