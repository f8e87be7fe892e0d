return require "fight.action_icon" "arrow-up-bold"
