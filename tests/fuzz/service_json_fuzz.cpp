// A local service file of any bytes: read (or set aside), changed and written back, never a crash.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_scratch.h"
#include "services/json_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const FuzzScratch scratch("json");
  const std::filesystem::path& dir = scratch.Emptied();
  const std::filesystem::path file = dir / "leaderboard.json";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), size);
  nlohmann::json document = services::ReadJsonFile(file);
  document["fuzz"] = {{"name", "x"}, {"score", 1}};
  services::WriteJsonFile(file, document);
  services::ReadJsonFile(file);
  return 0;
}
