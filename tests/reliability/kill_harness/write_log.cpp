// Lines of the write log: "<a|r|f> <kind> <key length>:<key> <value length>:<value>", where a is a
// write about to be made, r one that returned and f one that failed.
#include "write_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kill_harness {

namespace {

using Kind = engine::StoreWrite::Kind;
using Stage = engine::StoreWrite::Stage;

char StageLetter(Stage stage) {
  switch (stage) {
    case Stage::kAbout:
      return 'a';
    case Stage::kReturned:
      return 'r';
    case Stage::kFailed:
      return 'f';
  }
  return 'f';
}

// The length prefix lets keys and values hold spaces, colons or line breaks: "coins" becomes
// "5:coins" and an empty text "0:".
std::string Counted(const std::string& text) { return std::to_string(text.size()) + ":" + text; }

bool ReadCounted(std::istream& in, std::string& text) {
  std::size_t length = 0;
  if (!(in >> length) || in.get() != ':') return false;
  text.resize(length);
  return static_cast<bool>(in.read(text.data(), static_cast<std::streamsize>(length)));
}

// One event of the log; false at its end or at a line cut short.
bool ReadEvent(std::istream& in, char& stage, engine::StoreWrite& write) {
  int kind = 0;
  // Extraction skips white space by itself, so the single separators are taken with get(), which
  // keeps the counted bytes aligned.
  if (!(in >> stage >> kind) || in.get() != ' ') return false;
  write.kind = static_cast<Kind>(kind);
  return ReadCounted(in, write.key) && in.get() == ' ' && ReadCounted(in, write.value) && in.get() == '\n';
}

// An empty optional stands for an absent key, so a deleted key must be gone, not merely hold an
// empty text.
bool Matches(const engine::Preferences& store, const std::string& key, const Stored& value) {
  return store.RawText(key) == value;
}

}  // namespace

WriteLogWriter::WriteLogWriter(const std::filesystem::path& file)
    : fd_(open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644)) {
  if (fd_ < 0) throw std::runtime_error("cannot open the write log " + file.string());
}

WriteLogWriter::~WriteLogWriter() { close(fd_); }

// Nothing is buffered in the process, so a line whose write has returned outlives a SIGKILL that
// follows at once.
void WriteLogWriter::Record(const engine::StoreWrite& write, Stage stage) {
  const std::string line = std::string(1, StageLetter(stage)) + " " +
                           std::to_string(static_cast<int>(write.kind)) + " " + Counted(write.key) + " " +
                           Counted(write.value) + "\n";
  // One system call per line: the line is whole in the file or not there at all.
  if (::write(fd_, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
    throw std::runtime_error("the write log cannot be written");
}

// Deletions are kept as empty entries, not erased, so that Check can still demand the key's
// absence. When `into` is values_ itself, the last loop assigns only to existing keys and so does
// not disturb its own iteration.
void ExpectedValues::Apply(const engine::StoreWrite& write, std::map<std::string, Stored>& into) {
  if (write.kind == Kind::kPut) into[write.key] = write.value;
  if (write.kind == Kind::kDelete) into[write.key] = std::nullopt;
  if (write.kind == Kind::kDeleteAll)
    for (const auto& [key, value] : values_) into[key] = std::nullopt;
}

// Carries values_ on from earlier sessions but counts events anew. Each finished write gives two
// events, its 'a' line and then an 'r' or 'f' line of the same kind and key. Check must follow
// before the next replay, as it settles and empties open_.
bool ExpectedValues::Replay(const std::filesystem::path& file, std::string& problem) {
  std::ifstream in(file, std::ios::binary);
  std::optional<engine::StoreWrite> about;
  std::optional<std::map<std::string, Stored>> unit;  // the writes of the unit begun and not yet ended
  char stage = 0;
  engine::StoreWrite write;
  for (events_ = 0; ReadEvent(in, stage, write); ++events_) {
    if (stage == 'a') {
      if (about) return problem = "a write began before the one before it ended", false;
      about = write;
      continue;
    }
    if (!about || about->kind != write.kind || about->key != write.key)
      return problem = "a write ended that had not begun", false;
    about.reset();
    if (stage == 'f') {
      // A failed commit or rollback drops the whole unit; another failed write is just not
      // applied, and the unit stays open.
      if (write.kind == Kind::kCommit || write.kind == Kind::kRollback) unit.reset();
      continue;
    }
    switch (write.kind) {
      case Kind::kBegin:
        unit.emplace();
        break;
      case Kind::kCommit:
        if (unit)
          for (const auto& [key, value] : *unit) values_[key] = value;
        unit.reset();
        break;
      case Kind::kRollback:
        unit.reset();
        break;
      default:
        // Writes inside a unit wait in `unit` until its commit returns. A unit cut before its
        // commit began is therefore forgotten, and the store must still hold the old values.
        Apply(write, unit ? *unit : values_);
    }
  }
  // The event the kill cut: a commit may have reached the disk whole, a lone write too.
  if (about && about->kind == Kind::kCommit && unit) open_ = *unit;
  // Only a write outside a unit can have landed alone. Say coins stood at 100 and a put of 90 was
  // cut: open_ holds 90, values_ keeps 100, and Check accepts either.
  if (about && !unit &&
      (about->kind == Kind::kPut || about->kind == Kind::kDelete || about->kind == Kind::kDeleteAll))
    Apply(*about, open_);
  return true;
}

std::vector<std::string> ExpectedValues::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : values_) keys.push_back(key);
  return keys;
}

std::vector<Mismatch> ExpectedValues::Check(const engine::Preferences& store) {
  std::vector<Mismatch> mismatches;
  for (const auto& [key, value] : values_)
    if (!open_.count(key) && !Matches(store, key, value))
      mismatches.push_back({key, value, store.RawText(key)});
  // The open keys must agree as a group: all new or all old. If one of two keys has changed and
  // the other has not, both flags end false and both keys are reported. A key without an earlier
  // entry counts as formerly absent.
  bool allNew = true, allOld = true;
  for (const auto& [key, value] : open_) {
    allNew = allNew && Matches(store, key, value);
    const auto old = values_.find(key);
    allOld = allOld && Matches(store, key, old == values_.end() ? Stored() : old->second);
  }
  // What the store turned out to hold becomes the baseline for the next session; if the old values
  // stand, values_ is already right.
  if (allNew) {
    for (const auto& [key, value] : open_) values_[key] = value;
  } else if (!allOld) {
    for (const auto& [key, value] : open_) mismatches.push_back({key, value, store.RawText(key)});
  }
  open_.clear();
  return mismatches;
}

}  // namespace kill_harness
