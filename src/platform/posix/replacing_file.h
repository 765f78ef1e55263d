// An output file that appears whole or not at all. It is written under a
// temporary name beside its final one and renamed into place only once every byte
// is written and on the disk, so a reader of the final name sees the old file or
// the new one, never part of either, whenever the writer fails or is killed.
#pragma once
#include <cstdio>
#include <string>

namespace skid::platform {

class ReplacingFile {
 public:
  explicit ReplacingFile(std::string path) : path_(std::move(path)) {}
  ~ReplacingFile();  // an unfinished temporary file goes with it
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Creates the temporary file "<path>.XXXXXX", with the permissions of the file it
  // replaces. Where the path names something other than a regular file (a pipe,
  // /dev/stdout), there is nothing to replace and the writes go straight to it.
  bool open();
  // Null before open() and after commit().
  std::FILE* stream() const { return stream_; }
  // True while no write has failed.
  bool good() const { return stream_ != nullptr && std::ferror(stream_) == 0; }

  // The steps of commit(), in order, each false when it fails: flush, sync and
  // close the temporary file; rename it over the final name; sync the folder so
  // that the rename itself survives a power cut.
  bool finishWriting();
  bool moveIntoPlace();
  bool syncFolder();
  bool commit() { return finishWriting() && moveIntoPlace() && syncFolder(); }

  const std::string& path() const { return path_; }
  const std::string& temporaryPath() const { return temporary_; }
  // Why the last step failed, as the system puts it.
  const std::string& failure() const { return failure_; }

 private:
  bool fail();
  void discard();

  std::string path_;
  std::string temporary_;  // empty when writing in place
  std::FILE* stream_ = nullptr;
  bool written_ = false;
  std::string failure_;
};

// The whole text through a ReplacingFile; false with the reason in failure.
bool replaceFileWith(const std::string& path, const std::string& text, std::string& failure);

}  // namespace skid::platform
