// Sound recipes rendered to files, for listening to them and measuring them outside the game.

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "platform/audio/synthesiser.h"
#include "platform/content/content.h"
#include "playtest/command.h"

namespace {

constexpr float kFullScale = 32767;
constexpr int kBytesPerSample = 2;

template <class Whole>
void put(std::ofstream& file, Whole value) {
    for (std::size_t byte = 0; byte < sizeof(Whole); ++byte) file.put(static_cast<char>((value >> (8 * byte)) & 0xFF));
}

/// Writes mono 16-bit samples as a WAV file.
void writeWave(const std::filesystem::path& path, const std::vector<float>& samples) {
    std::ofstream file(path, std::ios::binary);
    if (!file) raiseError(fmt::format("cannot write {}", path.string()));
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    file.write("RIFF", 4);
    put<std::uint32_t>(file, 36 + dataBytes);
    file.write("WAVEfmt ", 8);
    put<std::uint32_t>(file, 16);
    put<std::uint16_t>(file, 1);  // Whole-number samples.
    put<std::uint16_t>(file, 1);  // One channel.
    put<std::uint32_t>(file, audio::kSampleRate);
    put<std::uint32_t>(file, audio::kSampleRate * kBytesPerSample);
    put<std::uint16_t>(file, kBytesPerSample);
    put<std::uint16_t>(file, 8 * kBytesPerSample);
    file.write("data", 4);
    put<std::uint32_t>(file, dataBytes);
    for (const float sample : samples) {
        put(file, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(sample * kFullScale))));
    }
}

}  // namespace

/// write_sound(module, name, file): renders the sound `name` of a content module, such as "art.sounds", to a WAV file.
/// The samples are the ones that the game plays, before any source's volume or pitch.
COMMAND(write_sound) {
    const Value library = content::loadModule(arguments[0].asText());
    const std::string& name = arguments[1].asText();
    for (const auto& [field, description] : library.asTable().fields) {
        if (field != name) continue;
        writeWave(arguments[2].asText(), audio::synthesise(*valueAs<Shared<audio::Sound>>(description)));
        return {};
    }
    raiseError(fmt::format("{} has no sound named {}", arguments[0].asText(), name));
}
