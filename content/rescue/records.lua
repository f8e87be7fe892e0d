-- The level manager's record of a row, with the objects that it names.
local deferred = require "rescue.deferred"
local effects = require "art.effects"
local emergencies = require "rescue.emergencies"
local ground = require "rescue.ground"
local into_play = require "rescue.into_play"
local props = require "art.props"
local sites = require "rescue.sites"
local sounds = require "art.sounds"

local TRAPPED_ROW = 0

local cone = template { name = "WarningCone", render.MeshRenderer { mesh = props.mesh.cone } }

local function set_part(builder, site, name, shown)
  return deferred.part("rescue.sites.sets", builder, site.row, { name = name, shown = shown })
end

local function patient_of(site)
  -- What the rescuer faces as he steps out of the ambulance; on the ground, so that he stands upright.
  local look_target = object { name = "LookTarget" }
  if site.row == TRAPPED_ROW then
    look_target.position = ground.position(site.casualty)
    local trapped = set_part("trapped_driver", site, "Patient", true)
    table.insert(trapped, look_target)
    return trapped
  end
  return deferred.part("rescue.casualties", "on_ground", site.row, {
    name = "Patient", shown = true, position = ground.position(site.casualty),
    rotation = { 0, site.casualty.bearing, 0 }, look_target,
  })
end

--- The objects that the steps work on, and the list by which the record names them.
local function props_of(site)
  if site.row == TRAPPED_ROW then
    local jam, freed = set_part("jam", site, "Jam", true), set_part("freed_door", site, "FreedDoor", false)
    return { jam, freed }, { false, false, jam, freed }
  end
  if site.drop then
    local ending = deferred.part("rescue.endings", "on_foot", site.row, { name = "OwnEnding" })
    return { ending }, { ending }
  end
  local fires, named = {}, {}
  for index, offset in ipairs(site.fires or {}) do
    fires[index] = effects.fire {
      position = ground.position(ground.plus(site.park, offset), 0.7), scale = 1.7,
      audio.Source { clip = sounds.fire, loop = true, spatialBlend = 1 },
    }
    named[index] = fires[index]
  end
  if site.cones then table.insert(named, cone) end
  return fires, named
end

local function points_of(site)
  local work, equipment = {}, {}
  for index, place in ipairs(site.points) do work[index] = ground.point("Work" .. index, place, place.bearing) end
  for index, offset in ipairs(site.cones or {}) do
    equipment[index] = ground.point("Cone" .. index, ground.plus(site.park, offset))
  end
  return work, equipment
end

--- Gives the record and the object that holds its parts. `coins` is the row's hidden set of coins.
return function(row, coins)
  local site = sites[row]
  local placed, named = props_of(site)
  local work, equipment = points_of(site)
  local record = {
    Name = site.title, levelInstruction = site.instruction, WorkingText = site.texts,
    VehiclePoint = ground.point("Start", site.start, site.start[3]),
    PatientPoint = ground.point("PickUp", site.pick_up),
    vehiclePickPoint = ground.point("Parking", site.park, site.park[3]),
    HospitalPoint = ground.point("Drop", site.drop or site.game.bay, 0, site.game.bay_height),
    WorkingPoints = work, PatientVlc = equipment, Patient = patient_of(site), Objects = named,
    CutScene = deferred.part("rescue.levels", "film", row, { name = "Film" }),
    Aftermath = emergencies[row].aftermath and deferred.part("rescue.levels", "aftermath", row, { name = "Aftermath" }),
    WayToPick = deferred.part("rescue.routes", "to_casualty", row, { name = "WayToCasualty" }),
    WaytoDrop = deferred.part("rescue.routes", "to_hospital", row, { name = "WayToHospital" }),
  }
  -- The hand-over puts away what is still on the screen.
  record.IntoPlay = into_play(record.Aftermath or record.CutScene)
  record.GamePlayObject = object {
    name = "InPlay", shown = false, OnOffObjects { objects = { coins } },
    set_part("of_row", site, "Set", true), record.Patient, placed,
  }
  return record, object {
    name = "Row" .. row,
    record.VehiclePoint, record.PatientPoint, record.vehiclePickPoint, record.HospitalPoint, work, equipment,
    record.CutScene, record.Aftermath or false, record.IntoPlay, record.WayToPick, record.WaytoDrop, record.GamePlayObject,
  }
end
