-- The one line in which a run tells how a level ended, for tools/difficulty to read:
--   outcome: won health=0.62 time_left=0.31 seconds=84.2 tries=1 refills=1
-- health and time_left are the fractions of the hero's health and of the level's timer left at the end, given where the
-- game has them; seconds is the time played, tries the number of attempts, the last one included, and refills the
-- rewarded health refills taken, given where the game offers them.
local outcome = {}

local FIELDS = { "health", "time_left", "seconds", "tries", "refills" }

local function report(result, facts)
  local parts = { "outcome: " .. result }
  for _, field in ipairs(FIELDS) do
    local value = facts[field]
    if value then parts[#parts + 1] = ("%s=%s"):format(field, math.type(value) == "integer" and value or ("%.3f"):format(value)) end
  end
  print(table.concat(parts, " "))
end

--- Tells that the level was won.
function outcome.won(facts) report("won", facts or {}) end

--- Tells that the level was lost, for players that are meant to lose.
function outcome.lost(facts) report("lost", facts or {}) end

--- Tells that the level was neither won nor lost in the time that the player gave it.
function outcome.unfinished(facts) report("unfinished", facts or {}) end

return outcome
