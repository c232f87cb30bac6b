// The preferences store kept in an SQLite database file (WAL journal), or in memory for tests.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class BackgroundCheckpoint;

// One write of the store as a test hook hears of it, once just before it is made and once after.
struct StoreWrite {
  enum class Kind { kPut, kDelete, kDeleteAll, kBegin, kCommit, kRollback };
  enum class Stage { kAbout, kReturned, kFailed };
  Kind kind;
  std::string key;    // of a put or a delete
  std::string value;  // of a put, as RawText reads it back
};

class SqlitePreferences : public Preferences {
 public:
  // The path given as ":memory:" keeps the store in this object only.
  static constexpr const char* kInMemory = ":memory:";

  // Opens the database file at `path`, creating it (and its folder) when absent. A file SQLite finds
  // damaged (or a folder in its place) is renamed to `path` + ".damaged-<n>" and an empty store is
  // opened in its place. Any other failure (full disk, read-only or unreadable file, a lock), at the
  // start or at any later write, keeps the file and plays on from a copy in memory. Both are logged
  // and shown by Notice(), never fatal.
  //
  // A commit returns once its writes are in the file as the system holds it, so a killed process
  // never loses them. With Flush::kOnCommit it also waits for the disk; with Flush::kInBackground a
  // thread of the store's own copies them into the main file and flushes it to the disk soon after,
  // so a busy disk holds up no write (a power cut may lose the last moment's writes, never leave
  // the file damaged).
  enum class Flush { kOnCommit, kInBackground };
  explicit SqlitePreferences(const std::filesystem::path& path, Flush flush = Flush::kOnCommit);
  ~SqlitePreferences() override;
  SqlitePreferences(const SqlitePreferences&) = delete;
  SqlitePreferences& operator=(const SqlitePreferences&) = delete;

  void SetInt(const std::string& key, int32_t value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;

  int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const override;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;

  bool HasKey(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  std::optional<std::string> RawText(const std::string& key) const override;

  void Atomically(const std::function<void()>& writes) override;
  StoreNotice Notice() const override { return notice_; }
  StoreNotice TakeNotice() override { return std::exchange(untoldNotice_, StoreNotice::kNone); }

  // Called before and after each write, and each start and end of a unit; lets a test log the writes
  // and stop the process between two of them.
  using WriteHook = std::function<void(const StoreWrite&, StoreWrite::Stage)>;
  void SetWriteHook(WriteHook hook) { writeHook_ = std::move(hook); }

  // Where a damaged database file found when opening was moved; empty when there was none.
  const std::filesystem::path& MovedAsidePath() const { return movedAside_; }
  // Whether the entries live only in memory (asked for, or no file could be opened).
  bool InMemory() const { return inMemory_; }

 private:
  struct Connection;
  struct OpenFailure;
  class Row;
  // One write, kept while its unit is under way so that the unit can be made again elsewhere.
  struct Change {
    enum class Kind { kPut, kDelete, kDeleteAll } kind;
    std::string key;
    std::variant<int64_t, double, std::string> value;
  };

  static std::unique_ptr<Connection> Connect(const std::string& path, OpenFailure& failure, Flush flush);
  static int CheckIntegrity(sqlite3* db, OpenFailure& failure);
  static int PrepareStatements(Connection& connection);
  void Open(const std::filesystem::path& path);
  void Committed();
  void SetDamagedFileAside(const std::filesystem::path& path, OpenFailure& failure);
  void PlayOnFromMemory(const std::filesystem::path& path, OpenFailure& failure);
  static bool CopyIntoMemory(const std::filesystem::path& path, Connection& memory);
  static bool CopyFileIntoMemory(const std::string& name, Connection& memory);
  static bool CopyDatabase(sqlite3* source, Connection& memory);
  bool PlayOnFromMemoryMidPlay();
  void SetNotice(StoreNotice notice);
  static sqlite3_stmt* Bind(const Change& change, Connection& connection);
  bool Run(const Change& change);
  static StoreWrite Heard(const Change& change);
  void Write(Change change);
  // Steps a statement that returns no rows and resets it; false (logged) when it failed.
  bool Run(sqlite3_stmt* statement, const StoreWrite& write);

  std::filesystem::path path_;
  Flush flush_;
  std::unique_ptr<Connection> connection_;
  std::unique_ptr<BackgroundCheckpoint> checkpoint_;  // declared after the connection: it ends first
  std::filesystem::path movedAside_;
  bool inMemory_ = false;
  bool inUnit_ = false;
  std::vector<Change> unitChanges_;  // the writes of the unit under way
  StoreNotice notice_ = StoreNotice::kNone;
  StoreNotice untoldNotice_ = StoreNotice::kNone;
  WriteHook writeHook_;
};

}  // namespace engine
