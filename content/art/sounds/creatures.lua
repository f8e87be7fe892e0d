-- People and animals.
local v = require "art.sounds.voices"

--- An open "ah" that slides from `pitch`.
local function cry(pitch, slide, length)
  local function formant(cutoff, gain)
    return v.throat { pitch = pitch, slide = slide, length = length, cutoff = cutoff, sweep = 0.8, gain = gain }
  end
  return { volume = 0.7, formant(800, 1), formant(1300, 0.6), formant(2700, 0.25) }
end

local function roar(pitch, length)
  return {
    v.throat { pitch = pitch, slide = 0.6, length = length, cutoff = 650, sweep = 0.5, vibrato = 0.2, vibratoRate = 33,
      attack = 0.12, release = 0.3, drive = 6 },
    v.rumble { length = length, decay = length, sweep = 0.4, attack = 0.15, release = 0.3, gain = 0.5 },
  }
end

local function call(fields)
  return { volume = 0.7, v.throat(fields) }
end

return {
  grunt = cry(150, 0.7, 0.12),
  grunt_female = cry(310, 0.75, 0.12),
  shout = cry(190, 1.2, 0.2),
  groan = cry(125, 0.7, 0.7),
  death = cry(210, 0.4, 0.65),
  death_female = cry(480, 0.45, 0.65),
  scream = cry(390, 0.75, 0.8),
  scream_female = cry(820, 0.8, 0.8),
  baby = call { notes = "A4 - - . B4 - . A4 - - -", length = 0.13, slide = 0.85, cutoff = 1700, vibrato = 0.04 },
  cheer = {
    volume = 0.7,
    v.throat { notes = "G3+B3+D#4+F4+A4", length = 1.2, slide = 1.15, attack = 0.25, release = 0.6, gain = 0.2 },
    v.swish { cutoff = 1700, sweep = 1, resonance = 0.8, length = 1.5, release = 0.7, tremolo = 0.6, tremoloRate = 11 },
  },
  dog = call {
    notes = "E4 . . D4", length = 0.1, slide = 0.55, sweep = 0.5, attack = 0.008, release = 0.04, drive = 6,
  },
  cat = call { pitch = 680, slide = 0.75, length = 0.6, cutoff = 2400, sweep = 0.35, attack = 0.12 },
  cow = call { pitch = 125, slide = 0.85, length = 1.1, cutoff = 300, sweep = 2.2, attack = 0.2, release = 0.25 },
  sheep = call { pitch = 300, slide = 0.9, length = 0.7, cutoff = 1500, tremolo = 0.7, tremoloRate = 11 },
  horse = call { pitch = 950, slide = 0.4, length = 0.95, cutoff = 1600, vibrato = 0.13, vibratoRate = 12 },
  elephant = call {
    pitch = 390, slide = 1.35, length = 0.9, cutoff = 1500, vibratoRate = 35, vibrato = 0.05, drive = 8,
  },
  bird = { volume = 0.35, v.tone { notes = "E7 G7 . E7 A7", length = 0.07, slide = 1.3, attack = 0.02 } },
  growl = roar(65, 0.7),
  roar = roar(130, 1.1),
  monster_roar = roar(85, 1.7),
  screech = call {
    pitch = 1100, slide = 0.6, length = 0.6, cutoff = 2800, metal = 0.6, vibrato = 0.1, vibratoRate = 40,
  },
}
