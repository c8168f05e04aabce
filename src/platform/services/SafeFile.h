#pragma once

// Crash-safe whole-file replacement: the bytes go to "<name>.tmp" in the same
// folder, are flushed to the disk, and the temporary file is renamed over the
// target, so a crash at any moment leaves either the old or the new file whole.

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

// Writes `bytes` to "<path>.tmp" and renames it over `path`; with `syncData` the
// temporary file is fsynced before the rename. On failure the temporary file is
// removed and `path` is left as it was.
WriteResult replaceFileSafely(const std::string& path, std::string_view bytes, bool syncData);

// Fsyncs `path` (when it exists) and the folder that holds it, making earlier
// writes and renames durable.
WriteResult syncFileAndFolder(const std::string& path);

// Deletes `path` (and a stale "<path>.tmp"). Returns 0, or the errno of the
// failure; a file that was not there counts as deleted.
int removeFile(const std::string& path);

// Reads the whole file. On failure returns false and sets `error` to errno.
bool readWholeFile(const std::string& path, std::string& out, int& error);

// The system's text for an errno value.
std::string errorText(int error);

}  // namespace mv
