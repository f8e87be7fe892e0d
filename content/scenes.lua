-- The scenes with their modules. A scene's index is its place here, from 0; the game starts in the first.
return {
}
