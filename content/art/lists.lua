-- Small helpers for the tables that describe art.
local lists = {}

--- The set of the given keys.
function lists.keys(...)
  local set = {}
  for _, key in ipairs { ... } do set[key] = true end
  return set
end

--- Copies the named entries of `spec` into `fields`, except for the set `skipped`, and returns `fields`.
function lists.carry(spec, skipped, fields)
  for key, value in pairs(spec) do
    if type(key) == "string" and not skipped[key] then fields[key] = value end
  end
  return fields
end

--- A new table with the named entries of `changes` laid over those of `defaults`.
function lists.with(defaults, changes) return lists.carry(changes or {}, {}, lists.carry(defaults, {}, {})) end

--- Appends what `list` holds to `into`, opening plain lists and skipping `false`.
function lists.flatten(list, into)
  for _, item in ipairs(list) do
    if item and getmetatable(item) == nil then
      lists.flatten(item, into)
    elseif item then
      into[#into + 1] = item
    end
  end
  return into
end

--- Remembers what `make` returns for each combination of plain arguments, so that equal models share one mesh.
function lists.memoised(make)
  local made = {}
  return function(...)
    local key = table.concat({ ... }, " ")
    made[key] = made[key] or make(...)
    return made[key]
  end
end

return lists
