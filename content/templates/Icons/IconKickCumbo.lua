return require "fight.action_icon" "autorenew"
