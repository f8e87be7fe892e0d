-- However an advert fails, no offer of the menus pays, no cover stays up and the screen can be left.
local menus = require "lib.menus"

local FAILURES = {
  offline = function() set_device { reachability = "None" } end,
  no_advert = function() set_outcome("RewardedLoad", "Failure") end,
  closed_early = function() end,
}

-- The scene, the mode, the taps that start the offer, and what to close `first` on the way out.
local OFFERS = {
  { "MainMenu", 0, { "Later", "FreeCoins" } },
  { "MainMenu", 0, { "TryNow" }, first = "Later" },
  { "Mode", 0, { "Double" } },
  { "Mode", 0, { "fight", "Unlock" }, first = "Close" },
  { "Player", 3, { "Next", "Try" } },
  { "Player", 3, { "Next", "Double" }, hero = true },
  { "Player", 6, { "Double" } },
  { "Level", 2, { "Double" } },
  { "Level", 3, { "SkipLevel" } },
}

local function stored()
  return table.concat({ setting "TotalCoins", setting "Mn_1", setting "CurrentVehicle", setting "HowToSelect", setting "LevelLock" }, " ")
end

set_setting("pp_Done", 1)
for failure, arrange in pairs(FAILURES) do
  for _, offer in ipairs(OFFERS) do
    local name, mode, taps = table.unpack(offer)
    local case = ("%s, %s, %s"):format(failure, name, taps[#taps])
    -- In this time zone the second network, which grants at once, never has a turn.
    set_device { reachability = "Local", consentRequired = false, timeZoneName = "PKT" }
    set_outcome("RewardedLoad", "Success")
    arrange()
    launch()
    menus.wait_for_scene "MainMenu"
    set_setting("Current_Mode", mode)
    set_setting("HowToSelect", offer.hero and 1 or 0)
    if name ~= "MainMenu" then load_scene(name) end
    wait(1.1)

    local before = stored()
    for _, control in ipairs(taps) do menus.tap(control, 5) end
    wait(5)
    assert(has_text "YOUR REWARD IS ON ITS WAY", case .. ": no cover")
    wait(1.5)
    assert(advert_showing() == (failure == "closed_early"), case)
    if advert_showing() then tap "AdvertClose" end
    wait(3)
    assert(scene() == name and stored() == before, case .. ": something was granted")
    assert(not has_text "YOUR REWARD IS ON ITS WAY", case .. ": the cover stayed")

    if offer.first then tap(offer.first) end
    tap(name == "MainMenu" and "Play" or "Back")
    step(2)
    assert(scene() ~= name, case .. ": no way out")
  end
end
