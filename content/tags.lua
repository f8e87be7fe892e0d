-- Every tag that an object may carry.
return {
  "Untagged",
  "MainCamera",
  "Player",
  "Enemy",
  "Water",
  "Buildings",
  "FreeClimb",
  "street",
}
