-- The fight game's camera, for a scene that has none of its own.
return template { name = "GameCamera", require "fight.camera" { shown = true } }
