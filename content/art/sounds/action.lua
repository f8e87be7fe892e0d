-- Blows, weapons, powers and bodies.
local v = require "art.sounds.voices"

local function blow(pitch, snap)
  return { v.thump { pitch = pitch }, v.crack { cutoff = snap, gain = 1.2, drive = 2 } }
end

local function shot(pitch, snap, tail)
  return {
    v.crack { cutoff = snap, length = tail, decay = tail / 5, drive = 4 },
    v.thump { pitch = pitch, length = tail / 2, decay = tail / 6 },
  }
end

local function step(pitch, scuff)
  return { volume = 0.25, v.thump { pitch = pitch, decay = 0.02 }, v.crack { cutoff = scuff, decay = 0.02 } }
end

--- Servos wind from `pitch` by `slide`, plates snap into place, and the new form lands.
local function transformation(pitch, slide, plates)
  return {
    echo = 0.2, echoDelay = 0.09,
    v.buzz { pitch = pitch, slide = slide, length = 0.8, tremolo = 0.7, tremoloRate = 17, sweep = 1.6, gain = 0.5 },
    v.clang { notes = plates, length = 0.1, decay = 0.035, release = 0.1, gain = 0.6 },
    v.hiss { start = 0.75, length = 0.4, decay = 0.15 },
    v.thump { start = 0.8, length = 0.3, decay = 0.12 },
  }
end

local rolling = v.loop(0.35, { v.drone { wave = "Noise", cutoff = 260, resonance = 2, tremolo = 0.5, tremoloRate = 9 } })

