-- One loop for the menu and for each game: sixteen bars of drums, bass, chords and a tune, in eighth notes.
local v = require "art.sounds.voices"

local BARS = 16

local kick = v.preset { pitch = 140, slide = 0.3, decay = 0.07, drive = 1, gain = 0.9 }
local snare = v.preset { wave = "Noise", filter = "Band", cutoff = 2200, decay = 0.055, gain = 0.9 }
local hat = v.preset { wave = "Noise", filter = "High", cutoff = 7500, decay = 0.018, gain = 0.2 }
local bass = v.preset { wave = "Saw", cutoff = 700, sweep = 0.4, resonance = 1.4, decay = 0.4, gain = 0.5 }
local pad = v.preset { wave = "Saw", cutoff = 1100, attack = 0.06, decay = 1.6, release = 0.2, gain = 0.11 }

local leads = {
  brass = v.preset {
    wave = "Saw", cutoff = 2800, sweep = 0.6, attack = 0.015, release = 0.07, vibrato = 0.005, gain = 0.3,
  },
  chip = v.preset { wave = "Square", cutoff = 3000, decay = 0.35, release = 0.05, gain = 0.2 },
  bell = v.preset { metal = 0.1, metalRatio = 4, decay = 0.3, release = 0.5, gain = 0.42 },
  guitar = v.preset { wave = "Saw", cutoff = 1700, resonance = 2, drive = 4, decay = 0.7, vibrato = 0.008, gain = 0.2 },
}

-- One bar each. In a bass line, R is the chord's root and O the same an octave up.
local grooves = {
  pop = { kick = "x . . x x . . .", snare = ". . x . . . x .", hat = "x x x x x x x x", bass = "R - . R R - O ." },
  dance = { kick = "x . x . x . x .", snare = ". . x . . . x .", hat = ". x . x . x . x", bass = "R O R O R O R O" },
  rock = { kick = "x x . . x x . x", snare = ". . x . . . x .", hat = "x x x x x x x x", bass = "R R R R R R O R" },
  funk = { kick = "x . . x . x . .", snare = ". . x . . . x .", hat = "x . x x x . x x", bass = "R - . O . R . O" },
  calm = { kick = "x . . . . . . .", snare = ". . . . . . . .", hat = ". . x . . . x .", bass = "R - - - - - O -" },
}

local triads = {
  C = "G3+C4+E4", D = "A3+D4+F#4", E = "G#3+B3+E4", F = "A3+C4+F4", G = "G3+B3+D4", A = "A3+C#4+E4", Bb = "Bb3+D4+F4",
  Am = "A3+C4+E4", Bm = "B3+D4+F#4", Dm = "A3+D4+F4", Em = "G3+B3+E4", Gm = "G3+Bb3+D4",
}

local function bass_line(chords, bar)
  return (chords:gsub("%S+", function(chord)
    local root = chord:gsub("m$", "")
    return (bar:gsub("[RO]", { R = root .. "2", O = root .. "3" }))
  end))
end

local function held_chords(chords)
  return (chords:gsub("%S+", function(chord) return triads[chord] .. " - - - - - - -" end))
end

