#pragma once

#include <cstdint>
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
  // Appends to the file (never to anything but a regular file, so never waiting on a
  // FIFO); false on failure.
  bool append(Folder which, std::string_view name, std::string_view bytes);
  // The file's size in bytes; nullopt when it is missing or the name is bad.
  std::optional<std::uint64_t> size(Folder which, std::string_view name);
  // Deletes the file; true when it is gone afterwards.
  bool remove(Folder which, std::string_view name);
};

// The desktop folders: DIR and DIR/tmp with a data dir; otherwise
// $XDG_DATA_HOME/munchvale (default ~/.local/share/munchvale) and
// $XDG_CACHE_HOME/munchvale (default ~/.cache/munchvale).
class DesktopFiles : public Files {
 public:
  explicit DesktopFiles(const std::optional<std::string>& dataDir);

  // Where the documents folder is, made or not.
  std::string documentsPath() const;
  // Where the temporary folder is, made or not.
  std::string temporaryPath() const { return temporary_; }

  std::string folder(Folder which) override;
  std::optional<std::string> path(Folder which, std::string_view name) override;

 private:
  std::string documents_, temporary_;
};

// The documents folder of one run: made when missing, checked to be a folder the game
// may write in, and locked for this run (an advisory lock on kLockFileName in it, held
// until the object goes), so that one game at a time uses it. Nothing falls back to
// another folder: when it is not ok(), the game says error() and stops. Once locked,
// what a killed run left half written is removed: the temporary files of whole-file
// writes in the documents folder and in the temporary folder, and the parts of
// unfinished downloads in the temporary folder (isLeftoverFile).
class DataFolder {
 public:
  static constexpr const char* kLockFileName = "munchvale.lock";
  static constexpr const char* kAlreadyRunning = "Munchvale is already running with this data folder";

  // The folder DesktopFiles(dataDir) uses for the documents.
  explicit DataFolder(const std::optional<std::string>& dataDir);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  bool ok() const { return error_.empty(); }
  const std::string& path() const { return path_; }
  // Why the folder cannot be used, for the player; empty when it can.
  const std::string& error() const { return error_; }

 private:
  std::string path_, error_;
  int lock_ = -1;
};

// The file a download writes until it is complete: "<final>.part<n>".
std::string downloadPartPath(const std::string& finalPath, unsigned long long n);

// Whether `name` is a file a run writes only for a moment: the temporary file of a
// whole-file write (SafeFile.h) or the part of a download.
bool isLeftoverFile(std::string_view name);

// Creates a folder and its missing parents; true when it exists afterwards.
bool makeFolders(const std::string& path);

// Replaces the file whole and durably (see SafeFile.h); false (and no temporary file
// left) on failure.
bool replaceFile(const std::string& path, std::string_view bytes);

}  // namespace mv
