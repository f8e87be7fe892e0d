-- The advert service checks the network every second, and tells the log only when the answer changes.
local function told(answer)
  local count = 0
  for _, line in ipairs(log()) do
    if line == "Internet == " .. answer then count = count + 1 end
  end
  return count
end

launch()
wait(10)
assert(told "Yes" == 1, ("told Yes %d times in ten seconds"):format(told "Yes"))
set_device { reachability = "None" }
wait(5)
set_device { reachability = "Local" }
wait(5)
assert(told "No" == 1 and told "Yes" == 2, "each change is told once")
