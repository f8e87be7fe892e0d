-- What the services put above the game's own interface.
local kit = require "ui.kit"
local posters = require "ads.posters"

local views = {}

--- Canvas orders, above those of every scene.
views.order = { banner = 900, message = 910, advert = 920, consent = 930, notice = 940, fault = 950 }

local function layer(name, order, parts)
  return template { name = name, ui.Canvas { order = order }, parts }
end

function views.banner(name, size, pictures)
  local panel = kit.group {
    name = "Panel", size = size,
    pictures,
    kit.image { name = "Frame", color = "#FFFFFF70", image = { ring = 2 } },
    kit.badge { text = "AD", color = "panel", at = "top_right", offset = { -6, -6 }, size = { 48, 26 } },
  }
  return layer(name, views.order.banner, { services.BannerView { posters = pictures, panel = panel }, panel })
end

local function reward_line(name, color, parts)
  return kit.panel {
    name = name, shown = false, color = color, radius = 32, blocks = false,
    at = "top_right", offset = { -112, -28 }, size = { 280, 64 }, parts,
  }
end

function views.full_screen_advert()
  local pictures = posters.full_screens()
  local view = services.AdvertView {
    posters = pictures, waiting = ref "Waiting", countdown = ref "Countdown", earned = ref "Earned",
  }
  return layer("FullScreenAdvert", views.order.advert, {
    view,
    pictures,
    kit.touch_area { name = "AdvertPoster", sound = false, on_click = call(view, "click") },
    kit.badge {
      text = "ADVERT", color = "panel", font = 24, at = "top_left", offset = { 24, -36 }, size = { 150, 46 },
    },
    reward_line("Waiting", "panel", {
      kit.text { text = "Reward in", font = 28, inset = { 24, 0, 76, 0 } },
      kit.title { name = "Countdown", text = "3", color = "coin", at = "right", offset = { -32, 0 }, size = 52 },
    }),
    reward_line("Earned", "reward", kit.hud_text { text = "Reward earned!" }),
    kit.close_button {
      name = "AdvertClose", sound = false, size = 72, at = "top_right", offset = { -24, -24 },
      on_click = call(view, "close"),
    },
  })
end

function views.consent_form()
  local view = services.ConsentView {}
  return layer("ConsentForm", views.order.consent, {
    view,
    kit.dialog {
      title = "ABOUT ADVERTS", size = { 760, 460 },
      text = "This game shows adverts, and some rewards are earned by watching one. They are posters for its own "
        .. "modes, and nothing about you leaves this device.\n\nMay adverts be chosen for you?",
      buttons = {
        kit.button { name = "ConsentDecline", text = "NO, THANKS", on_click = call(view, "answer", false) },
        kit.main_button { name = "ConsentAgree", text = "I AGREE", on_click = call(view, "answer", true) },
      },
    },
  })
end

function views.notice()
  local view = services.NoticeView { message = ref "Message" }
  return layer("Notice", views.order.notice, {
    view,
    kit.dialog {
      title = "PLEASE NOTE", text = "", size = { 700, 460 },
      buttons = { kit.main_button { name = "NoticeOk", text = "OK", on_click = call(view, "dismiss") } },
    },
  })
end

-- Stands in for a screen that could not be built: what went wrong, and a way out.
function views.fault()
  local view = services.FaultView { message = ref "Message", back = ref "FaultBack" }
  return layer("Fault", views.order.fault, {
    view,
    kit.dialog {
      title = "SOMETHING WENT WRONG", text = "", size = { 760, 460 },
      buttons = {
        kit.main_button { name = "FaultBack", text = "MENU", on_click = call(view, "goBack") },
        kit.button { name = "FaultQuit", text = "QUIT", key = "Escape", on_click = call(view, "quit") },
      },
    },
  })
end

return views
