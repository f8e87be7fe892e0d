-- The fight game's named sounds and the sounds of its screens.

local music = require "art.music"
local sounds = require "art.sounds"

local NAMED = {
  FootStep = { sounds.footstep_1, sounds.footstep_2 }, Jump = { sounds.jump }, Swing = { sounds.swing },
  Punch = { sounds.punch, sounds.hit_1, sounds.hit_2 }, Kick = { sounds.kick, sounds.hit_3 },
  Heavy = { sounds.heavy_hit },
  Slash = { sounds.slash }, Web = { sounds.web }, Smash = { sounds.smash }, DefendHit = { sounds.block },
  Drop = { sounds.body_fall }, EnemyGroundPunchHit = { sounds.hit_2 }, Grunt = { sounds.grunt },
  EnemyDeath = { sounds.death }, EnemyDeathFemale = { sounds.death_female },
  PickUp = { sounds.pickup }, Heal = { sounds.heal }, Go = { sounds.go },
  ButtonStart = { sounds.confirm }, ButtonSelect = { sounds.tick },
}

local function source(name, loop) return object { name = name, audio.Source { playOnEnable = false, loop = loop } } end

local sound = {}

--- The components that play the named sounds and the track "Music".
function sound.player()
  local list = { { name = "Music", clip = { music.fight } } }
  for name, clips in pairs(NAMED) do list[#list + 1] = { name = name, clip = clips } end
  return { audio.Source { playOnEnable = false }, AudioPlayer { AudioList = list } }
end

--- The scene's object with that player and the screens' sounds.
function sound.object()
  local ambience, buttons, jingles = source("Ambience", true), source "Buttons", source "Jingles"
  return object { name = "FightSound",
    sound.player(),
    SoundManagerVq {
      BgSource = ambience, BtnSorce = buttons, WinFailSource = jingles, StP = sounds.wind, MM = sounds.wind,
      PlayS = sounds.go, Ok = sounds.confirm, Next = sounds.next, Normal = sounds.tick, Select = sounds.select,
      Close = sounds.back, PickCoins = sounds.coins, WinSounds = sounds.win, FailSound = sounds.fail,
    },
    ambience, buttons, jingles,
  }
end

return sound
