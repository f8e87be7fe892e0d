-- Prints every stored value as KEY=VALUE, one a line: print_settings.lua
for _, key in ipairs(setting_keys()) do print(("%s=%s"):format(key, setting(key))) end
