#pragma once

// Whole-file writes that survive a crash or a power loss, and reads that never hang or
// take more than they should.
//
// A write goes in the standard order: the bytes go to a temporary file beside the
// target whose name is unique to this process, it is flushed to the disk (fsync), renamed
// over the target, and the folder is flushed. A crash at any point leaves the old file
// or the new one, whole.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mv {

// Where a failed write stopped; a caller reports each kind once.
enum class WriteStep { kNone, kOpen, kWrite, kSync, kRename, kSyncFolder };

struct WriteResult {
  WriteStep failedAt = WriteStep::kNone;
  int error = 0;  // errno of the failure
  bool ok() const { return failedAt == WriteStep::kNone; }
};

// Called before each step of a write with the step and the path it acts on (the
// temporary file, the target, the folder); a non-zero return fails the step with that
// errno. Lets tests see the order of the steps and break any of them.
using WriteProbe = std::function<int(WriteStep step, const std::string& path)>;

// Replaces the file at `path` whole and durably (see above). A symbolic link at `path`
// is followed: the file it points to is replaced and the link kept. The temporary file
// is created new (never through a file or link already there). On a failure before the
// rename no temporary file is left and the file is as it was; a failure to flush the
// folder comes after the file was replaced.
WriteResult replaceFileDurably(const std::string& path, std::string_view bytes, const WriteProbe& probe = {});

// Deletes the file (the one a link at `path` points to, keeping the link) and flushes
// the folder. Returns 0, or the errno of the failure; a file that was not there counts
// as deleted.
int removeFileDurably(const std::string& path);

// Deletes the temporary files that writes of `path` left behind when their process was
// killed part-way.
void removeLeftoverTemporaries(const std::string& path);

// Whether `name` is the temporary file of a write ("<name>.tmp-<pid>-<try>").
bool isWriteTemporary(std::string_view name);

// The path a chain of symbolic links at `path` ends on (`path` itself when it is not a
// link; the end may not exist yet). Nullopt for a loop.
std::optional<std::string> followLinks(const std::string& path);

// A read of a whole file that is refused, never waited on, when the file is not a
// regular file (a FIFO, a device, a folder) or larger than `maxBytes`.
struct ReadResult {
  enum class Status { kRead, kMissing, kUnreadable };
  Status status = Status::kMissing;
  std::string bytes;   // when read
  std::string reason;  // why not: the system's text, or "not a regular file", "larger than N bytes"
};
ReadResult readRegularFile(const std::string& path, std::size_t maxBytes);

// Renames `path` to `path + suffix`, or to that name with "-2", "-3" ... added when it
// is taken; an existing file is never replaced. The new path, or nullopt with `error`.
std::optional<std::string> moveAside(const std::string& path, const std::string& suffix, int& error);

// The system's text for an errno value.
std::string errorText(int error);

}  // namespace mv
