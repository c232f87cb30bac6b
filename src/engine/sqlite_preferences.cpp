// SQLite preferences: one row per key; the value column keeps SQLite's storage class as the entry's type.
#include "engine/sqlite_preferences.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

#include "engine/background_checkpoint.h"
#include "engine/log.h"
#include "engine/set_aside.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;
using StatementHandle = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

constexpr int kBusyTimeoutMs = 2000;
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
// Files that belong to a database file and move aside with it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

// Only SQLite's own verdict on the bytes marks a file as damaged; a full disk, a read-only or unreadable
// file or a lock says nothing about them, and such a file is kept.
bool MeansDamagedFile(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The first text column of the first row of `sql`, or the failing result code.
int QueryText(sqlite3* db, const char* sql, std::string& text) {
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  StatementHandle statement(raw);
  if (code != SQLITE_OK) return code;
  code = sqlite3_step(raw);
  if (code != SQLITE_ROW) return code == SQLITE_DONE ? SQLITE_OK : code;
  const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
  text = chars ? chars : "";
  return SQLITE_OK;
}

const char* WriteName(StoreWrite::Kind kind) {
  switch (kind) {
    case StoreWrite::Kind::kPut:
      return "write";
    case StoreWrite::Kind::kDelete:
      return "delete";
    case StoreWrite::Kind::kDeleteAll:
      return "delete all";
    case StoreWrite::Kind::kBegin:
      return "begin";
    case StoreWrite::Kind::kCommit:
      return "commit";
    case StoreWrite::Kind::kRollback:
      return "rollback";
  }
  return "write";
}

std::string FloatText(float value) {
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string();
}

// FULL synchronous mode: every commit reaches the disk before the call returns, also across a power cut.
// NORMAL: it reaches the system's copy of the file, and the disk at the next checkpoint.
int UseWriteAheadLog(sqlite3* db, const std::string& path, SqlitePreferences::Flush flush) {
  std::string mode;
  int code = QueryText(db, "PRAGMA journal_mode=WAL", mode);
  if (code != SQLITE_OK) return code;
  if (mode != "wal") log::Warning("preferences: " + path + " cannot use a WAL journal; journal mode " + mode);
  const bool waits = flush == SqlitePreferences::Flush::kOnCommit || mode != "wal";
  return sqlite3_exec(db, waits ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL", nullptr, nullptr,
                      nullptr);
}

// A new file has no pages yet.
bool IsEmpty(sqlite3* db) {
  std::string pages;
  return QueryText(db, "PRAGMA page_count", pages) == SQLITE_OK && pages == "0";
}

// A file opened read-only, a journal that cannot be written or a lock held by another copy of the game
// shows only at the first write: take the write lock once now and let it go.
int ProbeWrite(sqlite3* db) {
  int code = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (code == SQLITE_OK && sqlite3_db_readonly(db, "main") == 1) code = SQLITE_READONLY;
  if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return code;
}

fs::path WithSuffix(const fs::path& path, const std::string& suffix) {
  fs::path result = path;
  result += suffix;
  return result;
}

// Renames the file and its journal companions; false when the file itself could not be moved.
bool MoveAside(const fs::path& path, const fs::path& target) {
  std::error_code error;
  fs::rename(path, target, error);
  if (error) return false;
  for (const char* suffix : kCompanionSuffixes) {
    fs::path companion = WithSuffix(path, suffix);
    if (fs::exists(fs::symlink_status(companion, error)))
      fs::rename(companion, WithSuffix(target, suffix), error);
  }
  return true;
}

// Copies the database file and its log into a fresh folder of the system's temporary space; the copy's
// path, or empty when it could not be made.
fs::path CopyWithLog(const fs::path& path) {
  std::error_code error;
  std::string folder = (fs::temp_directory_path(error) / "vesprin7-store-XXXXXX").string();
  if (error || !mkdtemp(folder.data())) return {};
  const fs::path copy = fs::path(folder) / path.filename();
  fs::copy_file(path, copy, error);
  const fs::path log = WithSuffix(path, "-wal");
  if (!error && fs::exists(log, error)) fs::copy_file(log, WithSuffix(copy, "-wal"), error);
  if (!error) return copy;
  fs::remove_all(folder, error);
  return {};
}

// The path as a file URI: its '%', '?' and '#' escaped, so that they stay part of the name.
std::string FileUri(const fs::path& path) {
  std::string uri = "file:";
  for (char c : path.string()) {
    if (c == '%' || c == '?' || c == '#') {
      constexpr char kHex[] = "0123456789ABCDEF";
      uri += {'%', kHex[static_cast<unsigned char>(c) >> 4], kHex[c & 0xF]};
    } else {
      uri += c;
    }
  }
  return uri;
}

void BindKey(sqlite3_stmt* statement, const std::string& key) {
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

void LogFailure(sqlite3_stmt* statement, const char* what) {
  log::Warning(std::string("preferences: ") + what +
               " failed: " + sqlite3_errmsg(sqlite3_db_handle(statement)));
}

}  // namespace

struct SqlitePreferences::Connection {
  DbHandle db;  // declared first so that the statements are finalized before it closes
  StatementHandle put, get, remove, removeAll, begin, commit, rollback;
};

struct SqlitePreferences::OpenFailure {
  std::string message;
  bool fileIsBad = false;  // true only when SQLite found the bytes damaged (or a folder is in the way)
};

// One lookup of a key; the statement is reset when the row goes out of scope.
class SqlitePreferences::Row {
 public:
  Row(sqlite3_stmt* get, const std::string& key) : statement_(get) {
    BindKey(get, key);
    int code = sqlite3_step(get);
    if (code == SQLITE_ROW) {
      type_ = sqlite3_column_type(get, 0);
    } else if (code != SQLITE_DONE) {
      LogFailure(get, "read");
    }
  }
  ~Row() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  Row(const Row&) = delete;
  Row& operator=(const Row&) = delete;

  bool Found() const { return type_ != kAbsent; }
  int Type() const { return type_; }
  int64_t Integer() const { return sqlite3_column_int64(statement_, 0); }
  double Real() const { return sqlite3_column_double(statement_, 0); }
  std::string Text() const {
    const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(statement_, 0));
    return chars ? std::string(chars, sqlite3_column_bytes(statement_, 0)) : std::string();
  }

 private:
  static constexpr int kAbsent = 0;
  sqlite3_stmt* statement_;
  int type_ = kAbsent;
};

