#include "platform/services/SafeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace mv {
namespace {

std::string folderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

WriteResult failure(WriteStep step, int error) { return WriteResult{step, error}; }

}  // namespace

WriteResult syncFileAndFolder(const std::string& path) {
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file >= 0) {
    const int rc = ::fsync(file);
    const int error = errno;
    ::close(file);
    if (rc != 0) return failure(WriteStep::kSync, error);
  }
  const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return failure(WriteStep::kSyncFolder, errno);
  WriteResult result;
  if (::fsync(fd) != 0) result = failure(WriteStep::kSyncFolder, errno);
  ::close(fd);
  return result;
}

WriteResult replaceFileSafely(const std::string& path, std::string_view bytes, bool syncData) {
  const std::string tmp = path + ".tmp";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return failure(WriteStep::kOpen, errno);

  auto abandon = [&](WriteStep step, int error) {
    ::close(fd);
    ::unlink(tmp.c_str());
    return failure(step, error);
  };

  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return abandon(WriteStep::kWrite, errno);
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  if (syncData && ::fsync(fd) != 0) return abandon(WriteStep::kSync, errno);
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(tmp.c_str());
    return failure(WriteStep::kWrite, error);
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(tmp.c_str());
    return failure(WriteStep::kRename, error);
  }
  return WriteResult{};
}

int removeFile(const std::string& path) {
  ::unlink((path + ".tmp").c_str());
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return errno;
  return 0;
}

bool readWholeFile(const std::string& path, std::string& out, int& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return false;
  }
  out.clear();
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      ::close(fd);
      return false;
    }
    out.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return true;
}

std::string errorText(int error) { return std::strerror(error); }

}  // namespace mv
