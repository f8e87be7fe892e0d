-- Components that no shipped menu carries, each on a small fixture.
local function fixture(source)
  load_scene("Fixture", "return scene {}")
  return spawn("object { name = 'It', " .. source .. " }")
end

local function restart_object(thing)
  thing.shown = false
  thing.shown = true
end

for _, typer in ipairs { "AutoType { letterPause = 0.1 }", "TxTing { speed = 0.1, getTxT = ref 'It' }" } do
  local it = fixture("ui.Text { text = 'héllo there' }, " .. typer)
  wait(0.15)
  assert(it:component("ui.Text").text == "hé", typer)
  restart_object(it)
  wait(2)
  assert(it:component("ui.Text").text == "héllo there", typer .. " lost its message")
end

do -- A briefing shows its button only once it is typed.
  local it = fixture [[ui.Text {}, object { name = "Whole", ui.Text { text = "Go" } }, object { name = "Ok" },
    texttype { _Typing = "Go", _Speed = 0.5, _Text_Typ = ref "It", _Text_Org = ref "Whole", _Accept = ref "Ok" }]]
  assert(not it:find("Ok").shown)
  wait(0.6)
  assert(it:find("Ok").shown)
end

do -- Short lists are used as far as they go.
  local it = fixture [[ui.Image {}, OnRandomPanel { panels = { ref "Only" } }, OnRandomPanel {}, ADsIcon {},
    SwapBannerImages {}, object { name = "Only" }]]
  for _ = 1, 10 do
    restart_object(it)
    assert(it:find("Only").shown)
  end
  it:component("SwapBannerImages"):GotoLink()
  assert(#asked "Link" == 0)
end

do -- A cycling icon keeps its pace when it is shown again.
  local it = fixture [[ui.Image {}, ADsIconVq { tiMe = 1,
    Image = { render.RenderTexture {}, render.RenderTexture {}, render.RenderTexture {} } }]]
  wait(0.5)
  restart_object(it)
  for _, picture in ipairs { 0, 1, 2, 0 } do
    wait(0.7)
    assert(it:component("ADsIconVq").Current == picture)
    wait(0.35)
  end
end

do -- The sky shop sells its second environment once.
  set_setting("TotalCoins", 70)
  local it = fixture [[ui.Text {}, object { name = "Buy" },
    EnvSel { prices = { 0, 50 }, CashRequired = ref "It", CarsBuy = ref "Buy",
      Env_Lock = { false, false }, Env_Seletor = { false, false } }]]
  local shop = it:component "EnvSel"
  shop:CarCheck(1)
  assert(it:component("ui.Text").text == "$ 50")
  shop:buy_Env()
  assert(setting "TotalCoins" == 20 and setting "Env1" == 1 and setting "SkyBox_1" == 1)
  assert(it:component("ui.Text").text == " USE IT " and not it:find("Buy").shown)
end

do -- The chooser with its own currency.
  set_setting("TotalEarning", 30)
  local it = fixture [[ui.Button {}, object { name = "A" }, object { name = "B" }, object { name = "C" },
    CharacterSelection { left = ref "It", right = ref "It",
      vehicleList = { ref "A", ref "B", ref "C" }, vehiclesPrice = { 0, 20, 20 } }]]
  local chooser = it:component "CharacterSelection"
  for _, stays_locked in ipairs { false, true } do
    chooser:NextVehicle()
    step(1)
    chooser:Play()
    step(1)
    assert(chooser.isLocked == stays_locked and setting "TotalEarning" == 10)
  end
end

do -- A one-visit lock is open now and shut at the next check.
  set_setting("Door", 1)
  local source = "ui.Button {}, myLockSystem { useLock = true, modelevel = true, SetName = 'Door', Lock_Active = true }"
  for _, open in ipairs { true, false } do
    local it = fixture(source)
    step(1)
    assert(it:component("ui.Button").interactable == open)
  end
end

do -- A shop wraps round to its last item.
  local it = fixture [[ui.Text {}, object { name = "A" }, object { name = "B", shown = false },
    Cars_Selection { Cars_Model = { ref "A", ref "B" }, prices = { 0, 9 }, CashRequired = ref "It",
      bodyMat = render.Material {}, bodyTextures = { render.RenderTexture {}, render.RenderTexture {} } }]]
  it:component("Cars_Selection"):PreviousModleBtn()
  assert(it:find("B").shown and it:component("ui.Text").text == "$ 9")
end

do -- Coming back on the day after the first run is noticed across the end of a month.
  set_device { day = 25 }
  fixture "myDate_Set {}"
  assert(setting "myDate_Now" == 31 and setting "myDate_Next" == 1 and setting "myCheck" == 0)
  set_device { day = 26 }
  fixture "myDate_Set {}"
  assert(setting "myCheck" == 1)
end

do -- An update starts only when the store has one.
  for started, available in ipairs { false, true } do
    set_device { updateAvailable = available }
    fixture "InAppUpdate {}"
    wait(2)
    assert(#asked "UpdateStart" == started - 1)
  end
end

do -- The background loader waits for its bar.
  fixture [[ui.Slider {}, ui.Text {},
    LoadingTN { Next_Scene = "B", Speed = 0.02, slider = ref "It", displayText = ref "It" }]]
  wait(1.2)
  assert(scene() == "Fixture")
  wait_for_scene "B"
end
