#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/services/ServiceOptions.h"

namespace mv {

enum class Folder { kDocuments, kTemporary };

// True for a plain file name: not empty, no '/', no NUL, not "." or "..", and no "..".
bool isSafeFileName(std::string_view name);

// The app's two folders. Paths are always a folder plus a fixed file name; a name that
// is not a plain file name gets no path. Folders are created on first use.
class Files {
 public:
  virtual ~Files() = default;

  // The folder's path (created when missing); empty when it cannot be created.
  virtual std::string folder(Folder which) = 0;
  // folder/name, or nullopt for a bad name or a folder that cannot be created.
  virtual std::optional<std::string> path(Folder which, std::string_view name) = 0;

  // The files of the app are small; nothing larger than this is read.
  static constexpr std::size_t kMaxReadBytes = 64 * 1024 * 1024;

  // The whole file; nullopt when it is missing, unreadable, not a regular file, over
  // kMaxReadBytes, or the name is bad.
  std::optional<std::string> read(Folder which, std::string_view name);
  // Replaces the file whole and durably (see SafeFile.h); false on failure.
  bool write(Folder which, std::string_view name, std::string_view bytes);
  // Appends to the file; false on failure.
  bool append(Folder which, std::string_view name, std::string_view bytes);
  // Deletes the file; true when it is gone afterwards.
  bool remove(Folder which, std::string_view name);
};

// The desktop folders: DIR and DIR/tmp with a data dir; otherwise
// $XDG_DATA_HOME/munchvale (default ~/.local/share/munchvale) and
// $XDG_CACHE_HOME/munchvale (default ~/.cache/munchvale).
class DesktopFiles : public Files {
 public:
  explicit DesktopFiles(const std::optional<std::string>& dataDir);

  std::string folder(Folder which) override;
  std::optional<std::string> path(Folder which, std::string_view name) override;

 private:
  std::string documents_, temporary_;
};

// Creates a folder and its missing parents; true when it exists afterwards.
bool makeFolders(const std::string& path);

// Replaces the file whole and durably (see SafeFile.h); false (and no temporary file
// left) on failure.
bool replaceFile(const std::string& path, std::string_view bytes);

}  // namespace mv
