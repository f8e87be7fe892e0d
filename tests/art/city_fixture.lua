-- A small city with a block of every kind, away from the origin. Returns only the kit's data beside its root.
return require("art.city").build { map = { "DOAS", "RIHP", "ZCW." }, origin = { 100, -0.8, 40 }, coast = "east" }
