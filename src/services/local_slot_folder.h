// The saved-game slots of the local game service: one file per slot in a cloud folder (which a
// synced folder can serve), its metadata on the first line and its bytes after it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "services/game_service.h"

namespace services {

struct SlotVersion {
  SavedGame metadata;
  std::string bytes;
};

class LocalSlotFolder {
 public:
  static constexpr const char* kExtension = ".slot";

  explicit LocalSlotFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const std::filesystem::path& folder() const { return folder_; }
  void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }

  // The slot's version; when a sync left conflicting copies ("UseData (2).slot"), the one with the
  // longest played time is kept and the others are removed. Absent when the slot was never written.
  std::optional<SlotVersion> Resolve(std::string_view name) const;
  // Writes a temporary file and renames it over the slot's file; false when either step fails.
  bool Write(std::string_view name, const SlotVersion& version) const;

 private:
  std::filesystem::path File(std::string_view name) const;
  static std::optional<SlotVersion> ReadVersion(const std::filesystem::path& file);

  std::filesystem::path folder_;
};

}  // namespace services