// Opens the database, checks it and prepares the statements; null (with `failure` filled) when any step
// fails.
std::unique_ptr<SqlitePreferences::Connection> SqlitePreferences::Connect(const std::string& path,
                                                                          OpenFailure& failure, Flush flush) {
  auto connection = std::make_unique<Connection>();
  sqlite3* db = nullptr;
  int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  connection->db.reset(db);
  if (code == SQLITE_OK) {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    code = CheckIntegrity(db, failure);
  }
  // WAL mode rewrites the file header, so it is switched on only once the file is known to be sound:
  // at once in a new file (its table is then made by one commit to the log), else after the table is
  // known to be ours.
  const bool fresh = code == SQLITE_OK && path != kInMemory && IsEmpty(db);
  if (fresh) code = UseWriteAheadLog(db, path, flush);
  if (code == SQLITE_OK) code = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
  if (code == SQLITE_OK) {
    code = PrepareStatements(*connection);
    // A sound database whose entries table has another shape belongs to something else.
    if ((code & 0xff) == SQLITE_ERROR) code = SQLITE_NOTADB;
  }
  if (code == SQLITE_OK && path != kInMemory && !fresh) code = UseWriteAheadLog(db, path, flush);
  if (code == SQLITE_OK && path != kInMemory) code = ProbeWrite(db);
  if (code == SQLITE_OK) return connection;
  if (failure.message.empty()) failure.message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  failure.fileIsBad = MeansDamagedFile(code);
  return nullptr;
}

