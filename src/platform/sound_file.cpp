/*
 * Decodes sound samples through libsndfile straight into the caller's buffer, starting over from
 * the first frame while a looping request is not yet full.
 */
#include "platform/sound_file.h"

#include <cstdio>
#include <stdexcept>

namespace pb {

SoundFile::SoundFile(const std::filesystem::path& path)
    : file(sf_open(path.c_str(), SFM_READ, &info), sf_close) {
  if (!file || info.frames <= 0 || info.channels > 2) {
    throw std::runtime_error("cannot read the sound " + path.string());
  }
}

std::span<const std::int16_t> SoundFile::read(std::span<std::int16_t> room, bool loop) {
  const auto readInto = [this](std::span<std::int16_t> part) {
    return static_cast<std::size_t>(sf_read_short(file.get(), part.data(), std::ssize(part)));
  };
  std::size_t filled = readInto(room);
  while (loop && filled < room.size() && sf_seek(file.get(), 0, SEEK_SET) == 0) {
    const std::size_t more = readInto(room.subspan(filled));
    // Without this, a file that gives nothing even after the rewind would keep the loop going for
    // ever.
    if (more == 0) break;
    filled += more;
  }
  return room.first(filled);
}

}  // namespace pb
