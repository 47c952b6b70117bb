#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include <sndfile.h>

namespace pb {

/// A baked sound, decoded a piece at a time into interleaved 16-bit samples.
class SoundFile {
 public:
  /// Throws std::runtime_error, naming the file, when it is not mono or stereo sound.
  explicit SoundFile(const std::filesystem::path& path);

  [[nodiscard]] int channels() const { return info.channels; }
  [[nodiscard]] int rate() const { return info.samplerate; }
  [[nodiscard]] std::size_t sampleCount() const { return static_cast<std::size_t>(info.frames * channels()); }

  /// Fills as much of `room` as the file has left, and returns that part. A loop goes on from its start.
  std::span<const std::int16_t> read(std::span<std::int16_t> room, bool loop);

 private:
  SF_INFO info{};
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file;
};

}  // namespace pb
