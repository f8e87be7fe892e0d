-- Makes a function that holds or lets go of a control, if it is not so already.

return function()
  local down = {}
  return function(control, wanted)
    if wanted == (down[control] or false) or (wanted and not can_tap(control)) then return end
    down[control] = wanted
    if wanted then press(control) else release(control) end
  end
end
