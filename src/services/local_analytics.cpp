// Analytics events as JSON lines in the data directory.
#include "services/local_analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace services {

// Records each event in the shared CallLog, then appends it to the log file as JSON. The file is
// opened anew for each event, so no handle is kept between calls. The clock and the CallLog are
// held by reference and must outlive this object.
LocalAnalytics::LocalAnalytics(std::filesystem::path dataDirectory, const engine::LocalClock& clock,
                               CallLog& calls)
    : path_(std::move(dataDirectory) / kFileName), clock_(clock), calls_(calls) {}

void LocalAnalytics::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
  calls_.events.push_back({std::string(name), parameters});
  nlohmann::json line = {{"name", name},
                         {"parameters", nlohmann::json::object()},
                         {"time", clock_.Now().Format("yyyy-MM-dd HH:mm:ss")}};
  // When two parameters share a name, the later value wins in the file.
  for (const Parameter& p : parameters) line["parameters"][p.name] = p.value;
  std::ofstream out(path_, std::ios::app);
  // An indent of -1 puts no line breaks in the output, which keeps one event to one line.
  out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  if (!out) engine::log::Warning("analytics: cannot append to " + path_.string());
}

}  // namespace services
