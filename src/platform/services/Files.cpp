/*
 * Turns plain file names into paths in a documents or a temporary folder, does the app's file work
 * there, and claims the data folder for one run. DesktopFiles picks both folders from the data dir
 * or the environment; the Files operations get their paths from path(), which refuses bad names
 * and creates the folder first. DataFolder needs its order of steps: create, check access, lock,
 * then delete leftovers, since deleting before locking could hit files another run is still
 * writing.
 */
#include "platform/services/Files.h"

#include <cerrno>
#include <dirent.h>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/services/SafeFile.h"

namespace mv {

bool isSafeFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  if (name.find('/') != std::string_view::npos) return false;
  // A NUL would end the path early at c_str(), so the system would see a different name from the
  // one checked here.
  if (name.find('\0') != std::string_view::npos) return false;
  if (name.find("..") != std::string_view::npos) return false;
  return true;
}

namespace {

// Creates a folder and its missing parents: 0, or the errno that stopped it (ENOTDIR
// when a file stands where a folder belongs).
int createFolders(const std::string& path) {
  if (path.empty()) return ENOENT;
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
  // Makes each prefix in turn: "/a/b" gives "/a", then "/a/b". Starting at 1 skips the root slash,
  // and the pass at path.size() covers the last part, which has no slash after it.
  for (std::size_t pos = 1; pos <= path.size(); ++pos) {
    if (pos != path.size() && path[pos] != '/') continue;
    const std::string part = path.substr(0, pos);
    // EEXIST is normal for parents already there. It also comes back when a plain file has the
    // name; for the last part, the stat after the loop catches that.
    if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return errno;
  }
  if (::stat(path.c_str(), &st) != 0) return errno;
  return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

}  // namespace

bool makeFolders(const std::string& path) { return createFolders(path) == 0; }

std::string downloadPartPath(const std::string& finalPath, unsigned long long n) {
  return finalPath + ".part" + std::to_string(n);
}

bool isLeftoverFile(std::string_view name) {
  if (isWriteTemporary(name)) return true;
  const auto at = name.rfind(".part");
  // What follows the last ".part": "song.ogg.part12" gives "12" and counts as a leftover,
  // "song.partial" gives "ial" and doesn't. A bare ".part12" fails too, as nothing stands before
  // the suffix.
  const std::string_view n = at == std::string_view::npos ? std::string_view() : name.substr(at + 5);
  return at > 0 && !n.empty() && n.find_first_not_of("0123456789") == std::string_view::npos;
}

namespace {

// Removes the regular files of `folder` that isLeftoverFile names.
void removeLeftovers(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string path = folder + "/" + entry->d_name;
    struct stat st {};
    // lstat doesn't follow links, so a symbolic link with a leftover's name is left alone.
    if (isLeftoverFile(entry->d_name) && ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
  }
  ::closedir(dir);
}

}  // namespace

DataFolder::DataFolder(const std::optional<std::string>& dataDir) : path_(DesktopFiles(dataDir).documentsPath()) {
  const std::string temporary = DesktopFiles(dataDir).temporaryPath();
  auto unusable = [this](int error) {
    error_ = "Munchvale can't use its data folder " + path_ + ": " + errorText(error);
  };
  if (const int error = createFolders(path_)) {
    unusable(error);
    return;
  }
  if (::access(path_.c_str(), W_OK | X_OK) != 0) {
    unusable(errno);
    return;
  }
  const std::string lockPath = path_ + "/" + kLockFileName;
  // O_CLOEXEC keeps programs started by the game from inheriting the descriptor, which would hold
  // the lock after this run ends.
  lock_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (lock_ < 0) {
    unusable(errno);
    return;
  }
  if (::flock(lock_, LOCK_EX | LOCK_NB) != 0 && (errno == EWOULDBLOCK || errno == EAGAIN)) {
    // Another run holds it. (A file system without locks lets the game run unlocked.)
    error_ = kAlreadyRunning;
    ::close(lock_);
    // Keeps the destructor from closing the same descriptor a second time.
    lock_ = -1;
    return;
  }
  // The folders are this run's now: no other run is writing in them.
  removeLeftovers(path_);
  removeLeftovers(temporary);
}

DataFolder::~DataFolder() {
  if (lock_ >= 0) ::close(lock_);  // releases the lock
}

bool replaceFile(const std::string& path, std::string_view bytes) { return replaceFileDurably(path, bytes).ok(); }

std::optional<std::string> Files::read(Folder which, std::string_view name) {
  const auto p = path(which, name);
  if (!p) return std::nullopt;
  ReadResult r = readRegularFile(*p, kMaxReadBytes);
  if (r.status != ReadResult::Status::kRead) return std::nullopt;
  return std::move(r.bytes);
}

bool Files::write(Folder which, std::string_view name, std::string_view bytes) {
  const auto p = path(which, name);
  return p && replaceFile(*p, bytes);
}

bool Files::append(Folder which, std::string_view name, std::string_view bytes) {
  const auto p = path(which, name);
  if (!p) return false;
  // O_NONBLOCK keeps open from waiting on a FIFO, since the file's type is checked only
  // afterwards, on the open descriptor.
  const int fd = ::open(p->c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  // One write may take only part of the bytes, so the loop goes on from done, and EINTR tries the
  // same range again. Empty bytes skip the loop but still create the file.
  for (std::size_t done = 0; ok && done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<std::size_t>(n);
  }
  // close stands first so that it runs even after a failed write.
  return ::close(fd) == 0 && ok;
}

std::optional<std::uint64_t> Files::size(Folder which, std::string_view name) {
  const auto p = path(which, name);
  struct stat st {};
  if (!p || ::stat(p->c_str(), &st) != 0) return std::nullopt;
  return static_cast<std::uint64_t>(st.st_size);
}

bool Files::remove(Folder which, std::string_view name) {
  const auto p = path(which, name);
  if (!p) return false;
  return ::unlink(p->c_str()) == 0 || errno == ENOENT;
}

namespace {

std::string envOr(const char* name, const std::string& fallback) {
  const char* v = std::getenv(name);
  // A relative value counts as unset, so the folder can't depend on the working directory.
  return (v && *v == '/') ? std::string(v) : fallback;
}

std::string stripTrailingSlashes(std::string p) {
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

}  // namespace

DesktopFiles::DesktopFiles(const std::optional<std::string>& dataDir) {
  if (dataDir && !dataDir->empty()) {
    // "/games/mv/" becomes "/games/mv", with "/games/mv/tmp" for temporary files.
    documents_ = stripTrailingSlashes(*dataDir);
    temporary_ = documents_ + "/tmp";
    return;
  }
  const char* homeEnv = std::getenv("HOME");
  const std::string home = (homeEnv && *homeEnv) ? stripTrailingSlashes(homeEnv) : std::string("/tmp");
  documents_ = stripTrailingSlashes(envOr("XDG_DATA_HOME", home + "/.local/share")) + "/munchvale";
  temporary_ = stripTrailingSlashes(envOr("XDG_CACHE_HOME", home + "/.cache")) + "/munchvale";
}

std::string DesktopFiles::documentsPath() const { return documents_; }

std::string DesktopFiles::folder(Folder which) {
  const std::string& dir = which == Folder::kDocuments ? documents_ : temporary_;
  return makeFolders(dir) ? dir : std::string();
}

std::optional<std::string> DesktopFiles::path(Folder which, std::string_view name) {
  if (!isSafeFileName(name)) return std::nullopt;
  const std::string dir = folder(which);
  if (dir.empty()) return std::nullopt;
  return dir + "/" + std::string(name);
}

}  // namespace mv