int SqlitePreferences::CheckIntegrity(sqlite3* db, OpenFailure& failure) {
  std::string verdict;
  int code = QueryText(db, "PRAGMA quick_check", verdict);
  if (code != SQLITE_OK || verdict == "ok") return code;
  failure.message = "integrity check: " + verdict;
  return SQLITE_CORRUPT;
}

int SqlitePreferences::PrepareStatements(Connection& connection) {
  const std::pair<StatementHandle*, const char*> statements[] = {
      {&connection.put,
       "INSERT INTO entries(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = "
       "excluded.value"},
      {&connection.get, "SELECT value FROM entries WHERE key = ?1"},
      {&connection.remove, "DELETE FROM entries WHERE key = ?1"},
      {&connection.removeAll, "DELETE FROM entries"},
      {&connection.begin, "BEGIN IMMEDIATE"},
      {&connection.commit, "COMMIT"},
      {&connection.rollback, "ROLLBACK"},
  };
  for (auto [handle, sql] : statements) {
    sqlite3_stmt* statement = nullptr;
    int code =
        sqlite3_prepare_v3(connection.db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    handle->reset(statement);
    if (code != SQLITE_OK) return code;
  }
  return SQLITE_OK;
}

SqlitePreferences::SqlitePreferences(const fs::path& path, Flush flush) : path_(path), flush_(flush) {
  Open(path);
  if (flush_ == Flush::kInBackground && !inMemory_)
    checkpoint_ = std::make_unique<BackgroundCheckpoint>(path.string());
}

// A commit made without waiting for the disk is copied to it in the background.
void SqlitePreferences::Committed() {
  if (checkpoint_ && !inMemory_) checkpoint_->Request();
}

SqlitePreferences::~SqlitePreferences() = default;

void SqlitePreferences::Open(const fs::path& path) {
  OpenFailure failure;
  if (path == kInMemory) {
    inMemory_ = true;
    connection_ = Connect(kInMemory, failure, flush_);
    return;
  }
  std::error_code error;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
  // A folder in the file's place can never be opened; setting it aside keeps whatever it holds.
  failure.fileIsBad = fs::is_directory(path, error);
  if (failure.fileIsBad) failure.message = "a folder is in its place";
  if (!failure.fileIsBad) connection_ = Connect(path.string(), failure, flush_);
  if (!connection_ && failure.fileIsBad) SetDamagedFileAside(path, failure);
  if (!connection_) PlayOnFromMemory(path, failure);
}

void SqlitePreferences::SetDamagedFileAside(const fs::path& path, OpenFailure& failure) {
  fs::path target = FreeDamagedName(path);
  if (!MoveAside(path, target)) {
    log::Error("preferences: " + path.string() + " is damaged (" + failure.message +
               ") and could not be moved aside; it is left in place");
    return;
  }
  log::Warning("preferences: " + path.string() + " is damaged (" + failure.message + "); moved to " +
               target.string() + ", starting with an empty store");
  movedAside_ = target;
  SetNotice(StoreNotice::kDamagedSetAside);
  connection_ = Connect(path.string(), failure, flush_);
}

// The file is left untouched; what it holds is read into memory when it can be read at all.
void SqlitePreferences::PlayOnFromMemory(const fs::path& path, OpenFailure& failure) {
  log::Error("preferences: cannot open " + path.string() + " (" + failure.message +
             "); the file is kept and entries are kept in memory only");
  inMemory_ = true;
  SetNotice(StoreNotice::kCannotSave);
  connection_ = Connect(kInMemory, failure, flush_);
  if (!CopyIntoMemory(path, *connection_)) connection_ = Connect(kInMemory, failure, flush_);  // start empty
}

// Copies a readable database file into the in-memory connection; false when there is no sound copy (the
// connection may then hold part of one).
bool SqlitePreferences::CopyIntoMemory(const fs::path& path, Connection& memory) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return false;
  if (CopyFileIntoMemory(path.string(), memory)) return true;
  // Read in place it is not (its shared-memory file cannot be made, or another copy holds it
  // exclusively): a copy of it with its log, read aside, keeps the commits still only in the log.
  const fs::path aside = CopyWithLog(path);
  const bool copied = !aside.empty() && CopyFileIntoMemory(aside.string(), memory);
  if (!aside.empty()) fs::remove_all(aside.parent_path(), error);
  // With no room for a copy either, the main file alone is read as it stands.
  return copied || CopyFileIntoMemory(FileUri(path) + "?immutable=1", memory);
}

