-- The two story missions: the raid, and the baby by the burning car.
local clips = require "art.people.clips"
local effects = require "art.effects"
local flashes = require "openworld.flashes"
local graph = require "art.animation.graph"
local kit = require "ui.kit"
local model = require "art.model"
local palette = require "art.palette"
local people = require "art.people"
local places = require "openworld.places"
local props = require "art.props"
local shapes = require "art.shapes"
local signs = require "openworld.signs"
local sounds = require "art.sounds"
local townsfolk = require "openworld.people"
local vehicles = require "art.vehicles"
local views = require "openworld.views"

local story = {}

local PROBE_TAG = "StoryProbe"
local LABEL_HEIGHT = 7 -- metres over a beacon at which its distance shows
local ZONE_RADIUS = 2.6
local HAND_OVER_SECONDS = 4

local baby = shapes.group {
  shapes.capsule { radius = 0.13, height = 0.46, color = palette.pink },
  shapes.sphere { radius = 0.135, at = { 0, 0.25, -0.02 }, color = palette.pink },
  shapes.sphere { radius = 0.11, at = { 0, 0.25, 0.035 }, color = "#F7CFAE" },
  shapes.sphere { radius = 0.016, at = { 0.04, 0.27, 0.135 }, sides = 5, color = palette.black, mirror = "x" },
  shapes.torus { radius = 0.13, thickness = 0.02, color = palette.white },
}

local pram = shapes.group {
  shapes.box { size = { 0.45, 0.3, 0.8 }, at = { 0, 0.58, 0 }, bevel = 0.07, taper = 1.15, color = palette.cyan },
  shapes.dome { radius = 0.3, at = { 0, 0.7, -0.28 }, turn = { -55, 0, 0 }, color = palette.blue },
  shapes.cylinder {
    radius = 0.16, height = 0.05, axis = "x", at = { 0.27, 0.16, 0.3 }, color = palette.tyre, mirror = "xz",
  },
  shapes.group {
    color = palette.silver, mirror = "x",
    shapes.rod { from = { 0.24, 0.16, 0.3 }, to = { 0.24, 1.05, -0.7 }, radius = 0.018 },
    shapes.rod { from = { 0.24, 0.16, -0.3 }, to = { 0.24, 0.5, 0.1 }, radius = 0.018 },
    shapes.rod { from = { 0.24, 1.05, -0.7 }, to = { 0, 1.05, -0.7 }, radius = 0.025 },
  },
}

local function probe(name, shown)
  return object {
    name = name, tag = PROBE_TAG, layer = "IgnoreRay", shown = shown, position = { 0, 1, 0 },
    physics.Body { kinematic = true }, physics.SphereCollider { radius = 0.3, isTrigger = true },
  }
end

--- For the hero: the colliders by which the zones know him, and the baby on his back.
function story.hero_parts() return { probe("RaidProbe", true), probe("BabyProbe", false) } end

function story.carried_baby()
  return model.part {
    name = "CarriedBaby", shown = false, mesh = baby, position = { 0, 0.12, -0.33 }, rotation = { 0, 180, 0 },
  }
end

-- The metres to a beacon, high over it and in front of whatever stands between.
local function distance_label(beacon)
  local metres = kit.text { name = "Metres", font = 44, color = "coin", outline = 4, inset = { 0, 0, 0, 0 } }
  return kit.world_canvas {
    name = "DistanceLabel", position = { 0, LABEL_HEIGHT, 0 }, size = { 240, 60 }, scale = 0.07, on_top = true,
    TPc_D_P2P { _Player = ref "Hero", _Hud = ref(beacon), _Main = ref "DistanceLabel", _txt = metres },
    metres,
  }
end

-- A hidden zone with its beacon, to which the HUD measures the way while it shows.
local function waypoint(name, position, icon, fields)
  fields.Tag = PROBE_TAG
  return object {
    name = name, layer = "IgnoreRay", shown = false, position = position,
    physics.SphereCollider { radius = ZONE_RADIUS, center = { 0, 1, 0 }, isTrigger = true },
    CMW_Collider(fields),
    Code_MW_Hud_Text { Hud_Active = true },
    kits.MapMarker { icon = signs.map_badge(icon, "main") },
    OnOffObjects { objects = { ref "Way" } },
    audio.Source { clip = sounds.checkpoint },
    signs.beacon(ZONE_RADIUS, palette.yellow),
    signs.map_pin(icon, "main"),
    distance_label(name),
  }
end

local function raid()
  local route = places.raid.route
  local function leading_to(name)
    return { Name = "RaidProbe", Lazer = true, _Next_Chk = true, _Next_Obj = ref(name) }
  end
  local raiders, barricade = {}, {}
  for index, post in ipairs(places.raid.posts) do
    raiders[index] = townsfolk.raider(index, post)
    local prop = index % 2 == 0 and props.barrel or props.crate
    barricade[index] = prop { position = { post[1] - 1.6, post[2], post[3] + 1 } }
  end
  return raiders, {
    waypoint("RaidStart", route[1], "flag", leading_to "RaidMiddle"),
    waypoint("RaidMiddle", route[2], "flag", leading_to "RaidEnd"),
    waypoint("RaidEnd", route[3], "target", { Name = "RaidProbe", Lazer = true }),
    object { name = "Barricade", shown = false, barricade },
    raiders,
  }
