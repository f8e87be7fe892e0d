-- The pages of the level screen, one for each kind of level list.
local clip = require "art.animation.clip"
local common = require "shell.common"
local graph = require "art.animation.graph"
local kit = require "ui.kit"
local logo = require "shell.logo"
local modes = require "shell.modes"

local pages = {}

local CITY_LEVELS, RESCUE_LEVELS, PUZZLE_LEVELS = 100, 10, 40

local function level_screen(operation) return call(ref "Levels", operation) end

local BOARD_SIZE, BOARD_OFFSET, CARD_WIDTH = { 1232, 460 }, { 0, 4 }, 320 -- the card and panel of every page
local PANEL_MIDDLE = { CARD_WIDTH / 2, BOARD_OFFSET[2] } -- of the panel beside the card, from the screen's middle

-- A place given from the middle of the panel, as an offset from the screen's middle.
local function on_panel(x, y) return { PANEL_MIDDLE[1] + x, PANEL_MIDDLE[2] + y } end

-- The mode's card beside a panel that holds `content`; `marks` stand still over both as they slide in.
local function board(mode, content, options)
  options = options or {}
  return kit.group {
    name = mode.id, shown = options.shown, size = BOARD_SIZE, offset = BOARD_OFFSET,
    kit.card {
      name = "Mode", title = mode.title, subtitle = mode.subtitle, picture = mode.picture, color = mode.color,
      at = "left", size = { 300, 452 }, offset = { 0, 4 }, sound = false, enter = "left",
    },
    kit.panel { name = "Board", inset = { CARD_WIDTH, 0, 0, 0 }, enter = "right", content },
    options.marks,
  }
end

-- A page of `parts` under its top bar, with the bottom banner below it, which moves to the corner as the page gives way
-- to its loading panel; an `above` goes over all of it. Going back shows an interstitial.
local function page(name, parts, title, above)
  return kit.group {
    name = name, shown = false, parts,
    AD_Cng_Pos { BT = ref "BottomBanner", BR = ref "CornerBanner" },
    common.top_bar {
      title = title or "CHOOSE A LEVEL", on_back = { call(ref "LevelAdverts", "showAD"), level_screen "S_Back" },
    },
    common.doubling_button(level_screen "Get_Coins"),
    above,
  }
end

local function scrolling_grid(cells)
  local grid = kit.grid { cell = { 106, 106 }, columns = 7, padding = 22, cells }
  return kit.scroll { inset = 4, content = grid }, grid
end

local function city_button(index)
  local function look(name, color, extras)
    return kit.group { name = name, shown = false, kit.face(color, 18), extras }
  end
  local name = tostring(index)
  local number = kit.title { name = "Label", font = 42, inset = 12 }
  local chosen = look("Chosen", "main", kit.highlight { color = "coin", inset = { -7, -7, -7, -13 } })
  local locked = look("Locked", "raised", kit.icon {
    icon = "lock", color = "coin", outline = 2, at = "bottom_right", offset = { -5, 5 }, size = 30,
  })
  local open = look("Open", "plain")
  return kit.touch_area {
    name = name, size = 106, sound = false, on_click = call(ref(name), "SelectLevel"),
    LevelUI { Selectior = chosen, Lock = locked, normal = open, LevelNumberText = { number }, button = ref(name) },
    open, locked, chosen, number,
  }
end

local TRIAL_SECONDS = 10 -- before the trial offer closes by itself
local TYPING_SECONDS = 0.02 -- a letter of the trial offer's text

-- Shrinks the trial offer away, then hides it.
local closing = graph.playing(clip.new {
  name = "Closing", length = 0.4,
  { 0, { ["Window:scale"] = 1 } }, { 0.35, { ["Window:scale"] = 0.2, [":active"] = true } }, { 0.4, { [":active"] = false } },
})

-- An offer to play the newest Transform level at once, without a choice of suit; it closes after a while.
local function transform_trial()
  local mode = modes.transform
  local offer = kit.dialog {
    name = "TryTransform", shown = false, title = "TRY " .. mode.title, color = mode.color, size = { 760, 440 },
    components = anim.Animator { graph = closing, enabled = false },
    buttons = {
      kit.button { name = "NotNow", text = "NOT NOW", key = "Escape", on_click = call(ref "Trial", "Btn_TryThis_Skip") },
      kit.main_button { name = "TryNow", text = "TRY NOW", on_click = call(ref "Trial", "Btn_TryThis_Now") },
    },
    kit.image { name = "Picture", picture = mode.picture, at = "left", size = 270 },
    kit.paragraph {
      name = "About", text = mode.about, font = 28, color = "text", align = "left", inset = { 290, 0, 0, 0 },
    },
    TxTing { getTxT = ref "TryTransform/Window/Body/About", speed = TYPING_SECONDS },
  }
  return object { name = "Trial",
    Code_TryThis {
      Main = true, Fly = true, Bg_TryThis_Active = true, Bg_TryThis_Pannel = offer, Bg_TryThis_Load = ref "L2",
      Bg_Auto = true, Bg_TryThis_Timer = TRIAL_SECONDS,
    },
  }, offer
