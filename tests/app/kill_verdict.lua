-- kill_verdict.lua JOURNAL [BASE]: the save must be the store as it stood at one moment of the journal's last second,
-- on top of what BASE lists (KEY=VALUE lines) if given, and that moment must not lie inside a step in which the player
-- paid. It must hold no key that neither lists. Either file may be missing, as after a kill early in the start-up.
local STEPS_PER_SECOND = 60

local function lines(file)
  local opened = file and io.open(file)
  if not opened then return function() end end
  return opened:lines()
end

local base = {}
for line in lines(arg[2]) do
  local name, value = line:match "^(.-)=(.*)$"
  base[name] = value
end

local changes, keys, paying_steps, steps = {}, {}, {}, 0
for name in pairs(base) do keys[name] = true end
local balance = tonumber(base.TotalCoins) or 0
for line in lines(arg[1]) do
  local name, value = line:match "^(.-)=(.*)$"
  if name then
    table.insert(changes, { step = steps, name = name, value = value })
    keys[name] = true
    if name == "TotalCoins" then
      paying_steps[steps] = paying_steps[steps] or tonumber(value) < balance
      balance = tonumber(value)
    end
  else
    steps = steps + 1
  end
end

local function is_saved(name, value)
  if not has_setting(name) or not value then return not has_setting(name) and not value end
  local saved = setting(name)
  if type(saved) == "string" then return saved == value end
  if math.type(saved) == "integer" and not value:find "[.e]" then return saved == tonumber(value) end
  return tonumber(value) and string.pack("f", saved) == string.pack("f", tonumber(value))
end

local function matches(state)
  for name in pairs(keys) do
    if not is_saved(name, state[name]) then return false end
  end
  return true
end

for _, name in ipairs(setting_keys()) do
  if not keys[name] then error(("the save holds %s, which the game never wrote"):format(name)) end
end

local state = {}
for name, value in pairs(base) do state[name] = value end
for index = 0, #changes do
  local change = changes[index]
  if change then state[change.name] = change.value end
  local first_lost = changes[index + 1]
  local recent = not first_lost or first_lost.step >= steps - STEPS_PER_SECOND
  local splits = change and first_lost and first_lost.step == change.step and paying_steps[change.step]
  if recent and not splits and matches(state) then
    local paid = false
    for _, paying in pairs(paying_steps) do paid = paid or paying end
    print(("killed in step %d%s: %d changes lost"):format(steps, paid and ", after paying" or "", #changes - index))
    return
  end
end
error "the save is older than a second, or holds half a purchase"
