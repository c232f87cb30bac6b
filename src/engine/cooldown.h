// A cooldown timer that changes of the device clock can neither stop nor hold.
#pragma once

#include <optional>

#include "engine/date_time.h"

namespace engine {

// A cooldown of `period` seconds from a stamp of local time. It ends once the local clock has passed the
// stamp by the period, as the clock says (a clock moved forward ends it), or once the period has passed in
// real seconds: from the time it had run by the last reading before the clock was found behind the stamp
// (none: from then). So a clock moved back never holds it longer than its period, and moving the clock
// forward again after that ends nothing early.
class Cooldown {
 public:
  // `stampOffset`: the offset from UTC the stamp was written in, when it is known.
  Cooldown(DateTime stamp, double period, std::optional<int> stampOffset = std::nullopt)
      : stamp_(stamp), period_(period), stampOffset_(stampOffset) {}

  // The seconds left, from 0 to the period, at local time `now` (`utcOffset` seconds ahead of UTC) and the
  // frame clock's `realTime`. A stamp of unknown offset is taken to be in the offset of the first reading,
  // so a daylight-saving switch while the cooldown runs moves nothing.
  double Left(DateTime now, int utcOffset, double realTime);
  // The seconds the cooldown has run by the same count, from 0 to the period.
  double Elapsed(DateTime now, int utcOffset, double realTime) {
    return period_ - Left(now, utcOffset, realTime);
  }

 private:
  DateTime stamp_;
  double period_;
  std::optional<int> stampOffset_;
  std::optional<double> begunAt_;    // in real time, by the last reading before the clock went behind
  std::optional<double> lastBegun_;  // the same by the last reading of a clock not behind
};

// The seconds from local time `stamp` to local time `now` (`nowOffset` seconds ahead of UTC), counted in
// UTC; a stamp of unknown offset is taken to be in the offset of `now`.
double SecondsSince(DateTime stamp, std::optional<int> stampOffset, DateTime now, int nowOffset);

}  // namespace engine
