-- The fight game's speed and volumes.
return template { name = "GameSettings", GameSettings { timeScale = 1, MusicVolume = 0.7, SFXVolume = 0.9 } }
