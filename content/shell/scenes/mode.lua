-- The mode scroller: seven cards, each unlocked by one advert.
local common = require "shell.common"
local kit = require "ui.kit"
local model = require "art.model"
local palette = require "art.palette"
local shapes = require "art.shapes"
local loading = require "shell.loading"
local modes = require "shell.modes"
local logo = require "shell.logo"
local music = require "art.music"
local promotion = require "shell.menu.promotion"
local sounds = require "art.sounds"
local stage = require "shell.stage"

local CARD = { 262, 350 }
local CARD_FIELDS = { "M0_Sho", "M1_Fig", "M2_Tran", "M3_Cit", "M4_Ani", "M5_Stu", "M6_Puz" }

local function scroller(operation, argument) return call(ref "Scroller", operation, argument) end

local function card(mode)
  return kit.group {
    name = "Card" .. mode.card, size = CARD, enter = "pop", delay = mode.card * 0.05,
    kit.card {
      name = mode.id, title = mode.title, subtitle = mode.subtitle, picture = mode.picture, color = mode.color,
      size = CARD, sound = sounds.select, key = tostring(mode.card + 1), on_click = scroller("Select_Mode", mode.card),
    },
    kit.image {
      name = "Lock", color = "glass", at = "top_right", offset = { -16, -16 }, size = 56, radius = 28,
      kit.icon { icon = "lock", color = "coin", size = 34 },
    },
    kit.highlight { color = "coin", inset = { -8, -8, -8, -14 }, shown = false },
    kit.icon {
      name = "Hand", icon = "cursor-pointer", size = 84, outline = 3, offset = { 60, -60 }, shown = false,
      pulse = { bob = { 0, 10 } },
    },
  }
end

local function note(mode)
  local name = "Note" .. mode.card
  local lock = kit.icon { name = "Padlock", icon = "lock", color = "coin", outline = 3, at = "bottom_right", size = 72 }
  return kit.dialog {
    name = name, shown = false, title = mode.title, color = mode.color, size = { 780, 490 }, offset = { 0, -24 },
    on_close = scroller "Lock",
    components = myLockSystem {
      useLock = true, modelevel = true, Lock = lock, SetName = "Watched_" .. mode.card,
      mde_2_nxt = true, m2n_SetName = "Mn_" .. mode.card, mde_2_nxt_number = mode.card, msn_code = ref "Scroller",
    },
    buttons = {
      kit.reward_button {
        name = "Unlock", text = "UNLOCK", size = { 320, 84 }, font = 34, key = "Enter",
        on_click = { call(ref(name), "gr_u"), call(ref(name), "Btn_UnlockNow") },
      },
    },
    kit.image { name = "Picture", picture = mode.picture, at = "left", size = 290, lock },
    kit.paragraph { text = mode.about, font = 28, color = "text", align = "left", inset = { 320, 0, 0, 70 } },
    kit.paragraph {
      name = "Terms", text = "One advert unlocks it for good.", color = "reward", align = "left",
      at = "bottom_right", offset = { 0, 10 }, size = { 396, 60 },
    },
  }
end

local DRONE_AT = { 0, 4, 0 } -- above the middle of the square, which the camera circles
local ROTOR_SPEED = 1440 -- degrees a second

-- A camera drone hovering over the square, which keeps its lens on the circling view.
local function drone()
  local body = shapes.group {
    shapes.box { size = { 0.5, 0.16, 0.5 }, bevel = 0.05, color = palette.charcoal },
    shapes.beam { from = { -0.55, 0, -0.55 }, to = { 0.55, 0, 0.55 }, thickness = 0.06, color = palette.slate },
    shapes.beam { from = { 0.55, 0, -0.55 }, to = { -0.55, 0, 0.55 }, thickness = 0.06, color = palette.slate },
    shapes.sphere { radius = 0.13, at = { 0, -0.1, 0.2 }, color = palette.black },
    shapes.cylinder {
      radius = 0.07, height = 0.06, axis = "z", at = { 0, -0.1, 0.33 }, color = palette.cyan, glow = 1,
    },
  }
  local blades = shapes.box { size = { 0.46, 0.015, 0.06 }, color = palette.silver }
  local rotors = {}
  for place, corner in ipairs { { -1, -1 }, { 1, -1 }, { -1, 1 }, { 1, 1 } } do
    rotors[place] = model.part {
      name = "Rotor" .. place, mesh = blades, position = { corner[1] * 0.55, 0.07, corner[2] * 0.55 },
      Rotation { axis = place % 2 == 0 and "Y" or "Y_Inverse", speedRot = ROTOR_SPEED },
    }
  end
  return object {
    name = "Drone", position = DRONE_AT, scale = 1.4, LookPlayer { player = ref "Camera" },
    model.part { name = "Body", mesh = body }, rotors,
  }
