-- The robot that a player buys in the hero shop wears his own detail pictures in play, on the materials that his
-- figure is drawn with.

local menus = require "lib.menus"
local rescue = require "lib.rescue"

local GAME = "city_rescue"

--- Buys and selects the hero `number` in the shop by taps, starts the first level, and gives the rescuer on foot.
local function play_bought(number)
  restart()
  menus.set_progress(GAME, { settings = { TotalCoins = 20000 } })
  menus.launch()
  tap "Play"
  menus.wait_for_scene "Mode"
  menus.choose_mode(GAME)
  menus.choose_player(GAME, { hero = number })
  assert(setting("Robo" .. number - 1) == 1 and setting "RS_Number" == number, "the shop sold and chose him")
  menus.choose_level(GAME, 1)
  menus.wait_for_scene "Rescue"
  rescue.pass_film()
  return component("GameManager").Player
end

local function the_bought_robot_wears_his_own_pictures()
  -- The shop's heroes 3 and 7 are the second and the fourth robot.
  local bought = {
    [3] = { name = "SKYLANCE", look = "robot_2", place = 1 }, [7] = { name = "IRONHORN", look = "robot_4", place = 3 },
  }
  for number, hero in pairs(bought) do
    local place = hero.place
    local looks = play_bought(number):find "Looks"
    local pictures = module "art.people.robot_pictures"
    local dressing = looks:component "AssignTexture"
    assert(dressing.num == place, ("%s is robot %d, not %d"):format(hero.name, place, dressing.num))
    local worn = pictures[hero.look]
    assert(dressing.bodyTextures[place + 1] == worn.body and dressing.headTextures[place + 1] == worn.head,
      hero.name .. " is given his own pictures")
    assert(worn.body ~= pictures.robot_1.body, "each robot has pictures of his own")

    local figure = looks:find(hero.name)
    assert(figure.active, hero.name .. " is the one shown")
    local renderers, heads = components("render::MeshRenderer", figure), 0
    assert(#renderers > 10, "his figure is built")
    for _, renderer in ipairs(renderers) do
      local part = renderer.object
      if not part.path:find("/Hand/", 1, true) then
        local head = part.name == "Head"
        if head then heads = heads + 1 end
        local wanted = head and dressing.headMat or dressing.bodyMat
        assert(renderer.materials[1] == wanted, part.path .. " wears the material that takes his pictures")
      end
    end
    assert(heads == 1, "one head")
  end
end

the_bought_robot_wears_his_own_pictures()
