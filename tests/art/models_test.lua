-- Every vehicle and prop builds, and vehicles have the parts that games look up by name.
local WHEELS = { "WheelFrontLeft", "WheelRearRight" }
local PARTS = {
  saloon = { "Door", "SteeringWheel/GripLeft", "BrakeLights", table.unpack(WHEELS) },
  police = { "BeaconLeft", "BeaconRight" },
  ambulance = { "RearDoorLeft", "RearDoorRight", "Stretcher/Bed", table.unpack(WHEELS) },
  motorbike = { "Fork/AxleFront/WheelFront", "AxleRear/WheelRear" },
  tank = { "Turret/Barrel/Muzzle" },
  helicopter = { "Rotor", "TailRotor" },
}

load_scene("Models", [[
  local props, everything = require "art.props", {}
  for name, build in pairs(require "art.vehicles") do
    table.insert(everything, object { name = name, build().object })
  end
  for _, name in ipairs(props.names) do table.insert(everything, props[name]()) end
  return scene { everything }
]])

for vehicle, parts in pairs(PARTS) do
  for _, part in ipairs(parts) do assert(find(vehicle):find(part), ("the %s has no %s"):format(vehicle, part)) end
end
