--- A row's hand-over from its film to play, shown by the instruction's start: the chosen rescuer steps in with his
--- camera, controls and touch pad, and the film is put away.
local HEROES = { "Robot", "Spider" }

return function(film)
  local by_kind = {}
  for _, kind in ipairs(HEROES) do
    by_kind[kind] = object {
      name = kind, shown = false,
      Doctor_Robot {
        Cut_S_L = film, Player_ = ref("Heroes/" .. kind), Cam = ref "PlayerCamera", Ui = ref "PlayerCanvas",
        Touc = ref "TouchPad",
      },
    }
  end
  return object { name = "IntoPlay", shown = false, which_on(by_kind), by_kind.Robot, by_kind.Spider }
end
