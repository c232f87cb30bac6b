// Civil-calendar conversions (proleptic Gregorian) and pattern formatting and parsing.
#include "engine/date_time.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// Days from 1970-01-01 to the given date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day last; January and February belong to the
  // year before.
  y -= m <= 2;
  // Division rounds toward zero, so negative years are shifted first to get the floor: year -1
  // falls in era -1 as year 399 of it.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Day of the March-based year, from 0: 1 March gives 0 and 1 January gives 306. The -3 wraps in
  // unsigned arithmetic and still comes out as m - 3.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era of 400 years has 146097 days, and 719468 is the distance from 1 March of year 0 to
  // 1970-01-01. That date checks it: era 4, doe 135080, 584388 + 135080 - 719468 = 0.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
  int year;
  int month;
  int day;
};

// The inverse of DaysFromCivil, with the same March-based years and eras.
Civil CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out before dividing by 365. The last term matters on the final day of an
  // era: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  // mp counts months from March as 0, so 10 and 11 are January and February, and the return line
  // moves those two on to the next calendar year.
  const unsigned m = mp + (mp < 10 ? 3 : -9);
  return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// Floor rather than a plain cast keeps times before 1970 on the right day: -1 s is day -1, second
// 86399, which reads 23:59:59.
int64_t WholeSeconds(double s) { return static_cast<int64_t>(std::floor(s)); }
int64_t Days(double s) { return static_cast<int64_t>(std::floor(s / 86400.0)); }
int SecondOfDay(double s) { return static_cast<int>(WholeSeconds(s) - Days(s) * 86400); }

// Takes exactly this many digits, with no sign or spaces. On failure pos stays put, but out may
// already hold part of the number.
bool ReadNumber(std::string_view text, size_t& pos, int digits, int& out) {
  if (pos + digits > text.size()) return false;
  out = 0;
  for (int i = 0; i < digits; ++i) {
    const char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  pos += digits;
  return true;
}

}  // namespace

// Nothing is range-checked here: hours, minutes and seconds beyond their range carry over, and 32
// January becomes 1 February. Parse does its own checks before calling this.
DateTime::DateTime(int year, int month, int day, int hour, int minute, double second)
    : seconds_(static_cast<double>(DaysFromCivil(year, month, day)) * 86400.0 + hour * 3600.0 +
               minute * 60.0 + second) {}

DateTime DateTime::FromSeconds(double s) {
  DateTime t;
  t.seconds_ = s;
  return t;
}

int DateTime::Year() const { return CivilFromDays(Days(seconds_)).year; }
int DateTime::Month() const { return CivilFromDays(Days(seconds_)).month; }
int DateTime::Day() const { return CivilFromDays(Days(seconds_)).day; }
int DateTime::Hour() const { return SecondOfDay(seconds_) / 3600; }
int DateTime::Minute() const { return SecondOfDay(seconds_) / 60 % 60; }
int DateTime::Second() const { return SecondOfDay(seconds_) % 60; }

std::string DateTime::Format(std::string_view pattern) const {
  std::string out;
  char buf[8];
  auto two = [&](int v) {
    std::snprintf(buf, sizeof buf, "%02d", v);
    out += buf;
  };
  // Matching is case-sensitive (MM is the month, mm the minutes), and a letter that forms no field
  // is copied as it is, like the T in kStampPattern.
  for (size_t i = 0; i < pattern.size();) {
    std::string_view rest = pattern.substr(i);
    if (rest.starts_with("yyyy")) {
      std::snprintf(buf, sizeof buf, "%04d", Year());
      out += buf;
      i += 4;
    } else if (rest.starts_with("MM")) {
      two(Month()), i += 2;
    } else if (rest.starts_with("dd")) {
      two(Day()), i += 2;
    } else if (rest.starts_with("HH")) {
      two(Hour()), i += 2;
    } else if (rest.starts_with("hh")) {
      // On the 12-hour clock both 0 and 12 show as 12, and 13 shows as 01.
      two(Hour() % 12 == 0 ? 12 : Hour() % 12), i += 2;
    } else if (rest.starts_with("mm")) {
      two(Minute()), i += 2;
    } else if (rest.starts_with("ss")) {
      two(Second()), i += 2;
    } else if (rest.starts_with("tt")) {
      out += Hour() < 12 ? "AM" : "PM";
      i += 2;
    } else {
      out += pattern[i++];
    }
  }
  return out;
}

namespace {

// The month must be 1 to 12, since it indexes the table; Parse tests it before calling.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
  // Fields the pattern lacks keep these values, so a pattern of time only gives a time on
  // 1970-01-01.
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  // -1 means the pattern had no such field.
  int hour12 = -1;
  int pm = -1;
  size_t pos = 0;
  for (size_t i = 0; i < pattern.size();) {
    std::string_view rest = pattern.substr(i);
    bool ok = true;
    if (rest.starts_with("yyyy"))
      ok = ReadNumber(text, pos, 4, year), i += 4;
    else if (rest.starts_with("MM"))
      ok = ReadNumber(text, pos, 2, month), i += 2;
    else if (rest.starts_with("dd"))
      ok = ReadNumber(text, pos, 2, day), i += 2;
    else if (rest.starts_with("HH"))
      ok = ReadNumber(text, pos, 2, hour), i += 2;
    else if (rest.starts_with("hh"))
      ok = ReadNumber(text, pos, 2, hour12), i += 2;
    else if (rest.starts_with("mm"))
      ok = ReadNumber(text, pos, 2, minute), i += 2;
    else if (rest.starts_with("ss"))
      ok = ReadNumber(text, pos, 2, second), i += 2;
    else if (rest.starts_with("tt")) {
      // pos cannot be past the end here, because each earlier field succeeded within the text; at
      // the very end the word is empty and fails to match.
      std::string_view word = text.substr(pos, 2);
      ok = word == "AM" || word == "PM";
      pm = word == "PM";
      pos += 2, i += 2;
    } else {
      ok = pos < text.size() && text[pos] == pattern[i];
      ++pos, ++i;
    }
    // Must come before the next field is read: a failed literal or AM/PM has already moved pos on,
    // perhaps past the end.
    if (!ok) return std::nullopt;
  }
  // Text left over after the pattern is a mismatch too.
  if (pos != text.size()) return std::nullopt;
  // An hh field overrides HH and counts as morning without tt: 12 AM becomes 0, 12 PM becomes 12,
  // 03 PM becomes 15.
  if (hour12 >= 0) hour = hour12 % 12 + (pm == 1 ? 12 : 0);
  if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 ||
      second > 59)
    return std::nullopt;
  return DateTime(year, month, day, hour, minute, second);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  return Parse(text, "yyyy-MM-dd HH:mm:ss");
}

std::string FormatTimeSpan(int64_t seconds) {
  const bool negative = seconds < 0;
  // Negated as unsigned because the lowest int64_t has no positive counterpart.
  const uint64_t total = negative ? 0 - static_cast<uint64_t>(seconds) : static_cast<uint64_t>(seconds);
  char clock[32];
  // Hours wrap at 24 because whole days are written apart: 90061 gives "1.01:01:01" and -59 gives
  // "-00:00:59".
  std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", static_cast<int>(total / 3600 % 24),
                static_cast<int>(total / 60 % 60), static_cast<int>(total % 60));
  const uint64_t days = total / 86400;
  return (negative ? "-" : "") + (days > 0 ? std::to_string(days) + "." : std::string()) + clock;
}

}  // namespace engine
