// Whole-document JSON reads, and writes that never leave a half-written file behind.
#include "services/json_file.h"

#include <fstream>

#include "engine/log.h"

namespace services {

nlohmann::json ReadJsonFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) return nlohmann::json::object();
  nlohmann::json document = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded() || !document.is_object()) {
    engine::log::Warning("unreadable service file " + path.string());
    return nlohmann::json::object();
  }
  return document;
}

bool WriteJsonFile(const std::filesystem::path& path, const nlohmann::json& document) {
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out.flush()) return engine::log::Warning("cannot write " + temporary.string()), false;
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) engine::log::Warning("cannot replace " + path.string() + ": " + ec.message());
  return !ec;
}

}  // namespace services
