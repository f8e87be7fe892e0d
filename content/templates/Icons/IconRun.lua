return require "fight.action_icon" "fast-forward"
