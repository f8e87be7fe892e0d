return require "fight.action_icon" "shield"
