-- The scenes with their modules. A scene's index is its place here, from 0; the game starts in the first.
return {
  { "Boot", "shell.scenes.boot" },
  { "A", "shell.scenes.splash" },
  { "B", "shell.scenes.privacy" },
  { "MainMenu", "shell.scenes.main_menu" },
  { "Mode", "shell.scenes.mode" },
  { "Player", "shell.scenes.player" },
  { "Level", "shell.scenes.level" },
  { "GamePlay", "city.scene" },
  { "PuzzleGameplay", "puzzle.scene" },
  { "SelectPackScene", "puzzle.pack_scene" },
  { "SelectLevel", "puzzle.level_scene" },
  { "Rescue", "rescue.scene" },
  { "OpenWorld", "openworld.scene" },
  { "Fight", "fight.scene" },
  { "Films", "rescue.film_reel" },
  { "Sky", "shell.scenes.sky" },
}
