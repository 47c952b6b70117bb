#include "platform/openal_audio.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include "platform/sound_file.h"
#include "platform/voice_pool.h"

namespace pb {
namespace {

constexpr std::size_t kVoices = 32;
/// The bake leaves room for a busy mix, and the device's limiter catches what is louder still.
constexpr float kMasterGain = 1.6F;
/// The rising ladders have no top, and beyond an octave and a half they would only be shrill.
constexpr double kHighestPitch = 3;
constexpr double kLowestPitch = 0.25;

/// ALSA's own signature. ALSA is OpenAL's library, not one that the game is built against.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound device OpenAL Soft, and ALSA under it, print ten lines of their own. Someone who asks
/// OpenAL for its log (ALSOFT_LOGLEVEL) wants to hear both; otherwise the game says what matters in one line.
void quietSoundLibraries() {
  if (std::getenv("ALSOFT_LOGLEVEL")) return;
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  // OpenAL Soft opens ALSA by this name, and the handle is kept for as long as the process runs.
  if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY)) {
    using SetHandler = int (*)(AlsaErrorHandler);
    if (const auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
      set(&ignoreAlsaError);
    }
  }
}

using DeviceHandle = std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)>;
using ContextHandle = std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)>;

ContextHandle createContext(ALCdevice* device, OpenAlAudio::Output output) {
  std::vector<ALCint> wishes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
  if (output == OpenAlAudio::Output::Loopback) {
    wishes.insert(wishes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT, ALC_FREQUENCY, OpenAlAudio::kLoopbackRate});
  }
  wishes.push_back(0);
  return {device ? alcCreateContext(device, wishes.data()) : nullptr, alcDestroyContext};
}

ALint sourceValue(ALuint source, ALenum property) {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

bool isPlaying(ALuint source) { return sourceValue(source, AL_SOURCE_STATE) == AL_PLAYING; }

void fill(ALuint buffer, const SoundFile& file, std::span<const std::int16_t> samples) {
  alBufferData(buffer, file.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size_bytes()), file.rate());
}

ALuint loadWhole(SoundFile file) {
  std::vector<std::int16_t> samples(file.sampleCount());
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  fill(buffer, file, file.read(samples, false));
  return buffer;
}

/// A piece of music that is playing.
class Stream {
 public:
  Stream(const std::filesystem::path& path, bool looping, float pitch) : file(path), loop(looping) {
    alGenSources(1, &source);
    alSourcef(source, AL_PITCH, pitch);
    alGenBuffers(kChunks, buffers.data());
    feed();
  }

  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;

  ~Stream() {
    alDeleteSources(1, &source);
    alDeleteBuffers(kChunks, buffers.data());
  }

  /// Decodes one chunk at most: that is several steps of music, so the queue fills without a long step.
  void feed() {
    for (ALint played = sourceValue(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(source, 1, &buffer);
    }
    if (sourceValue(source, AL_BUFFERS_QUEUED) == kChunks) return;

    std::array<std::int16_t, kChunkSamples> room;
    const auto samples = file.read(room, loop);
    if (samples.empty()) return;
    fill(buffers[next], file, samples);
    alSourceQueueBuffers(source, 1, &buffers[next]);
    next = (next + 1) % buffers.size();
    // At the start, and again if a stall has let the queue run dry.
    if (!isPlaying(source)) alSourcePlay(source);
  }

 private:
  static constexpr std::size_t kChunkSamples = 8192;  ///< About a tenth of a second in stereo.
  static constexpr ALsizei kChunks = 16;

  SoundFile file;
  bool loop;
  ALuint source = 0;
  std::array<ALuint, kChunks> buffers{};
  std::size_t next = 0;
};

struct Clip {
  std::filesystem::path path;
  float pitch = 1;
  ALuint buffer = 0;  ///< An effect's samples, once it has been heard.
  std::optional<Stream> stream;
};

using Clips = std::unordered_map<const Sound*, Clip>;

std::filesystem::path findFile(const std::filesystem::path& folder, const Sound& sound) {
  const std::string name(sound.name);
  for (const char* extension : {".wav", ".ogg"}) {
    if (auto path = folder / (name + extension); std::filesystem::exists(path)) return path;
  }
  throw std::runtime_error("the sound " + name + " is missing from " + folder.string());
}

}  // namespace

