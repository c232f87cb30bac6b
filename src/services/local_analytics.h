// The analytics service on a desktop: every event appended as one JSON line to a log file.
#pragma once

#include <filesystem>

#include "engine/sources.h"
#include "services/analytics.h"
#include "services/outcomes.h"

namespace services {

class LocalAnalytics : public Analytics {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  LocalAnalytics(std::filesystem::path dataDirectory, const engine::LocalClock& clock, CallLog& calls);

  // Appends {"name", "parameters": {name: value}, "time": local time}; a failed write is only logged.
  void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override;
  using Analytics::LogEvent;

 private:
  std::filesystem::path path_;
  const engine::LocalClock& clock_;
  CallLog& calls_;
};

}  // namespace services