end

local cards, notes = {}, {}
for place, mode in ipairs(modes) do cards[place], notes[place] = card(mode), note(mode) end

local page = kit.scroll {
  name = "Cards", horizontal = true, span = "x", size = { 0, CARD[2] + 60 }, offset = { 0, 10 },
  content = kit.grid { cell = CARD, gap = 24, padding = 30, cards },
}
local unlock_page = kit.group {
  name = "UnlockPage", shown = false, OffOnObjects { objects = { page } }, kit.group { name = "Notes", notes },
}
-- What the next screen asks for, which the fight mode alone answers with a fighter.
local function next_choice()
  local function line(name, text)
    return kit.text { name = name, text = text, color = "quiet", at = "bottom", offset = { 0, 236 }, size = { 700, 40 } }
  end
  local fight, others = line("FightChoice", "Next: pick your fighter"), line("OtherChoice", "Next: gear up for the game")
  return { Load_Text { Ele = true, AD = others, Fight = fight }, fight, others }
end

-- One advert opens every mode but the puzzle, offered while one of them is still locked.
local function unlock_all()
  local button = kit.reward_button {
    name = "UnlockAll", text = "6 MODES", size = { 220, 62 }, font = 28, at = "top_right", offset = { -240, -26 },
    on_click = call(ref "ModesOffer", "Btn_Unlock_All"),
  }
  local terms = kit.hud_text {
    name = "UnlockAllTerms", text = "All but the puzzle", font = 20,
    at = "top_right", offset = { -240, -92 }, size = { 220, 28 },
  }
  local unlocker = object {
    name = "Unlocker", shown = false, ForLevelsUnlock {}, unlock_mode { m2 = button, m3 = terms },
  }
  local offer = kit.group { name = "AllModes", button, terms }
  return object {
    name = "ModesOffer", ModesOffer { Offer = offer, Unlocker = unlocker, Scroller = ref "Scroller" }, unlocker,
  }, offer
end
local modes_offer, all_modes = unlock_all()

local bar = loading.to_menu("Loading", "Player", {
  next_choice(), loading.advert_break(InterstitialAds { Call_InT = true, TV_AD = true }),
})
local go_on = common.main_button {
  name = "Select", text = "SELECT", icon = "check", shown = false, on_click = show(bar),
}

local fields = {
  chk_Anim = true, Btn_select = true, Select = go_on, Bg_This = page, Bg_After = unlock_page,
  Next_Scene = "Player", Back_Scene = "MainMenu", This_Scene = "Mode", coinsText = ref "BalanceText",
}
for place, field in ipairs(CARD_FIELDS) do fields[field] = cards[place] end

return scene {
  common.objects { music = music.menu, adverts = { Mode = true, Load_Rew = true } },
  object {
    name = "Scroller",
    ModeSelectionnew(fields),
    First_Time_Hand { Hand = { ref "Card0/Hand" } },
  },
  modes_offer,
  stage.set { sky = "night", podium = false, circling = 0.8 },
  drone(),
  kit.canvas {
    name = "Screens",
    page,
    kit.top_bar { title = "CHOOSE A MODE", on_back = scroller "S_Back" },
    common.doubling_button(scroller "Btn_2x_Coin"),
    promotion.rating { at = "bottom", offset = { 0, 26 }, picture = logo.emblem },
    all_modes, common.reserved "SELECT", go_on, unlock_page,
  },
  bar,
}
