// A folder of this fuzzing process for the files a target reads back, removed when the process ends.
// A RAM-backed folder is taken when there is one, so that the writes' syncs cost no disk round trip.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

class FuzzScratch {
 public:
  explicit FuzzScratch(const std::string& name) {
    std::error_code error;
    const std::filesystem::path ram = "/dev/shm";
    const std::filesystem::path base =
        std::filesystem::is_directory(ram, error) ? ram : std::filesystem::temp_directory_path();
    dir_ = base / ("v7-fuzz-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_, error);
    std::filesystem::create_directories(dir_);
  }
  ~FuzzScratch() {
    std::error_code error;
    std::filesystem::remove_all(dir_, error);
  }
  FuzzScratch(const FuzzScratch&) = delete;
  FuzzScratch& operator=(const FuzzScratch&) = delete;

  // The folder, emptied of what the last input left.
  const std::filesystem::path& Emptied() const {
    for (const auto& entry : std::filesystem::directory_iterator(dir_))
      std::filesystem::remove_all(entry.path());
    return dir_;
  }

 private:
  std::filesystem::path dir_;
};
