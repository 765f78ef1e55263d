// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// An output file that appears whole or not at all. It is written under a
// temporary name beside its final one and renamed into place only once every byte
// is written and on the disk, so a reader of the final name sees the old file or
// the new one, never part of either, whenever the writer fails or is killed.
// Every step after the first look is taken relative to one descriptor of the
// folder, opened once: a folder swapped for a link meanwhile cannot lead a write
// anywhere else.
//
// What it replaces keeps what it was: a link stays a link and the file it names is
// replaced; the owner, group, mode, ACLs and extended attributes stay; a file that
// is read-only or belongs to someone else is refused, not replaced. "-" is
// standard output, and /dev/stdout, /proc/self/fd/N, pipes and devices are
// written in place.
//
// Two things cannot be kept, and standard error says so when the file is in
// place: a group the user is not in (the file gets the user's own group, with no
// more rights than others have), and a hard link (the new file has this name
// only; the other names keep the old file).
#pragma once
#include <cstdio>
#include <optional>
#include <string>

#include "platform/posix/file_stamp.h"
#include "platform/posix/output_claim.h"
#include "platform/posix/output_folder.h"
#include "platform/posix/write_target.h"

namespace skid::platform {

class ReplacingFile {
 public:
  // Follow: the path is the one the user named, and a link there leads to the
  // file it names.
  explicit ReplacingFile(std::string path) : path_(std::move(path)) {}
  // A file the program makes in its output folder, opened once for the whole run,
  // where a link or anything but a regular file is in the way.
  ReplacingFile(const OutputFolder& folder, std::string name);
  ~ReplacingFile();  // an unfinished temporary file goes with it
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // An editor that read the file it replaces: the rename happens only while the
  // file in place is still the one read (absent: none was there). Otherwise
  // moveIntoPlace fails and changedMeanwhile() is true, for the editor to read the
  // file again and redo its change.
  void replaceOnlyIfStill(const FileStamp& read) { expected_ = read; }
  bool changedMeanwhile() const { return changedMeanwhile_; }

  // Creates the temporary file beside the final target (see temporaryPrefix), or
  // opens the target itself where there is nothing to replace. False with the
  // reason in failure() when the path must be left alone or cannot be written.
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
  // Where the whole new file can be read before it is moved into place (to check
  // it); the final path when it is written in place.
  std::string writtenPath() const;
  // Why the last step failed, as the system puts it.
  const std::string& failure() const { return failure_; }

 private:
  bool fail();
  bool refuse(std::string reason);
  bool openFolder();
  bool openTemporary();
  bool keepWhatTheOldFileHad(int fd);
  mode_t modeKeepingGroup(int fd);
  void sayWhatWasNotKept() const;
  void discard();

  std::string path_;
  const OutputFolder* outputFolder_ = nullptr;  // set: a new file in that folder
  WriteTarget target_;
  std::string name_;       // the final name in the folder
  int folder_ = -1;        // the folder's descriptor, ours unless outputFolder_ has it
  std::string temporary_;  // its name in the folder; empty when writing in place
  int partialHandle_ = -1;
  std::string groupNotKept_;  // what standard error says once the file is in place
  std::string attributesNotKept_;
  std::optional<FileStamp> expected_;
  bool changedMeanwhile_ = false;
  std::FILE* stream_ = nullptr;
  bool written_ = false;
  std::string failure_;
};

// The whole text through a ReplacingFile; false with the reason in failure.
bool replaceFileWith(const std::string& path, const std::string& text, std::string& failure);

// The start of the name of every temporary file made for the final file
// targetPath: hidden, ours by its name, and the final name's own, followed by
// six random letters and digits.
std::string temporaryPrefix(const std::string& targetPath);

// Temporary files of path's final target (links followed) that a killed writer
// left behind: only files of exactly that shape, ours (made by this user and,
// where the kind carries a mark, empty or marked as ours by isOurs), and untouched
// for long enough that no running writer can still own them. isOurs null: the
// kind carries no mark, and the name, the owner and the age say it all.
void removeAbandonedTemporaries(const std::string& path, IsOurs isOurs);
// The same for every final name in folder that isOurName accepts: the start of
// a writer that makes many files there (frames, extracted entries).
using IsOurName = bool (*)(const std::string& name);
void removeAbandonedTemporariesIn(const std::string& folder, IsOurName isOurName, IsOurs isOurs);

}  // namespace skid::platform
