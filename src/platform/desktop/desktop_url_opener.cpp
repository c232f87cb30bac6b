// Starts the opener as a child process; a link never reaches a shell.
#include "platform/desktop/desktop_url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "engine/log.h"

extern char** environ;

namespace platform {

void DesktopUrlOpener::Open(const std::string& url) {
  // Only web and mail links are handed on.
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0 && url.rfind("mailto:", 0) != 0) {
    engine::log::Warning("not opening a link of unknown kind: " + url);
    return;
  }
  std::string program = opener_, argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
    engine::log::Warning("cannot start " + opener_ + " to open " + url);
    return;
  }
  // Reap the opener in the background so that it leaves no zombie.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

}  // namespace platform
