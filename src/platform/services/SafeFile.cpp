/*
 * Replaces, removes, reads and moves files, with care for what a crash or a failed step leaves
 * behind. New content goes to a temporary file beside the target, is flushed, renamed over the
 * target, and the folder is flushed last. Links are resolved first for writing and removing, so
 * the link stays and the file it leads to changes. A probe, when given, is asked before each step
 * of a write and makes that step fail by returning an error number other than 0.
 */
#include "platform/services/SafeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

namespace mv {
namespace {

constexpr int kMaxLinkHops = 16;
constexpr int kMaxNameTries = 16;
constexpr int kMaxAsideTries = 1000;

// "a/b.txt" gives "a", "/b.txt" gives "/" and "b.txt" gives ".", so the result can always be
// opened as a folder path.
std::string folderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string baseName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Temporary files of `target` are "<target>.tmp-<pid>-<try>"; the prefix is shared by
// every process, so leftovers of killed ones can be found.
std::string temporaryPrefix(const std::string& target) { return baseName(target) + ".tmp-"; }

WriteResult failure(WriteStep step, int error) { return WriteResult{step, error}; }

int probed(const WriteProbe& probe, WriteStep step, const std::string& path) { return probe ? probe(step, path) : 0; }

// fsync of a folder; file systems that cannot flush a folder say EINVAL, which is no
// failure of ours.
int syncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = 0;
  if (::fsync(fd) != 0 && errno != EINVAL) error = errno;
  ::close(fd);
  return error;
}

bool writeAll(int fd, std::string_view bytes, int& error) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  // write() may take fewer bytes than asked, so the loop goes on from where it stopped; an
  // interrupted call is simply repeated. Empty input succeeds without a write.
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

// A path that is no link, or where nothing exists yet, comes back as it is, so a new file can be
// created there. A chain of 16 links is resolved; a longer one, or a loop, gives nullopt.
std::optional<std::string> followLinks(const std::string& path) {
  std::string at = path;
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    struct stat st {};
    if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink(at.c_str(), buffer, sizeof buffer);
    // readlink() cuts a long target without saying so, so a full buffer may be incomplete and is
    // not followed.
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buffer) return at;
    const std::string link(buffer, static_cast<std::size_t>(n));
    // A relative link counts from the folder that holds it: "/d/a" pointing to "b" leads to
    // "/d/b".
    at = link.front() == '/' ? link : folderOf(at) + "/" + link;
  }
  return std::nullopt;
}

WriteResult replaceFileDurably(const std::string& path, std::string_view bytes, const WriteProbe& probe) {
  const auto target = followLinks(path);
  if (!target) return failure(WriteStep::kOpen, ELOOP);
  // The same folder as the target, because rename() cannot cross file systems. For "/d/a.json" in
  // process 42 the first try is "/d/a.json.tmp-42-1".
  const std::string stem = folderOf(*target) + "/" + temporaryPrefix(*target) + std::to_string(::getpid()) + "-";

  // A new file of our own: O_EXCL never opens one already there, O_NOFOLLOW never
  // writes through a link someone left under that name.
  std::string tmp;
  int fd = -1;
  for (int attempt = 1; fd < 0 && attempt <= kMaxNameTries; ++attempt) {
    tmp = stem + std::to_string(attempt);
    if (const int e = probed(probe, WriteStep::kOpen, tmp)) return failure(WriteStep::kOpen, e);
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    // Only a taken name leads to the next number; another error would come back on each try.
    if (fd < 0 && errno != EEXIST) return failure(WriteStep::kOpen, errno);
  }
  if (fd < 0) return failure(WriteStep::kOpen, EEXIST);

  // `error` is passed by value, so errno is read before close() and unlink() can change it. A
  // descriptor of -1 means it is closed already.
  auto abandon = [&](WriteStep step, int error) {
    if (fd >= 0) ::close(fd);
    ::unlink(tmp.c_str());
    return failure(step, error);
  };
  int error = probed(probe, WriteStep::kWrite, tmp);
  if (error || !writeAll(fd, bytes, error)) return abandon(WriteStep::kWrite, error);
  if ((error = probed(probe, WriteStep::kSync, tmp))) return abandon(WriteStep::kSync, error);
  // The data must be on disk before the rename; otherwise a power cut could leave the target's
  // name on a file with missing content.
  if (::fsync(fd) != 0) return abandon(WriteStep::kSync, errno);
  const int closed = ::close(fd);
  // Given up even when close() failed, so that abandon() does not close the number a second time.
  fd = -1;
  if (closed != 0) return abandon(WriteStep::kWrite, errno);
  if ((error = probed(probe, WriteStep::kRename, *target))) return abandon(WriteStep::kRename, error);
  if (::rename(tmp.c_str(), target->c_str()) != 0) return abandon(WriteStep::kRename, errno);
  const std::string folder = folderOf(*target);
  // The rename is done, so from here a failure means that the new content is in place but may not
  // outlast a power cut. No temporary file is left to remove.
  if ((error = probed(probe, WriteStep::kSyncFolder, folder))) return failure(WriteStep::kSyncFolder, error);
  if ((error = syncFolder(folder))) return failure(WriteStep::kSyncFolder, error);
  return WriteResult{};
}

