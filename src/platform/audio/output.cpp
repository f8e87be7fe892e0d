/*
 * Plays sounds through OpenAL, either to the speakers or into memory. The caller hands `play()`
 * the full set of channels each time; players whose id is gone are dropped, unused buffers freed,
 * and the rest started or updated. Samples are made from a sound's recipe when it is first asked
 * for, and a channel whose samples are still in the making waits silently for a later call.
 */
#include "platform/audio/output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <future>
#include <map>

#include "platform/audio/synthesiser.h"

namespace audio {
namespace {

constexpr size_t kMostChannels = 48;
/// A sound up to this many seconds is made on the spot, so that it is not heard late.
constexpr float kLongestMadeAtOnce = 1;

/// A sound's samples on the device.
class Buffer {
public:
    // A deferred task runs inside `get()`, on the thread that calls `name()`; a longer sound gets
    // its own thread. The task works on its own copy of the recipe.
    explicit Buffer(const Shared<Sound>& sound)
        : sound_(sound),
          samples_(std::async(sound->length() > kLongestMadeAtOnce ? std::launch::async : std::launch::deferred,
                              synthesise, Recipe(*sound))) {}
    ~Buffer() { alDeleteBuffers(1, &name_); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    /// 0 while the samples are being made.
    ALuint name() {
        // `get()` leaves the future invalid, so the upload happens once and later calls just
        // return the name.
        if (samples_.valid() && !busy()) {
            const std::vector<float> samples = samples_.get();
            alGenBuffers(1, &name_);
            alBufferData(name_, AL_FORMAT_MONO_FLOAT32, samples.data(),
                         static_cast<ALsizei>(samples.size() * sizeof(float)), kSampleRate);
        }
        return name_;
    }

    // A count of 1 means that only this buffer still holds the sound. A busy one is kept, because
    // destroying the future of a running async task would block until it ends.
    bool unused() const { return sound_.use_count() == 1 && !busy(); }

private:
    bool busy() const {
        // A deferred task reports `deferred`, not `timeout`, so it does not count as busy.
        return samples_.valid() && samples_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
    }

    Shared<Sound> sound_;
    std::future<std::vector<float>> samples_;
    ALuint name_ = 0;
};

/// A channel that is being heard.
class Player {
public:
    Player(ALuint buffer, const Channel& channel) : sound_(channel.sound) {
        alGenSources(1, &name_);
        alSourcei(name_, AL_BUFFER, static_cast<ALint>(buffer));
        // The position is used only at the start; after that the source keeps its own time, and
        // `follow()` leaves it alone.
        alSourcef(name_, AL_SEC_OFFSET, channel.position);
        follow(channel);
        alSourcePlay(name_);
    }
    ~Player() { alDeleteSources(1, &name_); }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    void follow(const Channel& channel) const {
        alSourcef(name_, AL_GAIN, channel.gain);
        alSourcef(name_, AL_PITCH, channel.pitch);
        alSourcei(name_, AL_LOOPING, channel.loop ? AL_TRUE : AL_FALSE);
        // OpenAL's default listener looks along -z, hence the flipped sign.
        alSource3f(name_, AL_POSITION, channel.direction.x, channel.direction.y, -channel.direction.z);
    }

private:
    Shared<Sound> sound_;  ///< Keeps the buffer in use.
    ALuint name_ = 0;
};

/// Without a sound card the system's sound libraries print a screenful of errors, though silence is no fault.
ALCdevice* openDeviceQuietly() {
    // The descriptor itself is redirected, since C libraries write to it directly. This holds for
    // the whole process until it is put back.
    const int terminal = dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY);
    if (terminal >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(terminal, STDERR_FILENO);
    close(nowhere);
    close(terminal);
    return device;
}

}  // namespace

/// The open device and what has been handed to it.
struct Output::State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // The key stays unique because the buffer shares ownership of its sound, so the address cannot
    // be reused while the entry exists.
    std::map<const Sound*, Buffer> buffers;
    std::map<std::uint64_t, Player> players;
};

Output::Output() : state_(std::make_unique<State>()) {}

Output::~Output() {
    // OpenAL refuses to delete a buffer that a source still uses, so players go first. Both need
    // the context, and the context needs the device.
    state_->players.clear();
    state_->buffers.clear();
    alcMakeContextCurrent(nullptr);
    if (state_->context) alcDestroyContext(state_->context);
    if (state_->device) alcCloseDevice(state_->device);
}

std::unique_ptr<Output> Output::open(Target target) {
    // Stereo floats, so that one rendered frame fills one `Vec2`. The list ends with 0.
    constexpr ALCint kMemoryFormat[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kSampleRate, 0};
    const bool toMemory = target == Target::Memory;
    std::unique_ptr<Output> output(new Output());
    State& state = *output->state_;
    state.device = toMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : openDeviceQuietly();
    if (state.device) state.context = alcCreateContext(state.device, toMemory ? kMemoryFormat : nullptr);
    // On failure the destructor of `output` cleans up whatever was opened.
    if (!state.context || !alcMakeContextCurrent(state.context)) return nullptr;
    alDistanceModel(AL_NONE);  // The gain of a channel already holds its distance.
    return output;
}

void Output::play(std::vector<Channel> channels) {
    if (channels.size() > kMostChannels) {
        // Of 50 channels the 2 quietest go. The stable sort keeps equal gains in the caller's
        // order, so the choice between them does not jump about if that order holds.
        std::ranges::stable_sort(channels, std::greater(), &Channel::gain);
        channels.resize(kMostChannels);
    }
    // Players go before buffers are checked, since a player holds a share of its sound and would
    // make its buffer look used.
    std::erase_if(state_->players, [&](const auto& player) {
        return std::ranges::find(channels, player.first, &Channel::id) == channels.end();
    });
    std::erase_if(state_->buffers, [](const auto& buffer) { return buffer.second.unused(); });

    for (const Channel& channel : channels) {
        // `try_emplace` builds a buffer only for a sound not yet in the map, so channels with the
        // same sound share one.
        const ALuint buffer = state_->buffers.try_emplace(channel.sound.get(), channel.sound).first->second.name();
        if (buffer != 0) state_->players.try_emplace(channel.id, buffer, channel).first->second.follow(channel);
    }
}

std::vector<Vec2> Output::render(int count) {
    std::vector<Vec2> samples(count);
    // `count` is in frames, that is left and right pairs, not single floats.
    alcRenderSamplesSOFT(state_->device, samples.data(), count);
    return samples;
}

}  // namespace audio
