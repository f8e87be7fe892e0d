-- What the fight game's screens share.

local graph = require "art.animation.graph"
local heroes = require "fight.fighters.heroes"
local kit = require "ui.kit"
local moves = require "fight.fighters.moves"
local people_clips = require "art.people.clips"

local common = {}

--- A binding to the scene's controller.
function common.act(operation, argument) return call(ref "Controller", operation, argument) end

local function figure(hero) return template { heroes.figure(hero, {}) } end

function common.portrait(hero)
  return render.Picture { model = figure(hero), pose = people_clips.guard, size = { 240, 300 }, yaw = 215 }
end

--- A looping preview of one of the hero's powers.
function common.preview(hero, power)
  return render.Picture {
    model = figure(hero), pose = moves.variant(power.move, { loop = true, length = 1.6, mirror = hero.held ~= nil }),
    size = { 360, 240 }, yaw = 255, zoom = 0.72, background = "#0C1328",
  }
end

--- A screen for previews, and its player.
function common.video(options)
  local target = render.RenderTexture { size = { 360, 240 } }
  local player = render.PreviewPlayer { target = target, playOnEnable = false }
  options.picture, options.radius, options[1] = target, 14, player
  return kit.image(options), player, target
end

--- An animator whose states are those clips, the first one at the start.
function common.animator(...)
  local states = {}
  for index, clip in ipairs { ... } do states[index] = { clip.name, clip } end
  return anim.Animator { graph = graph.new(states) }
end

--- A hidden dialog that its close button hides. `options` are those of kit.dialog.
function common.dialog(options)
  options.shown, options.on_close = false, { hide(ref(options.name)), options.on_close }
  return kit.dialog(options)
end

--- A component for a dialog that takes the place of the results while it is open.
function common.in_place_of_results() return OffOnObjects { objects = { ref "Victory" } } end

return common
