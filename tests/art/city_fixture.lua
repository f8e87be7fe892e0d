-- A small city with a block of every kind, away from the origin.
return require("art.city").build { map = { "DOAS", "RIHP", "ZCW." }, origin = { 100, -0.8, 40 }, coast = "east" }
