// A fresh temporary folder of this process's own, removed when the test is done with it.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace testing_support {

class ScratchDir {
 public:
  // `tag` names the folder for a reader; the process id keeps parallel test runs apart.
  explicit ScratchDir(std::string tag) {
    std::replace(tag.begin(), tag.end(), '/', '_');
    path_ = std::filesystem::temp_directory_path() / ("v7-" + tag + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// The current test's full name, for scratch folder tags.
inline std::string CurrentTestName() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::string(info->test_suite_name()) + "." + info->name();
}

}  // namespace testing_support