int removeFileDurably(const std::string& path) {
  const auto target = followLinks(path);
  if (!target) return ELOOP;
  // A file that is already gone counts as removed.
  if (::unlink(target->c_str()) != 0) return errno == ENOENT ? 0 : errno;
  return syncFolder(folderOf(*target));
}

namespace {

// "<digits>-<digits>" and nothing else.
bool isPidAndTry(std::string_view s) {
  const auto dash = s.find('-');
  auto digits = [](std::string_view d) {
    return !d.empty() && d.find_first_not_of("0123456789") == std::string_view::npos;
  };
  return dash != std::string_view::npos && digits(s.substr(0, dash)) && digits(s.substr(dash + 1));
}

}  // namespace

bool isWriteTemporary(std::string_view name) {
  // The last ".tmp-" decides, and a name must stand before it: "a.json.tmp-42-1" matches,
  // ".tmp-42-1" does not. The 5 below is the length of ".tmp-".
  const auto at = name.rfind(".tmp-");
  return at != std::string_view::npos && at > 0 && isPidAndTry(name.substr(at + 5));
}

void removeLeftoverTemporaries(const std::string& path) {
  const auto target = followLinks(path);
  if (!target) return;
  const std::string folder = folderOf(*target), prefix = temporaryPrefix(*target);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    // Any process id matches, running or not, so no write to this path may be under way.
    // "a.json.tmp-old" stays.
    if (name.compare(0, prefix.size(), prefix) == 0 && isPidAndTry(std::string_view(name).substr(prefix.size())))
      ::unlink((folder + "/" + name).c_str());
  }
  ::closedir(dir);
}

ReadResult readRegularFile(const std::string& path, std::size_t maxBytes) {
  ReadResult r;
  // O_NONBLOCK: opening a FIFO with no writer would otherwise wait for ever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    // Not there: no file, or no folder (a path part that is not a folder).
    r.status = errno == ENOENT || errno == ENOTDIR ? ReadResult::Status::kMissing : ReadResult::Status::kUnreadable;
    r.reason = errorText(errno);
    return r;
  }
  // The reason is built before close() can change errno, and bytes read so far are dropped, so a
  // refused file never hands out partial content.
  auto refuse = [&](std::string reason) {
    ::close(fd);
    r.status = ReadResult::Status::kUnreadable;
    r.reason = std::move(reason);
    r.bytes.clear();
    return r;
  };
  struct stat st {};
  if (::fstat(fd, &st) != 0) return refuse(errorText(errno));
  // Checked on the open descriptor, so it concerns the very file that is read. A folder also opens
  // for reading and is turned away here.
  if (!S_ISREG(st.st_mode)) return refuse("not a regular file");
  const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) return refuse(tooLarge);
  r.bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return refuse(errorText(errno));
    }
    // The file may have grown since the fstat.
    if (r.bytes.size() + static_cast<std::size_t>(n) > maxBytes) return refuse(tooLarge);
    r.bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  r.status = ReadResult::Status::kRead;
  return r;
}

// With the suffix ".bad", "a.json" becomes "a.json.bad", then "a.json.bad-2" if that is taken.
// Links are not followed: a link is itself renamed. `error` is set only when nullopt is returned.
std::optional<std::string> moveAside(const std::string& path, const std::string& suffix, int& error) {
  for (int n = 1; n <= kMaxAsideTries; ++n) {
    const std::string aside = path + suffix + (n == 1 ? std::string() : "-" + std::to_string(n));
    struct stat st {};
    if (::lstat(aside.c_str(), &st) == 0) continue;  // taken: never replace it
    if (::rename(path.c_str(), aside.c_str()) == 0) {
      // The file has moved by now, so the result of the flush does not change the answer.
      syncFolder(folderOf(path));
      return aside;
    }
    error = errno;
    return std::nullopt;
  }
  error = EEXIST;
  return std::nullopt;
}

std::string errorText(int error) { return std::strerror(error); }

}  // namespace mv
