-- Buttons, rewards and jingles.
local v = require "art.sounds.voices"

local function chime(notes, step)
  return { volume = 0.7, v.bell { notes = notes, length = step } }
end

local function blip(notes)
  return { volume = 0.6, v.soft { notes = notes, length = 0.055, decay = 0.06, release = 0.06 } }
end

local function fanfare(tune, bass, step)
  return {
    echo = 0.2, echoDelay = step,
    v.brass { notes = tune, length = step },
    v.soft { notes = bass, length = step, release = 0.15, gain = 0.6 },
  }
end

return {
  click = { volume = 0.5, v.soft { pitch = 900, slide = 0.7, length = 0.05, decay = 0.02 }, v.crack { gain = 0.15 } },
  select = blip "E5 A5",
  confirm = blip "D5 F#5 A5",
  next = blip "A5 D6",
  back = blip "A5 D5",
  denied = { volume = 0.6, v.chip { notes = "D3 . C#3 -", length = 0.07, cutoff = 1400 } },
  pop = { volume = 0.6, v.tone { pitch = 350, slide = 3, length = 0.07, decay = 0.05 } },
  whoosh = { volume = 0.5, v.swish { length = 0.22, attack = 0.16, release = 0.18 } },
  tick = { volume = 0.35, v.tone { pitch = 1800, length = 0.03, decay = 0.008 } },
  beep = { volume = 0.5, v.tone { pitch = 880, length = 0.14 } },
  go = { volume = 0.6, v.chip { notes = "A5+E6", length = 0.45, release = 0.15 } },
  alarm = { volume = 0.5, loopLength = 0.96, v.chip { notes = "B5 . B5 . . . . .", length = 0.12 } },
  typing = {
    volume = 0.3, loopLength = 0.96,
    v.crack { notes = "x x . x x x . x . x x .", length = 0.08, decay = 0.007, filter = "Band", cutoff = 2600 },
  },
  counting = { volume = 0.35, loopLength = 0.32, v.bell { notes = "A6 F#6 A6 G6", length = 0.08, decay = 0.03 } },
  coin = chime("A5 F#6", 0.06),
  coins = chime("A5 F#6 D6 A6 E6 B6 F#6 D7", 0.055),
  diamond = chime("C#6 G#6 F7 C#7", 0.05),
  pickup = chime("G5 D6 G6", 0.05),
  checkpoint = chime("F5+C6 . A5+F6", 0.06),
  star_1 = chime("G5 C6", 0.05),
  star_2 = chime("B5 E6", 0.05),
  star_3 = chime("D6 G6", 0.05),
  hint = chime("E6 C#6 F#6", 0.1),
  success = chime("D5 A5 F#5 D6+A6", 0.08),
  purchase = { volume = 0.8, v.crack { gain = 0.5 }, v.bell { notes = ". E6+G#6 B6+E7", length = 0.08 } },
  unlock = { volume = 0.8, v.clang { pitch = 420, decay = 0.03 }, v.bell { notes = ". . D5 G5 B5 E6", length = 0.07 } },
  heal = { volume = 0.6, echo = 0.3, v.tone { notes = "F4 A4 C5 E5 G5", length = 0.08, decay = 0.2, release = 0.3 } },
  power_up = { volume = 0.7, v.chip { pitch = 220, slide = 5, length = 0.5, vibrato = 0.15, vibratoRate = 22 } },
  slide = { volume = 0.5, v.swish { sweep = 2, attack = 0.04 }, v.thump { start = 0.13, pitch = 320, gain = 0.2 } },
  reward = fanfare("A4 D5 E5 F#5+A5 - -", "D3 - - D3 - -", 0.1),
  win = fanfare("D5 A4 D5 F#5 - E5 G5 B5 - A5+F#5+D6 - - - -", "D3 - - - - G3 - A3 - D3 - - - -", 0.12),
  fail = fanfare("A4 - F4 G4 - E4 D4+F4+A3 - - -", "D3 - - A2 - - D2 - - -", 0.17),
  firework = {
    echo = 0.25,
    v.tone { pitch = 900, slide = 2.5, length = 0.5, attack = 0.2, gain = 0.12 },
    v.rumble { start = 0.55, cutoff = 2500, length = 0.6, decay = 0.15 },
    v.hiss { start = 0.7, length = 0.8, decay = 0.3, tremolo = 1, tremoloRate = 23 },
  },
  phone_ring = {
    volume = 0.5, loopLength = 2.4,
    v.bell { notes = "E6 B5 E6 B5 E6 B5 G6 - . . E6 B5 E6 B5 E6 B5 A6 -", length = 0.07, decay = 0.08 },
  },
  phone_voice = {
    volume = 0.4, loopLength = 2.2,
    v.throat { notes = "G3 A3 . G3 C4 B3 . . A3 G3 E3 . A3 B3 G3 E3", length = 0.12, slide = 0.9, sweep = 1.8 },
  },
}