end

--- The two places of the bottom banner: below a page, between its buttons, and in the corner during the loading, clear
--- of its bar and its tip. Each page shows the one and hides the other.
function pages.banner_places()
  return {
    object { name = "BottomBanner", shown = false, ADs_Ban_Call { Bottom = true } },
    object { name = "CornerBanner", shown = false, ADs_Ban_Call { Bottom_Right = true } },
  }
end

--- The hundred levels of Shoot or Transform; Shoot's page offers a trial of Transform.
function pages.city(name, mode)
  local buttons = {}
  for index = 0, CITY_LEVELS - 1 do buttons[index + 1] = city_button(index) end
  local view, grid = scrolling_grid(buttons)
  local trial, offer
  if mode.id == "shoot" then trial, offer = transform_trial() end
  return page(name, {
    LS_ST { code = ref "Levels", Content = grid, Btn = buttons },
    board(mode, view),
    common.main_button { name = "Play", text = "PLAY", on_click = call(ref(name), "Selection") },
    trial,
  }, nil, offer)
end

--- The fight scene has its own list of levels.
function pages.fight(name)
  local function line(icon, text)
    return kit.row {
      kit.image { name = "Disc", color = modes.fight.color, size = 84, radius = 42, kit.icon { icon = icon } },
      kit.paragraph { text = text, font = 30, color = "text", align = "left", size = { 680, 84 } },
    }
  end
  local lines = {
    line("sword", "Chain punches and kicks, and grab any weapon that drops."),
    line("flash", "Spend your winnings on powers for three heroes."),
    line("trophy", "Clear thirty streets and the bosses who hold them."),
  }
  for _, each in ipairs(lines) do each.shown = false end
  -- The lines come up one by one, and start again once all three have been read.
  return page(name, {
    board(modes.fight, kit.column { gap = 40, MenuPanelsHandler { panels = lines }, lines }),
    common.main_button { name = "Play", text = "PLAY", on_click = level_screen "Snxt_Fight" },
  }, "HOW TO FIGHT")
end

local FILMS_BREAK_SECONDS, FILMS_ADVERT_SECONDS = 3, 2 -- of the break before the film theatre, and to its advert
-- The rescue's board holds, from the top, the tabs of its three games, what the game is about, the row of levels and
-- the skip offer, so that the bottom row keeps the middle free for the banner. Heights are from the panel's middle.
local TAB_SIZE, TAB_GAP, TABS_HEIGHT = { 136, 64 }, 10, 180
local ABOUT_OFFSET, STRIP_OFFSET = -100, { 0, -40 }
local SKIP_SIZE, SKIP_HEIGHT = { 270, 48 }, -182
local FILMS_SIZE, FILMS_OFFSET = { 176, 72 }, { 290, 28 } -- between the doubling button and the banner

local throb = graph.playing(clip.new {
  name = "Chosen", loop = true, length = 0.9, { 0, { ["Chosen:scale"] = 1 } }, { 0.45, { ["Chosen:scale"] = 1.06 } },
})

local RESCUE_CELL, RESCUE_GAP, RESCUE_PADDING = 116, 18, 20 -- a row of ten, of which six show at once

local RESCUE_GAMES = { modes.city_rescue, modes.animal_rescue, modes.stunt }

