// Reading, writing and reconciling the local game service's slot files.
#include "services/local_slot_folder.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "engine/log.h"

namespace services {

namespace fs = std::filesystem;

// Stores each slot as one file: a line of JSON metadata, then the raw bytes. Resolve gathers a
// slot's copies, reads them through ReadVersion, picks one and uses Write to fold it back into the
// path that File builds. ReadVersion and Write must agree on this layout.
fs::path LocalSlotFolder::File(std::string_view name) const {
  return folder_ / (std::string(name) + kExtension);
}

std::optional<SlotVersion> LocalSlotFolder::ReadVersion(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string header;
  if (!in || !std::getline(in, header)) return std::nullopt;
  const nlohmann::json meta = nlohmann::json::parse(header, nullptr, /*allow_exceptions=*/false);
  if (!meta.is_object()) return engine::log::Warning("unreadable slot file " + file.string()), std::nullopt;
  std::ostringstream bytes;
  // getline has already taken the newline after the header, so what remains is exactly the
  // payload, which may hold newlines of its own.
  bytes << in.rdbuf();
  SlotVersion version;
  version.metadata.playedSeconds = meta.value("playedSeconds", 0.0);
  version.metadata.description = meta.value("description", std::string());
  version.bytes = bytes.str();
  return version;
}

std::optional<SlotVersion> LocalSlotFolder::Resolve(std::string_view name) const {
  std::error_code ec;
  std::vector<fs::path> copies;
  for (const auto& entry : fs::directory_iterator(folder_, ec)) {
    // A sync tool names its copies "UseData (conflicted copy)", "UseData 2" and the like.
    const std::string stem = entry.path().stem().string();
    // The space keeps other slots out: for "UseData", the stem "UseData 2" matches but "UseData2"
    // does not. The index is valid because a stem that starts with the name and differs from it is
    // longer.
    const bool copy = stem == name || (stem.starts_with(name) && stem[name.size()] == ' ');
    if (copy && entry.path().extension() == kExtension) copies.push_back(entry.path());
  }
  std::optional<SlotVersion> kept;
  for (const fs::path& copy : copies) {
    auto version = ReadVersion(copy);
    // On equal played times the copy found first stays, in whatever order the directory lists
    // them.
    if (version && (!kept || version->metadata.playedSeconds > kept->metadata.playedSeconds))
      kept = std::move(version);
  }
  if (kept) kept->metadata.name = std::string(name);
  // Copies are removed only after the kept version is safely in the slot's own file; if Write
  // fails, they all stay for the next call.
  if (kept && copies.size() > 1 && Write(name, *kept)) {
    for (const fs::path& copy : copies)
      if (copy != File(name)) fs::remove(copy, ec);
  }
  return kept;
}

bool LocalSlotFolder::Write(std::string_view name, const SlotVersion& version) const {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  const fs::path file = File(name);
  fs::path temporary = file;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    const nlohmann::json meta = {{"playedSeconds", version.metadata.playedSeconds},
                                 {"description", version.metadata.description}};
    // Compact JSON escapes newlines, so a description of several lines still fits the one header
    // line. Invalid UTF-8 is replaced, where the default handler would throw.
    out << meta.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << version.bytes;
    if (!out.flush()) return engine::log::Warning("cannot write " + temporary.string()), false;
  }
  // The block above has closed the stream, so the rename moves a finished file.
  fs::rename(temporary, file, ec);
  if (ec) engine::log::Warning("cannot replace " + file.string() + ": " + ec.message());
  return !ec;
}

}  // namespace services
