-- The fight game's named sounds, for a scene that has none of its own.
return template { name = "AudioPlayer", require("fight.sound").player() }
