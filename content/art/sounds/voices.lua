-- Building blocks of sound recipes. Each takes a table of `audio.Voice` fields laid over its own.
local voices = {}

--- A builder of voices that start from `defaults`.
function voices.preset(defaults)
  return function(fields)
    local merged = {}
    for key, value in pairs(defaults) do merged[key] = value end
    for key, value in pairs(fields or {}) do merged[key] = value end
    return merged
  end
end
local preset = voices.preset

voices.tone = preset { wave = "Sine" }
voices.soft = preset { wave = "Triangle" }
voices.chip = preset { wave = "Square", cutoff = 4500, gain = 0.5 }
voices.buzz = preset { wave = "Saw", cutoff = 2500 }
voices.noise = preset { wave = "Noise" }
voices.bell = preset { metal = 0.12, metalRatio = 3, decay = 0.18, release = 0.4 }
voices.clang = preset { metal = 0.5, metalRatio = 2.76, decay = 0.09, length = 0.35 }
voices.brass = preset { wave = "Saw", cutoff = 2600, sweep = 0.6, attack = 0.015, release = 0.08, gain = 0.5 }
voices.thump = preset { pitch = 150, slide = 0.3, length = 0.16, decay = 0.07, drive = 1 }
voices.crack = preset { wave = "Noise", cutoff = 4000, sweep = 0.2, length = 0.12, decay = 0.035, attack = 0.001 }
voices.rumble = preset { wave = "Noise", cutoff = 900, sweep = 0.08, length = 1, decay = 0.35, drive = 6, gain = 0.9 }
voices.hiss = preset { wave = "Noise", filter = "High", cutoff = 5000, gain = 0.3 }
voices.swish = preset {
  wave = "Noise", filter = "Band", cutoff = 500, sweep = 5, resonance = 2, length = 0.14, attack = 0.1, release = 0.1,
}
--- A throat: a buzz through one formant, which `cutoff` sets and `sweep` moves.
voices.throat = preset {
  wave = "Saw", filter = "Band", cutoff = 900, resonance = 2.5, attack = 0.03, release = 0.1,
  vibrato = 0.02, vibratoRate = 7, drive = 1,
}
--- A steady voice of a loop two seconds long. Its ends overlap, so it has no seam if its pitch and rates are whole.
voices.drone = preset { length = 2, attack = 0.1, release = 0.1 }

--- The loop that `drone` voices fill.
function voices.loop(volume, drones)
  return { loopLength = 2, volume = volume, voices = drones }
end

--- A loop's voices heard once, fading in and out, for a source that does not loop: a loop played once would stop
--- in the middle of its wave, with a click.
function voices.once(loop) return { volume = loop.volume, voices = loop.voices } end

--- Turns a table of recipes into sounds named after their keys. A recipe's list part holds its voices.
function voices.sounds(recipes)
  local sounds = {}
  for name, recipe in pairs(recipes) do
    sounds[name] = audio.Sound {
      name = name,
      voices = recipe.voices or table.move(recipe, 1, #recipe, 1, {}),
      volume = recipe.volume,
      loopLength = recipe.loopLength,
      echo = recipe.echo,
      echoDelay = recipe.echoDelay,
    }
  end
  return sounds
end

return voices