bool SqlitePreferences::CopyFileIntoMemory(const std::string& name, Connection& memory) {
  sqlite3* raw = nullptr;
  int code = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  DbHandle source(raw);
  return code == SQLITE_OK && CopyDatabase(raw, memory);
}

bool SqlitePreferences::CopyDatabase(sqlite3* source, Connection& memory) {
  sqlite3_backup* copy = sqlite3_backup_init(memory.db.get(), "main", source, "main");
  if (!copy) return false;
  int code = sqlite3_backup_step(copy, -1);
  sqlite3_backup_finish(copy);
  // The copy replaced the schema the statements were made for.
  return code == SQLITE_DONE && PrepareStatements(memory) == SQLITE_OK;
}

// A file that refuses a write mid-play (a full disk, a lock held too long, a file made read-only) is
// kept as its last whole unit left it; play goes on from a copy in memory, with the writes of the unit
// under way, and the player is told. False when play was in memory already or no copy could be made.
bool SqlitePreferences::PlayOnFromMemoryMidPlay() {
  if (inMemory_) return false;
  sqlite3* file = connection_->db.get();
  if (!sqlite3_get_autocommit(file)) sqlite3_exec(file, "ROLLBACK", nullptr, nullptr, nullptr);
  OpenFailure failure;
  std::unique_ptr<Connection> memory = Connect(kInMemory, failure, flush_);
  if (!memory || !CopyDatabase(file, *memory)) {
    log::Error("preferences: a write to " + path_.string() + " failed and its entries could not be copied");
    return false;
  }
  log::Error("preferences: a write to " + path_.string() +
             " failed; the file is kept and entries are kept in memory only from now on");
  connection_ = std::move(memory);
  inMemory_ = true;
  SetNotice(StoreNotice::kCannotSave);
  if (inUnit_) {
    Run(connection_->begin.get(), {StoreWrite::Kind::kBegin, {}, {}});
    for (const Change& change : unitChanges_) Run(change);
  }
  return true;
}

void SqlitePreferences::SetNotice(StoreNotice notice) {
  notice_ = notice;
  untoldNotice_ = notice;
}

void SqlitePreferences::Write(Change change) {
  const Change& kept = inUnit_ ? unitChanges_.emplace_back(std::move(change)) : change;
  if (!Run(kept) && PlayOnFromMemoryMidPlay() && !inUnit_) Run(kept);
  if (!inUnit_) Committed();
}

bool SqlitePreferences::Run(const Change& change) { return Run(Bind(change, *connection_), Heard(change)); }

// The write as the test hook hears of it, its value as RawText reads it back.
StoreWrite SqlitePreferences::Heard(const Change& change) {
  constexpr StoreWrite::Kind kKinds[] = {StoreWrite::Kind::kPut, StoreWrite::Kind::kDelete,
                                         StoreWrite::Kind::kDeleteAll};
  StoreWrite write{kKinds[static_cast<int>(change.kind)], change.key, {}};
  if (change.kind != Change::Kind::kPut) return write;
  if (const auto* number = std::get_if<int64_t>(&change.value)) {
    write.value = std::to_string(*number);
  } else if (const auto* real = std::get_if<double>(&change.value)) {
    if (!std::isnan(*real)) write.value = FloatText(static_cast<float>(*real));
  } else {
    write.value = std::get<std::string>(change.value);
  }
  return write;
}

