-- playtest tools/viewers/sounds.lua FOLDER [NAME...]: renders every sound effect and every tune (or only those named)
-- to FOLDER/NAME.wav, mono at the game's sample rate, to be heard or measured, for instance with
-- `sox FILE -n stat` and `sox FILE -n spectrogram -o FILE.png`.
local folder = assert(arg[1], "give a folder for the files")
local wanted = {}
for index = 2, #arg do wanted[arg[index]] = true end

local count = 0
for _, library in ipairs { "art.sounds", "art.music" } do
  local names = {}
  for name in pairs(module(library)) do names[#names + 1] = name end
  table.sort(names)
  for _, name in ipairs(names) do
    if next(wanted) == nil or wanted[name] then
      write_sound(library, name, ("%s/%s.wav"):format(folder, name))
      count = count + 1
    end
  end
end
print(("%d sounds written to %s"):format(count, folder))
