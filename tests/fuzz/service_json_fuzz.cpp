// A local service file of any bytes: read (or set aside), changed and written back, never a crash.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "services/json_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("v7-fuzz-json-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "leaderboard.json";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), size);
  nlohmann::json document = services::ReadJsonFile(file);
  document["fuzz"] = {{"name", "x"}, {"score", 1}};
  services::WriteJsonFile(file, document);
  services::ReadJsonFile(file);
  return 0;
}
