-- Engines, sirens and bodywork. Engines are made at idle; their sources raise the pitch.
local v = require "art.sounds.voices"

local function engine(pitch, cutoff, roughness)
  return v.loop(0.5, {
    v.drone { wave = "Saw", pitch = pitch, cutoff = cutoff, resonance = 1.5, drive = 2 },
    v.drone { wave = "Square", pitch = pitch / 2, cutoff = cutoff / 2, gain = 0.5 },
    v.drone { wave = "Noise", cutoff = cutoff * 2, gain = roughness, tremolo = 0.9, tremoloRate = pitch / 4 },
  })
end

local skid = v.loop(0.45, {
  v.drone { wave = "Noise", filter = "Band", cutoff = 1300, resonance = 14, gain = 4 },
  v.drone { wave = "Triangle", pitch = 980, vibrato = 0.03, vibratoRate = 19, gain = 0.25 },
})

return {
  engine = engine(60, 480, 0.7),
  engine_sport = engine(84, 900, 0.5),
  engine_heavy = engine(40, 300, 2),
  engine_bike = engine(104, 1300, 1),
  engine_start = {
    volume = 0.6,
    v.buzz { pitch = 48, length = 0.5, cutoff = 700, tremolo = 0.9, tremoloRate = 10 },
    v.buzz { start = 0.45, pitch = 130, slide = 0.46, length = 0.6, cutoff = 800, drive = 2, release = 0.2 },
  },
  rotor = v.loop(0.6, {
    v.drone { wave = "Noise", cutoff = 450, drive = 4, tremolo = 1, tremoloRate = 13 },
    v.drone { wave = "Saw", pitch = 52, cutoff = 250, gain = 0.4 },
    v.drone { pitch = 1900, gain = 0.015 },
  }),
  jet = v.loop(0.5, {
    v.drone { wave = "Noise", cutoff = 800, drive = 2 },
    v.drone { wave = "Noise", filter = "Band", cutoff = 2600, resonance = 12 },
  }),
  plane = v.loop(0.5, {
    v.drone { wave = "Saw", pitch = 88, cutoff = 700 },
    v.drone { wave = "Saw", pitch = 90, cutoff = 700 },
    v.drone { wave = "Noise", cutoff = 900 },
  }),
  siren = v.loop(0.5, { v.drone { wave = "Triangle", pitch = 900, vibrato = 0.3, vibratoRate = 0.5, drive = 1 } }),
  siren_police = v.loop(0.5, {
    v.drone { wave = "Triangle", pitch = 1000, vibrato = 0.3, vibratoRate = 3, drive = 2 },
  }),
  skid = skid,
  skid_once = v.once(skid),
  gravel = v.loop(0.35, { v.drone { wave = "Noise", filter = "Band", cutoff = 700, tremolo = 0.6, tremoloRate = 21 } }),
  brake = {
    volume = 0.5,
    v.soft {
      pitch = 1250, slide = 0.75, length = 0.5, vibrato = 0.025, vibratoRate = 31, attack = 0.04, release = 0.1,
    },
    v.hiss { length = 0.5, cutoff = 2000, release = 0.1 },
  },
  horn = { volume = 0.7, v.buzz { notes = "G#4+C5", length = 0.4, cutoff = 1900, drive = 2, release = 0.04 } },
  nitro = { volume = 0.8, v.swish { sweep = 7, length = 1.1, attack = 0.06, release = 0.4, drive = 5 }, v.thump {} },
  crash = {
    volume = 1.1,
    v.rumble { cutoff = 4000, length = 0.6, decay = 0.15 },
    v.clang { notes = "F3 B3 D3", length = 0.06, release = 0.3, metal = 1.1, gain = 0.5 },
    v.thump {},
  },
  door_open = { volume = 0.5, v.clang { notes = "D5 G4", length = 0.06, decay = 0.015 }, v.swish { gain = 0.4 } },
  door_close = {
    volume = 0.7, v.thump { pitch = 140, decay = 0.04 }, v.clang { pitch = 310, decay = 0.02, gain = 0.5 },
  },
}