return {
  footstep_1 = step(110, 1500),
  footstep_2 = step(95, 1900),
  footstep_metal = { volume = 0.4, v.thump { pitch = 100 }, v.clang { pitch = 190, decay = 0.04, gain = 0.4 } },
  stomp = { volume = 0.8, v.thump { pitch = 90, length = 0.35, decay = 0.14 }, v.rumble { cutoff = 300, decay = 0.1 } },
  jump = { volume = 0.45, v.swish { attack = 0.03 }, v.soft { pitch = 180, slide = 2, length = 0.14, gain = 0.2 } },
  land = { volume = 0.55, v.thump { pitch = 110 }, v.crack { cutoff = 1100 } },
  body_fall = { volume = 0.8, v.thump { notes = "A2 F2", length = 0.12 }, v.crack { cutoff = 900, decay = 0.08 } },
  swing = { volume = 0.45, v.swish { length = 0.1, attack = 0.07, release = 0.07 } },
  hit_1 = blow(190, 3500),
  hit_2 = blow(160, 2600),
  hit_3 = blow(220, 5000),
  punch = blow(175, 3000),
  kick = blow(130, 2000),
  heavy_hit = { v.thump { pitch = 120, length = 0.3, decay = 0.13 }, v.rumble { cutoff = 2500, decay = 0.1 } },
  metal_hit = { v.clang { pitch = 380 }, v.crack {} },
  block = { volume = 0.7, v.clang { pitch = 620, decay = 0.04 }, v.thump { pitch = 240, decay = 0.03 } },
  slash = { volume = 0.7, v.swish { cutoff = 2000, attack = 0.03 }, v.clang { pitch = 2100, gain = 0.15 } },
  smash = { v.crack { notes = "x x . x", length = 0.05, release = 0.1, drive = 3 }, v.thump {} },
  glass = { volume = 0.7, v.clang { notes = "A6 E7 C7 G7 D7", length = 0.04, release = 0.3 }, v.hiss { decay = 0.08 } },
  splash = { v.swish { cutoff = 2800, sweep = 0.25, resonance = 0.8, length = 0.7, attack = 0.02, decay = 0.25 } },

  pistol = shot(260, 6000, 0.22),
  rifle = shot(200, 4500, 0.14),
  shotgun = shot(140, 3500, 0.5),
  cannon = { v.thump { pitch = 130, length = 0.5, decay = 0.18 }, v.rumble { cutoff = 2200, decay = 0.22 } },
  machine_gun = {
    volume = 0.8, loopLength = 0.36,
    v.crack { length = 0.09, repeats = 4, drive = 4 }, v.thump { pitch = 210, length = 0.09, repeats = 4 },
  },
  reload = { volume = 0.5, v.clang { notes = "E5 . A4", length = 0.08, decay = 0.015, metal = 1.2 } },
  laser = { volume = 0.6, v.buzz { pitch = 1900, slide = 0.12, length = 0.22, decay = 0.12, cutoff = 5000 } },
  laser_beam = v.loop(0.5, {
    v.drone { wave = "Saw", pitch = 220, cutoff = 1800, resonance = 3, vibrato = 0.03, vibratoRate = 30 },
    v.drone { pitch = 1324, gain = 0.3, tremolo = 0.6, tremoloRate = 12 },
  }),
  missile = { volume = 0.8, v.swish { length = 0.8, attack = 0.04, decay = 0.45, drive = 4 }, v.thump { gain = 0.6 } },
  explosion = { volume = 1.3, v.rumble { cutoff = 2000, length = 1.3 }, v.thump { length = 0.5, decay = 0.2 } },
  big_explosion = {
    volume = 1.5, echo = 0.3, echoDelay = 0.17,
    v.rumble { cutoff = 1600, length = 2, decay = 0.6 }, v.thump { pitch = 90, length = 0.9, decay = 0.35 },
  },
  shock_wave = { volume = 1.2, v.thump { pitch = 220, slide = 0.14, length = 0.8, decay = 0.3 }, v.rumble {} },
  fireball = { v.swish { cutoff = 1500, sweep = 0.2, length = 0.6, attack = 0.08, decay = 0.35, drive = 6 } },
  fire = v.loop(0.5, {
    v.drone { wave = "Noise", cutoff = 550, drive = 3, tremolo = 0.4, tremoloRate = 7 },
    v.crack { notes = "x . . x x . . . x . x . . . . x . . x .", length = 0.1, decay = 0.004, gain = 0.6 },
  }),
  electric = {
    volume = 0.7, v.buzz { pitch = 85, metal = 2, length = 0.5, cutoff = 6000, tremolo = 0.9, tremoloRate = 27 },
  },
  freeze = {
    volume = 0.7, v.bell { notes = "B6 F#7 D7 A6 E7 C#7", length = 0.05 }, v.hiss { length = 0.6, decay = 0.3 },
  },
  charge = { volume = 0.6, v.buzz { pitch = 90, slide = 6, sweep = 3, cutoff = 900, length = 0.9, attack = 0.6 } },
  transform_1 = transformation(110, 3, "A3 D4 . F4 C4 . G4 A4"),
  transform_2 = transformation(330, 0.3, "A4 . E4 G4 D4 . B3 G3"),
  transform_3 = transformation(70, 2, "D3 . A3 F3 . C4 G3 D4"),

  web = { volume = 0.6, v.swish { cutoff = 5000, sweep = 0.3, resonance = 4, attack = 0.01, decay = 0.1 } },
  rope_throw = { volume = 0.6, v.swish { cutoff = 900, length = 0.3, attack = 0.03, tremolo = 0.6, tremoloRate = 32 } },
  rope_catch = {
    volume = 0.6, v.crack {}, v.soft { pitch = 170, length = 0.3, decay = 0.1, vibrato = 0.1, vibratoRate = 28 },
  },
  wind = v.loop(0.4, {
    v.drone { wave = "Noise", filter = "Band", cutoff = 420, resonance = 2, tremolo = 0.5, tremoloRate = 0.5 },
    v.drone { wave = "Noise", filter = "Band", cutoff = 900, resonance = 4, tremolo = 0.7, tremoloRate = 1 },
  }),
  rain = v.loop(0.35, {
    v.drone { wave = "Noise", filter = "High", cutoff = 3200, tremolo = 0.2, tremoloRate = 3 },
    v.drone { wave = "Noise", filter = "Band", cutoff = 700, resonance = 1.5, gain = 0.5, tremolo = 0.3, tremoloRate = 1 },
  }),
  rolling = rolling,
  rolling_once = v.once(rolling),
  heartbeat = { volume = 0.7, loopLength = 0.85, v.thump { notes = "G2 . E2", length = 0.11, slide = 0.6 } },
  spray = { volume = 0.4, v.hiss { length = 0.6, attack = 0.04, release = 0.15 } },
  silence = { loopLength = 1 },
}
