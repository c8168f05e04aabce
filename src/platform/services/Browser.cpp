/*
 * Checks an address and hands it to the desktop's opener in a separate process. openUrl refuses
 * what isWebAddress rejects before anything is recorded, then logs the address, and stops there
 * when headless. An accepted address starts with "http" in some case, so the opener can't take it
 * for an option.
 */
#include "platform/services/Browser.h"

#include <cctype>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mv {

namespace {

// Only s is lowered, so the prefix must be given in lower case.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  }
  return true;
}

// Runs xdg-open detached: a child forks the opener and exits at once, so the opener is
// adopted by init and never left as a zombie of ours.
bool launchOpener(const std::string& url) {
  char program[] = "xdg-open";
  std::string arg = url;
  char* argv[] = {program, arg.data(), nullptr};
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    const pid_t opener = ::fork();
    if (opener == 0) {
      const int null = ::open("/dev/null", O_RDWR);
      if (null >= 0) {
        ::dup2(null, 0);
        ::dup2(null, 1);
        ::dup2(null, 2);
      }
      ::setsid();
      ::execvp(program, argv);
      ::_exit(127);
    }
    ::_exit(opener < 0 ? 1 : 0);
  }
  int status = 0;
  // A signal can interrupt the wait; it is then repeated so that the child is still collected.
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  // The status reports whether the second fork worked, since the child exits without waiting for
  // the opener.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool isWebAddress(std::string_view url) {
  std::size_t rest = 0;
  if (startsWithNoCase(url, "http://")) {
    rest = 7;
  } else if (startsWithNoCase(url, "https://")) {
    rest = 8;
  } else {
    return false;
  }
  if (url.size() <= rest || url[rest] == '/') return false;
  for (char c : url) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return false;
  }
  return true;
}

bool DesktopBrowser::openUrl(const std::string& url) {
  if (!isWebAddress(url)) {
    console_.print("Refused to open address: " + url);
    return false;
  }
  log_.add(LogList::kUrls, url);
  if (headless_) return true;
  if (!launchOpener(url)) {
    console_.print("Couldn't open the browser for: " + url);
    return false;
  }
  return true;
}

}  // namespace mv
