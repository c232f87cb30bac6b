// The analytics service: named events with text parameters, sent and never awaited.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace services {

struct Parameter {
  std::string name;
  std::string value;
};

class Analytics {
 public:
  // The service's predefined parameter name for the name of a level.
  static constexpr std::string_view kParameterLevelName = "level_name";

  virtual ~Analytics() = default;
  virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) = 0;
  void LogEvent(std::string_view name) { LogEvent(name, {}); }
};

}  // namespace services