end

local function crash_site()
  local car = vehicles.hatchback { color = palette.purple }
  local crying = object { name = "Crying", shown = false, flashes.sound(sounds.baby, { loop = true }) }
  return object {
    name = "CrashSite", shown = false,
    object {
      name = "CrashedCar", position = places.crash, rotation = { 0, 55, 4 },
      physics.BoxCollider(car.hull), car.object,
      effects.fire { position = { 0, 0.9, 1.1 }, scale = 1.5, flashes.sound(sounds.fire, { loop = true }) },
    },
    model.part {
      name = "Pram", mesh = pram, position = places.pram, rotation = { 0, 100, 0 },
      model.part {
        name = "BabyInDanger", mesh = baby, position = { 0, 0.8, 0.05 }, rotation = { -55, 0, 0 }, crying,
        Code_MW_Audio { Player = ref "Hero", Object = ref "Pram", max_Distance = 25, _OnOff = crying },
      },
    },
  }
end

-- The hospital's door faces south. The doctor waves from it, and carries the baby inside.
local function hospital()
  local x, y, z = table.unpack(places.hospital_door)
  local first_step = { 1.4, 0, -5 }
  local cradling = { hand_l = { 0.1, 1.1, 0.26 }, hand_r = { 0.1, 1.16, 0.26 } }
  local drop_off = waypoint("BabyDropOff", { x, y, z - 5.5 }, "hospital", { Name = "BabyProbe", Baby_Drop = true })
  table.insert(drop_off, people.figure("doctor", {
    name = "WaitingDoctor", position = { 0, 0, 3.5 }, rotation = { 0, 180, 0 },
    anim.Animator { graph = graph.playing(clips.wave) },
  }))
  local held = model.part { name = "Baby", mesh = baby, position = { 0, 0, 0.27 }, rotation = { -25, 0, -65 } }
  return {
    drop_off,
    object {
      name = "HandOver", shown = false, position = places.hospital_door,
      audio.Source { clip = sounds.success },
      people.figure("doctor", {
        name = "Doctor", position = first_step, rotation = { 0, -10, 0 }, attach = { Chest = held },
        anim.Animator { enabled = false, graph = graph.playing(clips.variant("walk", { over = cradling })) },
        kits.Tween { enabled = false, from = first_step, to = { 0, 0, 3 }, duration = HAND_OVER_SECONDS + 2 },
      }),
    },
    views.cutaway { name = "HandOverCamera", position = { x - 6, y + 1.7, z - 2.2 }, rotation = { 5, 96, 0 } },
  }
end

local function controller(raiders)
  return Code_Mission_Wise {
    _Level_String = "MISSION ", _Level_Text = ref "StoryPanel/Title", Player = ref "Hero", Contoller = ref "Hud",
    _Slider = ref "StoryProgress", UI_Text_Mission = ref "StoryProgress/Label",
    UI_Task = ref "Task", UI_Task_Text = { ref "RaidChat", ref "BabyChat" },

    _L_Task = ref "StartRaid", _L_Task_T_G = ref "RaidHint", _L_AI = raiders, _L_Btn = ref "Laser",
    _L_Point_Start = ref "RaidStart", _L_Point_Mid = ref "RaidMiddle", _L_Point_End = ref "RaidEnd",

    _B_Task = ref "TakeBaby", _B_Task_T_G = ref "BabyHint",
    _B_Point_Start = ref "BabyPickUp", _B_Point_Mid = ref "CrashSite", _B_Point_End = ref "BabyDropOff",
    _B_Man_Fire = ref "BabyInDanger", _B_Man_Back = ref "CarriedBaby", _B_Man_End = ref "HandOver",
    _B_Auto = true, _Camera = ref "HandOverCamera", _Doctor = ref "Doctor", _Walk = ref "Doctor",
    _B_Point_Mid_Timer = 1, _B_Done = HAND_OVER_SECONDS, _Col_Org = ref "RaidProbe", _Col_Baby = ref "BabyProbe",

    _Dnc_Active = { true, false }, _Dnc_On = true, _Dnc_Timer = 3, Reward = ref "RewardCover",
  }
end

--- Dresses the scene for the mission that runs: the story's panel in place of the phone's, and no laser until the
--- raid begins.
local function dressing()
  return Code_MW_UI {
    _Air = true, a_Lazer = true, a_Baby = true, _Ground = true, g_Lazer = true, g_Baby = true,
    a_Lazer_Obj = { ref "StoryPanel", ref "Barricade" },
    g_Lazer_Obj = { ref "Goals", ref "Laser", ref "ParkedCar", ref "ParkedBike" },
    a_Baby_Obj = { ref "StoryPanel", ref "Traffic" }, g_Baby_Obj = { ref "Goals" },
  }
end

function story.objects()
  local raiders, raid_objects = raid()
  return object {
    name = "Story",
    controller(raiders), dressing(),
    raid_objects,
    crash_site(),
    waypoint("BabyPickUp", places.pram, "baby", { Name = "BabyProbe", Baby_Pick = true }),
    hospital(),
    object { name = "TaskOpener", shown = false, CMW_JustOn {} },
  }
end

return story
