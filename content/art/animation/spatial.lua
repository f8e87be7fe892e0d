-- The vector { x, y, z } and quaternion { x, y, z, w } arithmetic that posing a limb needs.
local spatial = {}

function spatial.add(a, b)
  return { a[1] + b[1], a[2] + b[2], a[3] + b[3] }
end

function spatial.subtract(a, b)
  return { a[1] - b[1], a[2] - b[2], a[3] - b[3] }
end

function spatial.length(v)
  return math.sqrt(v[1] * v[1] + v[2] * v[2] + v[3] * v[3])
end

--- Between two lists of numbers of the same length.
function spatial.mix(a, b, fraction)
  local result = {}
  for i = 1, #a do
    result[i] = a[i] + (b[i] - a[i]) * fraction
  end
  return result
end

--- The rotation by roll, then pitch, then yaw, in degrees.
function spatial.euler(pitch, yaw, roll)
  local half = math.pi / 360
  local sx, cx = math.sin(pitch * half), math.cos(pitch * half)
  local sy, cy = math.sin(yaw * half), math.cos(yaw * half)
  local sz, cz = math.sin(roll * half), math.cos(roll * half)
  return {
    cy * sx * cz + sy * cx * sz,
    sy * cx * cz - cy * sx * sz,
    cy * cx * sz - sy * sx * cz,
    cy * cx * cz + sy * sx * sz,
  }
end

--- The rotation b, then a.
function spatial.compose(a, b)
  return {
    a[4] * b[1] + a[1] * b[4] + a[2] * b[3] - a[3] * b[2],
    a[4] * b[2] + a[2] * b[4] + a[3] * b[1] - a[1] * b[3],
    a[4] * b[3] + a[3] * b[4] + a[1] * b[2] - a[2] * b[1],
    a[4] * b[4] - a[1] * b[1] - a[2] * b[2] - a[3] * b[3],
  }
end

function spatial.inverse(q)
  return { -q[1], -q[2], -q[3], q[4] }
end

function spatial.rotate(q, v)
  local tx, ty, tz = 2 * (q[2] * v[3] - q[3] * v[2]), 2 * (q[3] * v[1] - q[1] * v[3]), 2 * (q[1] * v[2] - q[2] * v[1])
  return {
    v[1] + q[4] * tx + q[2] * tz - q[3] * ty,
    v[2] + q[4] * ty + q[3] * tx - q[1] * tz,
    v[3] + q[4] * tz + q[1] * ty - q[2] * tx,
  }
end

local function angle_opposite(far, a, b)
  return math.deg(math.acos(math.max(-1, math.min(1, (a * a + b * b - far * far) / (2 * a * b)))))
end

--- Bends a limb that hangs straight down and hinges about x so that its end reaches a point, measured from its root.
--- The fold is 1 for a knee and -1 for an elbow; the swivel turns the limb about the line to the point.
--- Returns the rotations of the upper and the lower part.
function spatial.reach(point, upper, lower, fold, swivel)
  local distance = math.max(spatial.length(point), 0.01)
  local pitch = math.deg(math.atan(-point[3], -point[2]))
  local roll = math.deg(math.asin(point[1] / distance))
  local lift = angle_opposite(lower, upper, distance)
  local bend = 180 - angle_opposite(distance, upper, lower)
  local aimed = spatial.compose(spatial.euler(pitch, 0, roll), spatial.euler(-fold * lift, swivel, 0))
  return aimed, spatial.euler(fold * bend, 0, 0)
end

return spatial
