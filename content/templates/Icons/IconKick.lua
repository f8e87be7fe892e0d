return require "fight.action_icon"(require("ui.pictures").boot)