// The statement of `change`, with its key and value bound; they must outlive its step.
sqlite3_stmt* SqlitePreferences::Bind(const Change& change, Connection& connection) {
  if (change.kind == Change::Kind::kDeleteAll) return connection.removeAll.get();
  sqlite3_stmt* statement =
      change.kind == Change::Kind::kPut ? connection.put.get() : connection.remove.get();
  BindKey(statement, change.key);
  if (change.kind == Change::Kind::kDelete) return statement;
  if (const auto* number = std::get_if<int64_t>(&change.value)) {
    sqlite3_bind_int64(statement, 2, *number);
  } else if (const auto* real = std::get_if<double>(&change.value)) {
    sqlite3_bind_double(statement, 2, *real);  // SQLite keeps a NaN as NULL, which reads as the default
  } else {
    const std::string& text = std::get<std::string>(change.value);
    sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  return statement;
}

bool SqlitePreferences::Run(sqlite3_stmt* statement, const StoreWrite& write) {
  if (writeHook_) writeHook_(write, StoreWrite::Stage::kAbout);
  bool done = sqlite3_step(statement) == SQLITE_DONE;
  if (!done) LogFailure(statement, WriteName(write.kind));
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  if (writeHook_) writeHook_(write, done ? StoreWrite::Stage::kReturned : StoreWrite::Stage::kFailed);
  return done;
}

void SqlitePreferences::SetInt(const std::string& key, int32_t value) {
  Write({Change::Kind::kPut, key, int64_t{value}});
}

void SqlitePreferences::SetFloat(const std::string& key, float value) {
  Write({Change::Kind::kPut, key, static_cast<double>(value)});
}

void SqlitePreferences::SetString(const std::string& key, const std::string& value) {
  Write({Change::Kind::kPut, key, value});
}

int32_t SqlitePreferences::GetInt(const std::string& key, int32_t defaultValue) const {
  Row row(connection_->get.get(), key);
  if (row.Type() != SQLITE_INTEGER) return defaultValue;
  int64_t value = row.Integer();
  bool fits = value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
  return fits ? static_cast<int32_t>(value) : defaultValue;
}

float SqlitePreferences::GetFloat(const std::string& key, float defaultValue) const {
  Row row(connection_->get.get(), key);
  return row.Type() == SQLITE_FLOAT ? static_cast<float>(row.Real()) : defaultValue;
}

std::string SqlitePreferences::GetString(const std::string& key, const std::string& defaultValue) const {
  Row row(connection_->get.get(), key);
  return row.Type() == SQLITE_TEXT ? row.Text() : defaultValue;
}

bool SqlitePreferences::HasKey(const std::string& key) const {
  return Row(connection_->get.get(), key).Found();
}

void SqlitePreferences::DeleteKey(const std::string& key) { Write({Change::Kind::kDelete, key, {}}); }

void SqlitePreferences::DeleteAll() { Write({Change::Kind::kDeleteAll, {}, {}}); }

std::optional<std::string> SqlitePreferences::RawText(const std::string& key) const {
  Row row(connection_->get.get(), key);
  switch (row.Type()) {
    case SQLITE_INTEGER:
      return std::to_string(row.Integer());
    case SQLITE_FLOAT:
      return FloatText(static_cast<float>(row.Real()));
    case SQLITE_NULL:
      return std::string();
    default:
      if (!row.Found()) return std::nullopt;
      return row.Text();
  }
}

void SqlitePreferences::Atomically(const std::function<void()>& writes) {
  if (inUnit_) {  // already inside a unit: join it
    writes();
    return;
  }
  inUnit_ = true;
  if (!Run(connection_->begin.get(), {StoreWrite::Kind::kBegin, {}, {}})) PlayOnFromMemoryMidPlay();
  writes();
  // A commit the file refuses is made again in memory, with the unit's writes.
  if (!sqlite3_get_autocommit(connection_->db.get()) &&
      !Run(connection_->commit.get(), {StoreWrite::Kind::kCommit, {}, {}}) && PlayOnFromMemoryMidPlay()) {
    Run(connection_->commit.get(), {StoreWrite::Kind::kCommit, {}, {}});
  }
  // A unit that could be committed nowhere is not left open.
  if (!sqlite3_get_autocommit(connection_->db.get()))
    Run(connection_->rollback.get(), {StoreWrite::Kind::kRollback, {}, {}});
  inUnit_ = false;
  unitChanges_.clear();
  Committed();
}

}  // namespace engine
