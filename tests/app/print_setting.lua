-- Prints one stored value: print_setting.lua KEY
print(setting(arg[1]))
