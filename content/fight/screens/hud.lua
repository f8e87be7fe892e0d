-- What is on the screen during a fight: the controls, the health bar, the counters and the gift box.

local clip = require "art.animation.clip"
local common = require "fight.screens.common"
local heroes = require "fight.fighters.heroes"
local kit = require "ui.kit"
local pictures = require "ui.pictures"
local sounds = require "art.sounds"

local hud = {}

local DAMAGE_NUMBERS = 8
local GIFT_SECONDS = 30
local POWER_PLACES = { { -520, 72 }, { -620, 72 }, { -720, 72 }, { -820, 72 } }

local function cool_down(button, sender)
  return kit.image { name = "CoolDown", shown = false, color = "cover", radius = 999,
    BtnInteractibleFalse { btn = ref(button), btn2 = sender },
    kit.ring { size = 76, width = 6 },
    kit.hud_text { name = "Seconds", font = 32 },
  }
end

local function action(options, name)
  local sender = UIButtonVq { actionDown = name, actionUp = name == "Defend" and name or nil }
  options.name, options[1], options[2] = name, sender, name == "Dodge" and cool_down(name, sender)
  return kit.action(options)
end

local function stick()
  local pad = kit.stick { feeds = false }
  table.insert(pad, UIJoystick { handle = ref "Knob", parentRect = pad, Parent = pad, radius = 60 })
  return pad
end

local function power_buttons(hero)
  local buttons = {}
  for index, power in ipairs(hero.powers) do
    local function bind(operation) return operation and call(ref(hero.type .. "Model"), operation) end
    buttons[index] = power.button and kit.action {
      name = power.button, icon = power.icon, color = "power", key = "Digit" .. index, size = 84,
      at = "bottom_right", pivot = "center", offset = POWER_PLACES[index],
      on_press = bind(power.press), on_release = bind(power.release),
      power.cool_down and cool_down(power.button),
    }
  end
  return kit.group { name = hero.type .. "Powers", shown = false,
    PowersEnabler { PowerPref = hero.powers.prefix, PowerBtns = buttons }, buttons,
  }
end

local function gift_box()
  local still = clip.new { name = "Idle", { 0, { Icon = 0 } } }
  local shaking = clip.cycle { name = "Alert", length = 0.5,
    pose = function(phase) return { Icon = { 0, 0, 14 * clip.wave(phase) } } end,
  }
  local animator = common.animator(still, shaking)
  local ring = kit.ring { size = 84, width = 6, color = "coin" }
  local time = kit.hud_text { name = "Time",
    font = 20, at = "bottom", pivot = "top", offset = { -14, -8 }, size = { 124, 24 },
  }
  return kit.icon_button {
    name = "Gift", icon = "gift", color = "reward", round = true, key = "G", interactable = false,
    at = "top_right", offset = { -24, -124 }, on_click = call(ref "Gift", "GiftBoxClick"),
    animator,
    Gift_Sc {
      MaxTime = GIFT_SECONDS, GiftFiller = ring, TimeTxt = time, TimeObj = time, GiftAnim = animator,
      GiftBtn = ref "Gift", Reward = ref "RewardCover",
    },
    ring, time,
  }
end

local function way_on()
  local arrow = kit.image { name = "Arrow",
    picture = kit.icon_picture "hand-pointing-right", color = "coin", size = 120,
  }
  local word = kit.title { text = "GO!", size = { 140, 50 }, offset = { 0, -80 } }
  return kit.group { name = "WayOn", at = "right", offset = { -130, 70 }, size = 140,
    HandPointer {
      sprite = arrow, _Text = word, sfx = "Go", delayBeforeStart = 0.8,
      alphaCurve = { { 0, 0.2 }, { 0.3, 1 }, { 1, 0.2 } },
    },
    arrow, word,
  }
end

-- The name and health of the last foe struck, under the banner.
local function foe_health()
  return kit.group { name = "FoeHealth", at = "top", offset = { 0, -64 }, size = { 360, 66 },
    UIHUDHealthBar { HpSlider = ref "FoeHealth/Bar", nameField = ref "FoeHealth/FoeName" },
    kit.progress { name = "Bar", color = "danger", at = "bottom", size = { 360, 24 } },
    kit.hud_text { name = "FoeName", font = 22, at = "top", size = { 360, 34 } },
  }
end

-- The last actions pressed, newest on the left, as the icons of content/templates/Icons.
local function pressed_actions()
  return kit.grid { name = "PressedActions",
    at = "bottom", offset = { -40, 140 }, size = { 6 * 52, 48 }, cell = { 48, 48 }, gap = 4, rows = 1,
    UIInputList { maxIconCount = 6 },
  }
end

-- While keys are in use, a word on moving slides up out of the way after a few seconds; under touch it is not shown.
local function keys_help()
  local help = kit.toast { name = "KeysHelp",
    text = "Move with W A S D or the arrows, and tap a way twice to run.", offset = { 0, -130 }, size = { 760, 64 },
  }
  table.insert(help, UIHelpText {
    MenuDisplayTime = 5, LerpTime = 0.6, SlideOffset = { 0, 260 }, DestroyOnFinish = true, inputmanager = ref "Input",
  })
  return help
