// A font file mapped into memory, read only: its faces read glyphs from memory instead of seeking
// and reading the file for each one. The pages read stay shared with the system's file cache.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <string>

namespace platform {

class MappedFile {
 public:
  // Reads the file as a stream when it cannot be mapped.
  explicit MappedFile(const std::string& path);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  // A new stream over the bytes, for SDL2_ttf to own and close; null when the file cannot be read.
  SDL_RWops* Stream() const;

 private:
  std::string path_;
  void* data_ = nullptr;
  size_t size_ = 0;
};

}  // namespace platform
