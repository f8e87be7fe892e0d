-- The sun, the skies and the haze of a scene.
local environment = {}

environment.skies = {
  day = render.Sky {},
  clear = render.Sky { zenith = "#1F74E0", horizon = "#BFE4FF", clouds = 7 },
  cloudy = render.Sky {
    zenith = "#6F9BCB", horizon = "#D5E1EC", clouds = 46,
    sunlight = "#4E4A40", skylight = "#B3BBCB", groundlight = "#918F96",
  },
  rain = render.Sky {
    zenith = "#47566E", horizon = "#9DABBC", cloud = "#738096", clouds = 56,
    sunlight = "#26282B", skylight = "#A0AABE", groundlight = "#777C8A",
  },
  sunset = render.Sky {
    zenith = "#4C5CB8", horizon = "#FFC795", cloud = "#FFE3D6",
    sunlight = "#94642E", skylight = "#A399BF", groundlight = "#94797C",
  },
  night = render.Sky {
    zenith = "#080F2E", horizon = "#2F4278", cloud = "#45588F", clouds = 8, stars = 320,
    sunlight = "#29334D", skylight = "#68769F", groundlight = "#4A5075",
  },
}

--- The skies of the sky shop's environments, the free one first.
environment.SHOP_SKIES = { "day", "night" }

--- The sky that each sky button of the settings chooses, by the code that it stores. The free one ("fre") chooses
--- none, and leaves each game its own.
environment.BUTTON_SKIES = {
  { code = "cla", sky = "day" }, { code = "day", sky = "clear" }, { code = "clu", sky = "cloudy" },
  { code = "rai", sky = "rain" }, { code = "nig", sky = "night" },
}

--- The code of the sky button whose sky each environment of the sky shop shows, the free one first.
function environment.shop_sky_codes()
  local codes = {}
  for place, name in ipairs(environment.SHOP_SKIES) do
    for _, choice in ipairs(environment.BUTTON_SKIES) do
      if choice.sky == name then codes[place] = choice.code end
    end
  end
  return codes
end

-- The sky that the player chose in the sky shop or by a sky button, put over the scene's own.
local function chosen_sky()
  local skies, codes, coded = {}, {}, {}
  for place, name in ipairs(environment.SHOP_SKIES) do skies[place] = environment.skies[name] end
  for place, choice in ipairs(environment.BUTTON_SKIES) do
    codes[place], coded[place] = choice.code, environment.skies[choice.sky]
  end
  return ChosenSky { Skies = skies, Codes = codes, Coded = coded }
end

-- A sun. Options: name, rotation (pitch and heading of its rays), color, intensity.
function environment.sun(options)
  options = options or {}
  return object {
    name = options.name or "Sun",
    rotation = options.rotation or { 50, -35, 0 },
    render.Light { kind = "Sun", color = options.color, intensity = options.intensity },
  }
end

-- Sky, haze and sun for a scene under the open sky.
-- Options: name, sky (a name in `skies`), haze = { start, end }, shadow_distance, sun (the options of `sun`), and
-- chosen_sky, true where the player's choice of a sky holds over that sky.
function environment.outdoors(options)
  options = options or {}
  local haze = options.haze or {}
  local sky_name = options.sky or "day"
  return object {
    name = options.name or "Environment",
    render.Environment {
      sky = assert(environment.skies[sky_name], "there is no sky named " .. sky_name),
      hazeStart = haze[1],
      hazeEnd = haze[2],
      shadowDistance = options.shadow_distance,
    },
    options.chosen_sky and chosen_sky(),
    environment.sun(options.sun),
  }
end

-- The same for a small stage seen from nearby, with sharp shadows.
function environment.stage(options)
  local staged = { shadow_distance = 26 }
  for key, value in pairs(options or {}) do staged[key] = value end
  return environment.outdoors(staged)
end

return environment