end

--- The controls and read-outs of play; the controller shows them.
function hud.controls()
  local function chip(name, icon, x, y, width)
    return kit.chip { name = name, icon = icon, font = 22, at = "top_left", offset = { x, y }, size = { width, 46 } }
  end
  local powers = {}
  for index, hero in ipairs(heroes) do powers[index] = power_buttons(hero) end
  return kit.canvas { name = "PlayerControls", shown = false,
    kit.bar { name = "HeroHealth", icon = "heart", at = "top_left", offset = { 48, -30 }, size = { 380, 34 } },
    chip("LevelInfo", "flag", 24, -84, 220),
    chip("EnemyInfo", "emoticon-devil", 256, -84, 170),
    kit.chip { name = "CoinsInfo",
      font = 22, color = "coin", at = "top_right", offset = { -116, -34 }, size = { 250, 50 },
    },
    kit.pause_button { on_click = { common.act "pause", show(ref "Paused") } },
    gift_box(), way_on(), foe_health(), pressed_actions(), stick(), keys_help(),
    action({ slot = 1, picture = pictures.fist, text = "PUNCH", color = "danger", key = "J" }, "Punch"),
    action({ slot = 2, picture = pictures.boot, text = "KICK", color = "main", key = "K" }, "Kick"),
    action({ slot = 3, icon = "autorenew", text = "SPIN", color = "main", key = "L" }, "KickCumbo"),
    action({ slot = 4, icon = "arrow-up-bold", text = "JUMP", key = "Space" }, "Jump"),
    action({ slot = 5, icon = "shield", text = "BLOCK", key = "E" }, "Defend"),
    action({ slot = 6, icon = "undo", text = "DODGE", key = "Q" }, "Dodge"),
    action({
      icon = "run", text = "RUN", key = "LeftShift", size = 84, at = "bottom_left", offset = { 284, 36 },
    }, "Run"),
    powers,
  }
end

--- The canvas of the damage numbers and the combo counter, and the controller's fields for them.
function hud.hits()
  local numbers, ends = {}, {}
  for index = 1, DAMAGE_NUMBERS do
    numbers[index] = kit.title { name = "Damage",
      shown = false, font = 32, color = "coin", size = { 110, 44 }, enter = "pop",
    }
    table.insert(numbers[index], HitsHandler { MyText = numbers[index] })
    ends[index] = kit.group { name = "DamageEnd", size = 1, offset = { (index - DAMAGE_NUMBERS / 2) * 60, 220 } }
  end
  local thump = clip.new { name = "Hit", { 0, { ["Count:scale"] = 1.6 } }, { 0.18, { ["Count:scale"] = 1 }, "out" } }
  local animator, voice = common.animator(thump), audio.Source { playOnEnable = false }
  local counter = kit.group { name = "Combo",
    shown = false, at = "top_left", offset = { 24, -150 }, size = { 240, 120 },
    animator, voice,
    HitsCounter {
      Hits = ref "Count", Description = ref "Praise", HitAnimator = animator, HitSounds = voice,
      First = sounds.pop, AwesomHits = sounds.star_1, GreatHits = sounds.star_2, Wao = sounds.star_3,
    },
    kit.title { name = "Count", font = 68, size = { 240, 80 }, offset = { 0, 20 } },
    kit.title { name = "Praise", font = 26, size = { 240, 34 }, offset = { 0, -40 } },
  }
  local start = kit.group { name = "DamageStart", size = 1 }
  local canvas = kit.canvas { name = "Hits", order = -1, counter, start, ends, numbers }
  return canvas, {
    EnemyHits = numbers, HitGoPos = ends, HitPointsRect = canvas, HitsCanvas = canvas, IdlePos = start, HitC = counter,
  }
end

local BANNER_SECONDS = 1.2 -- before the band fades and the words blink away

--- The band across the screen that opens a level: its number, then its words blink out.
function hud.banner(number)
  local band = kit.image { name = "Band", color = "#060A18B0", size = { 2400, 150 },
    UISpriteFade { Delay = BANNER_SECONDS, fadeTime = 0.5, destroyAtFadeEnd = true },
  }
  local level = kit.title { name = "BannerLevel",
    text = "LEVEL " .. number, font = 40, size = { 500, 50 }, offset = { 0, 34 },
  }
  local fight = kit.title { name = "BannerFight", text = "FIGHT!", font = 72, color = "coin", size = { 500, 84 },
    offset = { 0, -26 },
  }
  return kit.canvas { name = "Banner", order = -2,
    band, level, fight,
    FlickerEffect { pauzeBeforeStart = BANNER_SECONDS, Duration = 0.8, GFX = { level, fight }, DestroyOnFinish = true },
  }
end

return hud
