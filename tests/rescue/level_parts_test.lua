-- The first-aid engine's edges, the balance's limit, and the small components that the shipped scene does not use.

local function open(settings)
  restart()
  for name, value in pairs { Mode = 1, RS_Player = "Robot", RS_Number = 1 } do set_setting(name, value) end
  for name, value in pairs(settings) do set_setting(name, value) end
  load_scene "Rescue"
  wait(1.5)
  return component "GameManager", component "Ui_Handler"
end

--- Opens a level with the ambulance parked at its casualty.
local function park(settings)
  local manager = open(settings)
  manager:Chk_Coins()
  manager:GamePlay()
  component("Level_Deside"):Level()
  manager.Ambulance:component("AmbulanceController"):DoSomething()
  return manager
end

local function a_panel_hidden_early_and_a_pump_let_go_do_not_advance()
  local manager = park { CurrentLevel = 4 }
  wait(4)
  manager.Workingpannel.shown = false
  manager:PumpHeartFun()
  wait(9)
  manager:PumheartFalse()
  manager:PumpHeartFun()
  wait(9)
  assert(manager.WorkingCount == 0 and not manager.Workingpannel.active)
  wait(1.1)
  assert(manager.Workingpannel.active, "ten seconds of holding finish the step")
end

local function a_pressed_button_cannot_be_pressed_again()
  local manager = park {}
  local handlers = { Pullbutton = "PullButtonFun", OpenVanDoor = "GrabButtonFun", DoorButton = "DoorButtonFun" }
  for button, handler in pairs(handlers) do
    manager[button].shown = true
    manager[handler](manager)
    assert(not manager[button].shown, button)
  end
end

local function the_balance_stops_at_its_largest_value()
  local largest = 0x7FFFFFFF
  local _, results = open { TotalCoins = largest // 2 + 5 }
  component("CheckForMode"):Chk_Coins()
  assert(setting "TotalCoins" == largest)
  results:GameCompleted()
  assert(setting "TotalCoins" == largest)
end

local function a_stored_level_beyond_the_ten_plays_its_row()
  local manager = open { CurrentLevel = 12 }
  assert(manager.LevelCount == 12)
  manager = open { Mode = 2, CurrentLevel2 = 1 }
  manager:ShuffleSound()
  assert(manager.LevelCount == 19 and manager.soundCounter == 10, "the animal tunes wrap round")
end

local function a_skin_without_an_entry_changes_nothing()
  for number, expected in pairs { [2] = "First", [4] = "Second", [5] = "First", [7] = "First" } do
    restart()
    set_setting("RS_Number", number)
    spawn [[object {
      AssT_Sm { Main = true, Body = ref "First", Env = { ref "First", ref "Second" } },
      AssignTexture { bodyMat = render.Material {}, headMat = render.Material {} },
      object { name = "First" }, object { name = "Second", shown = false },
    }]]
    step(2)
    assert(find(expected).shown and find("First").shown ~= find("Second").shown, "hero " .. number)
  end
end

local function the_engine_swells_with_the_pedal_unless_music_is_off()
  restart()
  local engine = spawn "object { audio.Source {}, Race_UpDown { vol = 0.5 } }"
  local pedals, source = engine:component "Race_UpDown", engine:component "audio.Source"
  pedals:Speed_inc()
  wait(1.05)
  assert(math.abs(source.volume - 0.6) < 0.015)
  pedals:Speed_dec()
  wait(2)
  assert(source.volume > 0.1 and source.volume <= 0.2)
  set_setting("Music", 1)
  pedals:Speed_inc()
  assert(not source.enabled and not pedals.Race)
end

local function the_development_switch_opens_the_last_game_set()
  restart()
  set_setting("CurrentLevel2", 4)
  spawn "object { Test_GM { Test = true, City = true, Animal = true } }"
  assert(setting "Mode" == 2 and setting "CurrentLevel2" == 0)
end

a_panel_hidden_early_and_a_pump_let_go_do_not_advance()
a_pressed_button_cannot_be_pressed_again()
the_balance_stops_at_its_largest_value()
a_stored_level_beyond_the_ten_plays_its_row()
a_skin_without_an_entry_changes_nothing()
the_engine_swells_with_the_pedal_unless_music_is_off()
the_development_switch_opens_the_last_game_set()
