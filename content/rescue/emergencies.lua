--- The emergency of each level row: its film (a module of `rescue.films`), the shot that may follow its call
--- (`aftermath`), and its casualty, a look or a species.
return {
  [0] = { title = "Van crash", film = "van_crash", look = "man_1" },
  [1] = { title = "Heart attack", film = "jogger", look = "man_2" },
  [2] = { title = "Missile strike", film = "missile_strike", look = "woman_1" },
  [3] = { title = "Car accident", film = "car_accident", look = "woman_2" },
  [4] = { title = "Dog attack", film = "dog_attack", look = "man_3" },
  [5] = { title = "Gas fire", film = "gas_fire", look = "man_4" },
  [6] = { title = "Shooting", film = "shooting", look = "man_5" },
  [7] = { title = "Electric shock", film = "tower_shock", look = "worker" },
  [8] = { title = "Tyre blast", film = "tyre_blast", look = "man_1" },
  [9] = { title = "Helicopter crash", film = "helicopter_crash", look = "man_2" },
  [10] = { title = "Poacher's shot", film = "poacher", species = "zebra" },
  [11] = { title = "Sick zebra", film = "sick_zebra", species = "zebra" },
  [12] = { title = "Elephant rampage", film = "zoo_rampage", species = "crocodile" },
  [13] = { title = "Sick bear", film = "sick_bear", species = "bear" },
  [14] = { title = "Big cat fight", film = "big_cat_fight", species = "lion" },
  [15] = { title = "Stuck sheep", film = "stuck_sheep", species = "sheep" },
  [16] = { title = "Sick tiger", film = "sick_tiger", aftermath = "tiger_collapse", species = "tiger" },
  [17] = { title = "Cat run over", film = "cat_accident", species = "cat" },
  [18] = { title = "Tiger attack", film = "tiger_hunt", species = "gazelle" },
  [19] = { title = "Bear on the road", film = "bear_accident", species = "bear" },
}
