return require "fight.action_icon" "hand-pointing-right"
