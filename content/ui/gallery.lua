-- Every widget of the kit on four pages, to see them together. Not a part of the game's flow.

local kit = require "ui.kit"

local PAGES = { "Widgets", "Choices", "Play", "Question" }
local WIDE = { 300, 72 }

local function turn_from(page)
  return { hide(ref(PAGES[page])), show(ref(PAGES[page % #PAGES + 1])) }
end

local function page(number, parts)
  return kit.group { name = PAGES[number], shown = number == 1, parts }
end

local function next_button(number)
  return kit.main_button {
    text = "NEXT", icon = "play", at = "bottom_right", offset = { -24, 30 }, pulse = true, on_click = turn_from(number),
  }
end

local function widgets()
  return page(1, {
    kit.top_bar { title = "WIDGETS", on_back = {} },
    kit.row {
      offset = { 0, 10 },
      kit.column {
        kit.button { text = "GARAGE", icon = "car", size = WIDE },
        kit.reward_button { text = "FREE COINS", kit.badge { text = "x2", at = "top_right", offset = { 14, 18 } } },
        kit.button { text = "1500", icon = "coin", color = "main", size = WIDE },
        kit.button { text = "LOCKED", icon = "lock", interactable = false, size = WIDE },
        kit.row {
          kit.icon_button { icon = "settings" },
          kit.icon_button { icon = "gift", color = "power" },
          kit.icon_button { icon = "home", color = "select", round = true },
        },
      },
      kit.panel {
        size = { 480, 440 },
        kit.column {
          gap = 26,
          kit.text_input { name = "Name", placeholder = "Your name" },
          kit.slider { value = 0.4 },
          kit.progress { value = 0.7, text = "70%", size = { 400, 36 } },
          kit.row { kit.switch {}, kit.switch { on = false } },
          kit.paragraph { text = "Long text wraps at its spaces, and shrinks to find room.", size = { 420, 64 } },
        },
      },
      kit.column {
        kit.chip { icon = "diamond", text = "25" },
        kit.chip { icon = "timer", text = "01:30" },
        kit.stars { lit = 2 },
        kit.row { kit.spinner {}, kit.ring { fill = 0.3, width = 0, size = 72 } },
        kit.image { picture = kit.icon_picture("ambulance", "danger"), size = 96 },
      },
    },
    next_button(1),
  })
end

local function choices()
  local cells = {}
  for number = 1, 40 do
    cells[number] = kit.level_cell { number = number, locked = number > 30 or number == 8, chosen = number == 3 }
  end
  return page(2, {
    kit.top_bar { title = "CHOICES" },
    kit.row {
      at = "left", offset = { 32, 0 },
      kit.card { title = "RESCUE", subtitle = "20 levels", icon = "ambulance", kit.highlight {} },
      kit.card { title = "FIGHT", icon = "sword", color = "danger", kit.lock { text = "Watch an advert" } },
    },
    kit.panel {
      at = "right", offset = { -32, 0 }, size = { 610, 440 },
      kit.scroll { inset = 8, content = kit.grid { columns = 4, gap = 22, padding = 16, cells } },
    },
    next_button(2),
  })
end

local function play()
  local powers = {}
  for index, icon in ipairs { "fire", "flash", "shield", "rocket", "target" } do
    powers[index] = kit.action { name = "Power" .. index, slot = 4 + index, icon = icon, key = index }
  end
  return page(3, {
    kit.backdrop { top = "#7CC4F5", bottom = "#6B8F5E" },
    kit.look_pad {},
    kit.bar { at = "top_left", offset = { 48, -36 }, icon = "heart", fill = 0.8 },
    kit.bar { at = "top_left", offset = { 48, -88 }, icon = "flash", color = "select", fill = 0.3, size = { 220, 24 } },
    kit.toast { text = "Drive to the marker" },
    kit.stick {},
    kit.action { name = "Attack", slot = 1, icon = "sword", color = "danger", key = "J", button = "Attack" },
    kit.action { name = "Jump", slot = 2, icon = "arrow-up-bold", text = "JUMP", key = "Space" },
    kit.action { name = "Sprint", slot = 3, icon = "run", color = "select", key = "LeftShift" },
    kit.action { name = "Transform", slot = 4, icon = "autorenew", color = "main", key = "T" },
    powers,
    kit.driving { at = "left", offset = { 0, 10 }, size = { 680, 240 } },
    kit.pause_button { on_click = turn_from(3) },
  })
end

local function question()
  return page(4, kit.dialog {
    title = "LEVEL CLEAR", color = "reward", on_close = turn_from(4), size = { 720, 440 },
    kit.stars { at = "top", star = 110, lit = 3 },
    kit.chip { at = "bottom", offset = { 0, 40 }, text = "$ 1800", color = "coin" },
    buttons = { kit.reward_button { text = "DOUBLE" }, kit.main_button { text = "NEXT", on_click = turn_from(4) } },
  })
end

return function()
  return kit.canvas { name = "Gallery", kit.backdrop {}, widgets(), choices(), play(), question() }
end
