// Whole-document JSON reads, and writes that never leave a half-written file behind.
#include "services/json_file.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/log.h"
#include "engine/set_aside.h"

namespace services {

namespace {

// Whether brackets outside strings nest no deeper than `limit`.
bool NestsWithin(const std::string& text, int limit) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // A backslash skips the next character, so an escaped quote does not end the string and
      // brackets after it are still ignored.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      // With a limit of 64, the 65th bracket open at once ends the scan.
      if (++depth > limit) return false;
    } else if (c == '}' || c == ']') {
      // Stray closing brackets can take the depth below zero; the parser refuses such text
      // afterwards.
      --depth;
    }
  }
  return true;
}

std::optional<nlohmann::json> ParseObject(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A file that could not be opened has its fail bit set without end-of-file and is refused here.
  if (!in.good() && !in.eof()) return std::nullopt;
  if (!NestsWithin(text, kMaxJsonDepth)) return std::nullopt;
  // With exceptions off, bad text comes back as a discarded value, tested on the next line.
  nlohmann::json document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded() || !document.is_object()) return std::nullopt;
  return document;
}

// A failed move is only logged, so callers carry on with the damaged file still in place.
void SetAside(const std::filesystem::path& path) {
  const std::filesystem::path target = engine::FreeDamagedName(path);
  std::error_code ec;
  std::filesystem::rename(path, target, ec);
  if (ec)
    engine::log::Error("unreadable service file " + path.string() +
                       " could not be moved aside: " + ec.message());
  else
    engine::log::Warning("unreadable service file " + path.string() + " moved to " + target.string());
}

}  // namespace

nlohmann::json ReadJsonFile(const std::filesystem::path& path) {
  std::error_code ec;
  // The link itself is examined, not its target, so a dangling link counts as present and is moved
  // aside rather than taken for a missing file.
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return nlohmann::json::object();
  if (auto document = ParseObject(path)) return *std::move(document);
  SetAside(path);
  return nlohmann::json::object();
}

bool WriteJsonFile(const std::filesystem::path& path, const nlohmann::json& document) {
  std::error_code ec;
  // A rename cannot put a file over a folder, so the folder has to go first.
  if (std::filesystem::is_directory(path, ec)) SetAside(path);  // written before it was ever read
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::trunc);
    // Invalid UTF-8 is written as replacement characters; the default handler would throw.
    out << document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Flushing brings out write errors while the old file is still untouched. The block then
    // closes the stream before the rename.
    if (!out.flush()) return engine::log::Warning("cannot write " + temporary.string()), false;
  }
  std::filesystem::rename(temporary, path, ec);
  if (ec) engine::log::Warning("cannot replace " + path.string() + ": " + ec.message());
  return !ec;
}

}  // namespace services
