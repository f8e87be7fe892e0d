return require "fight.action_icon" "undo"
