--- Puts a film together from its set, its directing component, its extras and its phone call.
local call_interface = require "rescue.films.kit.call"
local kit = require "ui.kit"

local STUDIO = { 3000, 0, 0 } -- far from the level's own world
local CANVAS_ORDER = 20
local TOP_BAR, BOTTOM_BAR = 84, 60 -- The level's chips and the banner lie in the upper one.

local function is_object(value) return type_of(value) == "object" end

--- Adds to `inside` every object that lies below `description`.
local function note_children(description, inside)
  for _, item in ipairs(description) do
    if is_object(item) then inside[item] = true end
    if item and (is_object(item) or not type_of(item)) then note_children(item, inside) end
  end
end

--- The objects in the director's fields that have no other place, named after their fields: "Cam", "Cars1".
local function unplaced_objects(director, extras)
  local named, inside, loose = {}, {}, {}
  for field, value in pairs(director) do
    local is_list = type(value) == "table" and not type_of(value)
    for index, item in ipairs(is_list and value or { value }) do
      if is_object(item) then
        item.name = item.name or field .. (is_list and index or "")
        named[#named + 1] = item
        note_children(item, inside)
      end
    end
  end
  note_children(extras, inside)
  for _, item in ipairs(named) do
    if not inside[item] then loose[#loose + 1] = item end
    inside[item] = true
  end
  return loose
end

local function letterbox(title)
  local function bar(edge, height, ...)
    return kit.image { at = edge, span = "x", size = { 0, height }, color = "#0B1020", blocks = false, ... }
  end
  return kit.canvas { name = "Letterbox", order = CANVAS_ORDER,
    bar("top", TOP_BAR),
    bar("bottom", BOTTOM_BAR,
      kit.text { name = "FilmTitle", text = title:upper(), font = 22, color = "coin", align = "Left",
        at = "left", offset = { 32, 0 }, size = { 250, 48 } },
      kit.text { name = "Caption", text = "", font = 26, inset = { 290, 6, 290, 6 } }),
  }
end

--- Places the rescuer's inset, the button and the dialogue in the director's fields.
local function connect(director, film, phone)
  local fields = film.fields or { "DoctorMan", "CallButton" }
  -- One figure wears the chosen hero's look, as not every director makes the choice itself.
  if film.rescuers ~= false then director.Robot, director.Spider = phone.hero, phone.hero end
  director[fields[1]], director[fields[2]] = phone.hero, phone.button
  if film.dialogue then director.First, director.Second = phone.first, phone.second end
end

--- A film has: set; director, its component; call, the constructor of its call component, or answer, what the
--- button does when the director carries the call itself; report and reply, what is said on the phone; caller, who
--- reports; and extras as its list part. `fields` renames the director's two fields for the rescuer and the button;
--- `dialogue` gives the director the two dialogue panels; `rescuers = false` says it has no robot and spider. A
--- film without a call leads into the next one: `phone = false`. `studio` moves the film from its place far from
--- the levels. A shot whose actors play their own parts has no director.
return function(film, title)
  local director = film.director or false
  local extras = { table.unpack(film) }
  local phone = film.phone ~= false and call_interface(film, CANVAS_ORDER + 1)
  local cast = director and unplaced_objects(director, extras) or {}
  if phone then connect(director, film, phone) end
  return object { name = film.name or "Film", shown = false, position = film.studio or STUDIO,
    director, film.set, extras, cast, letterbox(title), phone and phone.objects or false,
  }
end