-- The place of a game's tab: in a row across the top of the panel.
local function tab_place(game) return on_panel((game - (#RESCUE_GAMES + 1) / 2) * (TAB_SIZE[1] + TAB_GAP), TABS_HEIGHT) end

-- The frame round the tab of the game whose board shows; it comes and goes with the board, from whose middle it is
-- placed.
local function chosen_tab(game)
  local place = tab_place(game)
  return kit.group {
    name = "ChosenTab", size = TAB_SIZE, offset = { place[1] - BOARD_OFFSET[1], place[2] - BOARD_OFFSET[2] },
    kit.highlight { color = "select" },
  }
end

--- The three rows of the rescue scene's games, which scroll sideways.
function pages.rescue(name)
  local buttons, highlights, boards = {}, {}, {}
  for game, mode in ipairs(RESCUE_GAMES) do
    local cells = {}
    for index = 0, RESCUE_LEVELS - 1 do
      local highlight = kit.icon {
        name = "Highlight", icon = "play", color = "coin", outline = 2, shown = false,
        at = "bottom", offset = { 0, 6 }, size = 40, enter = "pop",
      }
      cells[index + 1] = kit.level_cell {
        number = index + 1, locked = true, size = RESCUE_CELL,
        on_click = { call(ref(name), "Level_Selection", index), call(ref(name), "ButtonHighlighters", index) },
        anim.Animator { graph = throb, enabled = false },
        highlight,
      }
      table.insert(buttons, cells[index + 1])
      table.insert(highlights, highlight)
    end
    local row = kit.grid { cell = { RESCUE_CELL, RESCUE_CELL }, gap = RESCUE_GAP, padding = RESCUE_PADDING, cells }
    local strip = kit.scroll {
      name = "Strip", horizontal = true, span = "x", size = { 0, RESCUE_CELL + 2 * RESCUE_PADDING }, content = row,
      offset = STRIP_OFFSET,
    }
    local about = kit.paragraph {
      name = "About", text = mode.about, font = 28, color = "text", at = "top", offset = { 0, ABOUT_OFFSET },
      size = { 820, 90 },
    }
    -- Each page scrolls its own row to the level chosen last.
    boards[game] = board(mode, {
      about, strip, LevelsScrollPosition { content = row, content2 = row },
    }, { shown = false, marks = chosen_tab(game) })
  end
  local play = common.main_button { name = "Play", text = "PLAY", shown = false, on_click = level_screen "Snxt_Rescue" }
  -- A tab for each of the three games at the top of the board, which brings its row of levels in place of the one
  -- shown; each board frames its own game's tab.
  local tabs = {}
  for game, mode in ipairs(RESCUE_GAMES) do
    local word = mode.title:match "^%S+"
    tabs[game] = kit.button {
      name = word:sub(1, 1) .. word:sub(2):lower() .. "Tab", text = word, color = "raised",
      size = TAB_SIZE, font = 24, offset = tab_place(game),
      on_click = { call(ref(name), "OnClick", game), hide(play), hide(ref(name)), show(ref(name)) },
    }
  end
  local tab_row = kit.group { name = "Games", tabs }
  -- Below the grid, the offer to skip the newest open level for an advert; once paid, the next level loads.
  local skip = kit.reward_button {
    name = "SkipLevel", text = "SKIP LEVEL", shown = false, size = SKIP_SIZE, offset = on_panel(0, SKIP_HEIGHT),
    on_click = call(ref(name), "Get_Skip"),
  }
  -- The rescue's film theatre, beside the doubling button, after a short advert break.
  local to_films = object { name = "ToFilms", shown = false, Start_UP { Next_Scene = "Films" } }
  local films = kit.button { name = "Films", text = "FILMS", icon = "video", size = FILMS_SIZE,
    at = "bottom_left", offset = FILMS_OFFSET, on_click = show(ref "FilmsBreak") }
  return page(name, {
    to_films, films,
    LevelSelection {
      code = ref "Levels", Levels = buttons, buttonHighlights = highlights, Btn_Sel = true, Play = play,
      Cit = boards[1], Ani = boards[2], Stu = boards[3],
    },
    ModeSelection { levels = boards },
    Level_Skip_Now { Loading = ref "SkipLoading", enabled = false },
    Level_Skip { Skip = skip, grid = ref(name), Now = ref(name) },
    boards, tab_row, common.reserved "PLAY", play, skip,
  })
end

--- The break on the way to the film theatre: the medium rectangle, then an interstitial, then the theatre; or the
--- theatre at once by the skip button.
function pages.films_break()
  return kit.canvas {
    name = "FilmsBreak", shown = false, order = common.order.loading,
    Load_Reward {
      player = true, tIme = FILMS_BREAK_SECONDS, This_P = ref "FilmsBreak", Next_P = ref "ToFilms",
      AD_wala = ref "Adverts",
    },
    AD_Direct_Call { Int = true, Time_R = FILMS_ADVERT_SECONDS },
    logo.backdrop(60),
    kit.spinner { size = 64, color = "main", offset = { 0, 60 } },
    kit.title { text = "FILM THEATRE", font = 44, size = { 600, 60 }, offset = { 0, -30 } },
    kit.paragraph { text = "The films begin after a short advert.", size = { 600, 36 }, offset = { 0, -80 } },
    kit.button {
      name = "SkipBreak", text = "SKIP", icon = "skip-next", size = { 220, 72 }, at = "bottom_right",
      offset = { -24, 80 }, on_click = call(ref "FilmsBreak", "skip"),
    },
  }
end

--- The puzzle's boards, all open.
function pages.puzzle(name)
  local buttons = {}
  for index = 0, PUZZLE_LEVELS - 1 do
    buttons[index + 1] = kit.level_cell {
      number = index + 1, order = { "Lock", "Chosen", "Label" }, on_click = call(ref(name), "Level", index),
    }
  end
  local play = common.main_button { name = "Play", text = "PLAY", shown = false, on_click = level_screen "Snxt_Puzz" }
  return page(name, {
    level_cnt { code = ref "Levels", levels = buttons, Btn_Sel = true, Select = play },
    board(modes.puzzle, (scrolling_grid(buttons))),
    common.reserved "PLAY", play,
  })
end

return pages
