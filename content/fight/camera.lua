-- The side-on camera: a rig that follows the hero, and under it the camera that shakes.

local FURTHEST = -100 -- the x at which it stops outside a wave

local function shake(first) return { { 0, 0 }, { 0.08, first }, { 0.2, -first }, { 0.35, first / 2 }, { 0.5, 0 } } end

return function(options)
  return object { name = "CameraRig", shown = options.shown,
    CameraFollowVq {
      distanceToTarget = 9, heightOffset = -3.2, viewAngle = -21, DampX = 5, DampY = 1,
      MinLeft = 0, MaxRight = FURTHEST, AreaColliderViewOffset = 4,
    },
    object { name = "Camera", tag = "MainCamera", render.Camera { fieldOfView = 42 }, CamSlowMotionDelay {},
      CamShake { camShakeX = shake(0.6), camShakeY = shake(-0.8), camShakeZ = shake(0.2), randomize = true },
    },
  }
end
