return require "fight.action_icon" "run"
