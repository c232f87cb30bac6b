// Local calendar date and time (no time zone), with its text forms.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DateTime {
 public:
  DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, double second = 0);
  static DateTime FromSeconds(double secondsSinceEpoch);  // 1970-01-01 00:00:00

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  double SecondsSinceEpoch() const { return seconds_; }
  DateTime AddSeconds(double s) const { return FromSeconds(seconds_ + s); }
  double SecondsUntil(const DateTime& later) const { return later.seconds_ - seconds_; }
  bool operator==(const DateTime&) const = default;
  auto operator<=>(const DateTime&) const = default;

  // Pattern letters: yyyy, MM, dd, HH (0-23), hh (1-12), mm, ss, tt (AM/PM); others are literal.
  std::string Format(std::string_view pattern) const;
  // Parses text written with the same pattern; nullopt when it does not match or names no real date.
  static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);
  // "YYYY-MM-DD HH:MM:SS", as given on the command line.
  static std::optional<DateTime> ParseIso(std::string_view text);

 private:
  double seconds_ = 0;
};

// A whole number of seconds as a time span, [-][d.]hh:mm:ss: the days and their point only from one day up.
std::string FormatTimeSpan(int64_t seconds);

// Timer stamps: ISO 8601 local time to the second ("2026-12-23T16:05:09").
inline constexpr std::string_view kStampPattern = "yyyy-MM-ddTHH:mm:ss";

}  // namespace engine