class OpenAlAudio::Mixer {
 public:
  Mixer(DeviceHandle openDevice, ContextHandle itsContext, Clips allClips)
      : device(std::move(openDevice)), context(std::move(itsContext)), clips(std::move(allClips)) {
    alcMakeContextCurrent(context.get());
    alListenerf(AL_GAIN, kMasterGain);
    alGenSources(kVoices, sources.data());
  }

  ~Mixer() {
    alDeleteSources(kVoices, sources.data());
    for (auto& [sound, clip] : clips) {
      clip.stream.reset();
      alDeleteBuffers(1, &clip.buffer);
    }
    alcMakeContextCurrent(nullptr);
  }

  void play(const Sound& sound, int priority, bool loop) {
    Clip* clip = find(sound);
    if (!clip) return;
    try {
      if (clip->path.extension() == ".ogg") {
        clip->stream.emplace(clip->path, loop, clip->pitch);
      } else {
        if (clip->buffer == 0) clip->buffer = loadWhole(SoundFile(clip->path));
        if (const auto grant = pool.start(sound, priority)) startVoice(*grant, *clip, loop);
      }
    } catch (const std::runtime_error& error) {
      // A damaged sound is not worth the player's level: say so once, and go on without it.
      std::cerr << "plumbreeze: " << error.what() << '\n';
      clips.erase(&sound);
    }
  }

  void stop(const Sound& sound) {
    if (Clip* clip = find(sound)) clip->stream.reset();
    for (std::size_t voice = 0; voice < kVoices; ++voice) {
      if (pool.playing(voice) != sound) continue;
      alSourceStop(sources[voice]);
      pool.release(voice);
    }
  }

  void setPitch(const Sound& sound, double pitch) {
    if (Clip* clip = find(sound))
      clip->pitch = static_cast<float>(std::clamp(pitch, kLowestPitch, kHighestPitch));
  }

  void endStep() {
    for (auto& [sound, clip] : clips) {
      if (clip.stream) clip.stream->feed();
    }
    for (std::size_t voice = 0; voice < kVoices; ++voice) {
      if (pool.playing(voice) && !isPlaying(sources[voice])) pool.release(voice);
    }
    pool.endStep();
  }

  [[nodiscard]] ALCdevice* output() const { return device.get(); }

 private:
  Clip* find(const Sound& sound) {
    const auto found = clips.find(&sound);
    return found == clips.end() ? nullptr : &found->second;
  }

  void startVoice(VoicePool::Grant grant, const Clip& clip, bool loop) {
    const ALuint source = sources[grant.voice];
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(clip.buffer));
    alSourcei(source, AL_LOOPING, loop);
    alSourcef(source, AL_PITCH, clip.pitch);
    alSourcef(source, AL_GAIN, grant.gain);
    alSourcePlay(source);
  }

  DeviceHandle device;
  ContextHandle context;
  Clips clips;
  VoicePool pool{kVoices};
  std::array<ALuint, kVoices> sources{};
};

OpenAlAudio::OpenAlAudio(const std::filesystem::path& folder, std::span<const Sound* const> sounds,
                         Output output) {
  Clips clips;
  for (const Sound* sound : sounds) clips[sound].path = findFile(folder, *sound);

  quietSoundLibraries();
  DeviceHandle device(
      output == Output::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr),
      alcCloseDevice);
  if (ContextHandle context = createContext(device.get(), output)) {
    mixer = std::make_unique<Mixer>(std::move(device), std::move(context), std::move(clips));
  } else {
    std::cerr << "plumbreeze: there is no sound device to play on, so the game plays silent\n";
  }
}

OpenAlAudio::~OpenAlAudio() = default;

void OpenAlAudio::play(const Sound& sound, int priority, bool loop) {
  if (mixer) mixer->play(sound, priority, loop);
}

void OpenAlAudio::stop(const Sound& sound) {
  if (mixer) mixer->stop(sound);
}

void OpenAlAudio::setPitch(const Sound& sound, double pitch) {
  if (mixer) mixer->setPitch(sound, pitch);
}

void OpenAlAudio::endStep() {
  if (mixer) mixer->endStep();
}

void OpenAlAudio::pause() {
  if (mixer) alcDevicePauseSOFT(mixer->output());
}

void OpenAlAudio::resume() {
  if (mixer) alcDeviceResumeSOFT(mixer->output());
}

void OpenAlAudio::render(std::span<float> samples) {
  std::ranges::fill(samples, 0.0F);
  if (mixer) alcRenderSamplesSOFT(mixer->output(), samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

}  // namespace pb