--- `chords` names four bars. The tune opens with `call`, and ends once with `answer` and once with `close`;
--- the second half passes it to the other of the two `leads`.
local function song(s)
  local eighth, groove = 30 / s.tempo, grooves[s.groove]
  local tune = table.concat({ s.call, s.answer, s.call, s.close }, " ")
  return {
    volume = 0.55, loopLength = BARS * 8 * eighth, echo = 0.16, echoDelay = 1.5 * eighth,
    kick { notes = groove.kick, length = eighth, repeats = BARS },
    snare { notes = groove.snare, length = eighth, repeats = BARS },
    hat { notes = groove.hat, length = eighth, repeats = BARS },
    bass { notes = bass_line(s.chords, groove.bass), length = eighth, repeats = BARS // 4 },
    pad { notes = held_chords(s.chords), length = eighth, repeats = BARS // 4 },
    leads[s.leads[1]] { notes = tune, length = eighth },
    leads[s.leads[2]] { notes = tune, length = eighth, start = BARS * 4 * eighth },
  }
end

return v.sounds {
  menu = song {
    tempo = 112, groove = "pop", chords = "D Bm G A", leads = { "bell", "brass" },
    call = "A4 - D5 E5 F#5 - - A5 | F#5 - D5 . B4 - D5 .",
    answer = "G5 - F#5 D5 B4 - D5 G5 | E5 - - - . . C#5 B4",
    close = "B4 D5 G5 - B5 - A5 G5 | A5 - E5 - C#5 - . .",
  },
  city = song {
    tempo = 132, groove = "dance", chords = "Em C G D", leads = { "brass", "chip" },
    call = "E5 - B4 E5 . G5 F#5 E5 | G5 - - E5 . C5 E5 G5",
    answer = "B5 - G5 D5 . G5 A5 B5 | A5 - - F#5 - - D5 .",
    close = "D5 G5 B5 - D6 - B5 G5 | F#5 - A5 - F#5 D5 B4 .",
  },
  rescue = song {
    tempo = 126, groove = "pop", chords = "Dm Bb Gm A", leads = { "chip", "brass" },
    call = "D5 . D5 A5 - F5 E5 D5 | F5 . F5 Bb5 - F5 D5 .",
    answer = "G5 - D5 G5 Bb5 - A5 G5 | E5 - - C#5 - - A4 .",
    close = "Bb4 D5 G5 - F5 - D5 Bb4 | C#5 - E5 - A5 - - .",
  },
  stunt = song {
    tempo = 152, groove = "rock", chords = "A G D E", leads = { "guitar", "chip" },
    call = "A4 - . A4 C#5 E5 - C#5 | D5 - B4 G4 - B4 D5 .",
    answer = "F#5 - D5 A4 - D5 F#5 A5 | G#5 - - E5 - - B4 .",
    close = "A5 F#5 D5 F#5 A5 - B5 A5 | B5 - G#5 - E5 - - .",
  },
  open_world = song {
    tempo = 100, groove = "funk", chords = "Am Dm F Em", leads = { "bell", "chip" },
    call = ". E5 . A5 G5 E5 - C5 | D5 - - F5 . A4 C5 D5",
    answer = ". C5 . F5 A5 - G5 F5 | E5 - B4 - - . . .",
    close = "A5 - C6 A5 . F5 E5 C5 | B4 - G4 B4 E5 - - .",
  },
  fight = song {
    tempo = 144, groove = "rock", chords = "Em Em F D", leads = { "guitar", "brass" },
    call = "E4 E4 . B4 . A4 G4 E4 | . E4 G4 A4 Bb4 B4 - .",
    answer = "C5 - A4 F4 . A4 C5 F5 | D5 - - A4 F#4 - D4 .",
    close = "F5 - E5 C5 A4 - C5 . | D5 D5 . A4 D5 - F#5 -",
  },
  puzzle = song {
    tempo = 88, groove = "calm", chords = "F Am Bb C", leads = { "bell", "bell" },
    call = "A5 . F5 C5 . F5 G5 . | E5 . C5 A4 . C5 E5 .",
    answer = "D5 F5 Bb5 . A5 . F5 . | G5 - - E5 - - . .",
    close = "F5 . D6 . Bb5 F5 D5 . | E5 G5 C6 - - - . .",
  },
  radio_1 = song {
    tempo = 120, groove = "dance", chords = "G Em Am D", leads = { "chip", "bell" },
    call = "B4 D5 . G5 . D5 B5 - | G5 . E5 B4 . E5 G5 .",
    answer = "A5 - E5 C5 . E5 A5 C6 | A5 - F#5 - D5 - . .",
    close = "C5 E5 A5 - G5 E5 C5 . | D5 . F#5 . A5 - - .",
  },
  radio_2 = song {
    tempo = 94, groove = "funk", chords = "Gm C Gm Dm", leads = { "guitar", "brass" },
    call = "G4 . Bb4 D5 - . F5 D5 | E5 - . C5 . G4 Bb4 C5",
    answer = "D5 . G5 . F5 D5 Bb4 . | A4 - - F4 - . . .",
    close = "Bb4 D5 G5 - . Bb5 G5 F5 | D5 - A4 - D5 - . .",
  },
}
