// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/posix/replacing_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>

#include "support/temp_folder.h"

namespace skid::platform {
namespace {

const std::string kOld = "NumCars = 5\nNumSkids = 500\n";
const std::string kNew = "NumCars = 9\nNumSkids = 10\nBGPath = \"/pictures/\"\n";

// The steps of a replacement, done up to a point; a child process that stops
// there with _exit leaves the disk as a killed saver would (no destructor runs).
enum Stop { AfterOpen, AfterHalfTheText, AfterWriting, AfterFinishing, AfterMoving, AfterSyncing };

void replaceUpTo(const std::string& path, Stop stop) {
  ReplacingFile file(path);
  if (!file.open()) ::_exit(2);
  if (stop == AfterOpen) ::_exit(0);
  std::fputs(kNew.substr(0, kNew.size() / 2).c_str(), file.stream());
  std::fflush(file.stream());
  if (stop == AfterHalfTheText) ::_exit(0);
  std::fputs(kNew.substr(kNew.size() / 2).c_str(), file.stream());
  if (stop == AfterWriting) ::_exit(0);
  if (!file.finishWriting()) ::_exit(2);
  if (stop == AfterFinishing) ::_exit(0);
  if (!file.moveIntoPlace()) ::_exit(2);
  if (stop == AfterMoving) ::_exit(0);
  ::_exit(file.syncFolder() ? 0 : 2);
}

TEST(ReplacingFile, AWriterKilledAtAnyStepLeavesTheOldFileOrTheNewOneWhole) {
  const struct {
    Stop stop;
    bool replaced;
  } cases[] = {{AfterOpen, false},      {AfterHalfTheText, false}, {AfterWriting, false},
               {AfterFinishing, false}, {AfterMoving, true},       {AfterSyncing, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "stopped after step " << c.stop);
    testing::TempFolder folder;
    const std::string path = folder.write("Skidplane.conf", kOld);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) replaceUpTo(path, c.stop);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(folder.read("Skidplane.conf"), c.replaced ? kNew : kOld);
  }
}

TEST(ReplacingFile, AFailedWriteLeavesNothingButTheOldFile) {
  testing::TempFolder folder;
  const std::string path = folder.write("frame.png", "old");
  {
    ReplacingFile file(path);
    ASSERT_TRUE(file.open());
    std::fputs("half a fra", file.stream());
  }  // given up without committing
  EXPECT_EQ(folder.read("frame.png"), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.folder()), {}), 1);

  // A folder in the file's place is neither written into nor replaced.
  std::filesystem::create_directories(folder.path("sheet.png/inside"));
  ReplacingFile blocked(folder.path("sheet.png"));
  EXPECT_FALSE(blocked.open());
  EXPECT_EQ(blocked.failure(), "Is a directory");
  EXPECT_TRUE(std::filesystem::is_directory(folder.path("sheet.png/inside")));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.folder()), {}), 2);
}

// Where the writer's output goes, for the cases that write to standard output.
enum class Stdout { Untouched, File, Pipe, Terminal };

// Standard output of a child process, and what the child wrote there.
class StdoutCapture {
 public:
  StdoutCapture(Stdout kind, const std::string& file) : kind_(kind) {
    if (kind == Stdout::File) {
      childEnd_ = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    } else if (kind == Stdout::Pipe) {
      int ends[2];
      if (::pipe(ends) == 0) std::tie(parentEnd_, childEnd_) = std::tie(ends[0], ends[1]);
    } else if (kind == Stdout::Terminal) {
      parentEnd_ = ::posix_openpt(O_RDWR | O_NOCTTY);
      if (parentEnd_ >= 0 && ::grantpt(parentEnd_) == 0 && ::unlockpt(parentEnd_) == 0)
        childEnd_ = ::open(::ptsname(parentEnd_), O_RDWR | O_NOCTTY);
      termios raw{};
      // Byte for byte, without the terminal turning "\n" into "\r\n".
      if (childEnd_ >= 0 && ::tcgetattr(childEnd_, &raw) == 0) {
        ::cfmakeraw(&raw);
        ::tcsetattr(childEnd_, TCSANOW, &raw);
      }
    }
  }
  ~StdoutCapture() {
    if (parentEnd_ >= 0) ::close(parentEnd_);
    if (childEnd_ >= 0) ::close(childEnd_);
  }
  bool ready() const { return kind_ == Stdout::Untouched || childEnd_ >= 0; }
  bool isTerminal() const { return kind_ == Stdout::Terminal; }
  void becomeStdout() const {
    if (kind_ != Stdout::Untouched) ::dup2(childEnd_, STDOUT_FILENO);
  }
  // After the child ended: what reached the pipe or the terminal.
  std::string received(std::size_t expected) {
    if (kind_ != Stdout::Pipe && kind_ != Stdout::Terminal) return {};
    ::close(childEnd_);
    childEnd_ = -1;
    std::string bytes;
    char buffer[256];
    pollfd ready{parentEnd_, POLLIN, 0};
    while (bytes.size() < expected && ::poll(&ready, 1, 2000) > 0) {
      const ssize_t n = ::read(parentEnd_, buffer, sizeof buffer);
      if (n <= 0) break;
      bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
  }

 private:
  Stdout kind_;
  int parentEnd_ = -1;
  int childEnd_ = -1;
};

struct WriteResult {
  bool ok = false;
  std::string failure;
};

// replaceFileWith(path, kNew) in a child process working in folder, with its
// standard output redirected, so that "-" and /dev/stdout lead where the case says.
WriteResult writeInChild(const std::string& path, const std::string& folder, const StdoutCapture& capture) {
  int report[2];
  if (::pipe(report) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(report[0]);
    capture.becomeStdout();
    if (::chdir(folder.c_str()) != 0) ::_exit(2);
    std::string failure;
    const bool ok = replaceFileWith(path, kNew, failure);
    ::write(report[1], failure.data(), failure.size());
    ::_exit(ok ? 0 : 1);
  }
  ::close(report[1]);
  WriteResult result;
  char buffer[512];
  for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;) result.failure.append(buffer, n);
  ::close(report[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return result;
}

struct FileState {
  bool exists = false;
  uid_t owner = 0;
  mode_t mode = 0;
  std::string bytes;
};

FileState stateOf(const std::string& path) {
  FileState state;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return state;
  std::ifstream file(path, std::ios::binary);
  return {true, info.st_uid, info.st_mode & 07777,
          std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>())};
}

TEST(ReplacingFile, WritesWhereThePathLeadsAndKeepsWhatItReplaces) {
  const bool root = ::geteuid() == 0;
  const passwd* nobody = ::getpwnam("nobody");
  struct Case {
    const char* what;
    // Makes the fixture in the folder; gives the path to write.
    std::function<std::string(testing::TempFolder&)> setUp;
    Stdout stdoutTo = Stdout::Untouched;
    const char* landsIn = nullptr;  // the file (in the folder) that gets kNew, or "stdout"
    const char* link = nullptr;     // a link that must stay a link to the same place
    const char* refusal = nullptr;  // part of the refusal; the file keeps kOld
    bool needsRoot = false;
  } cases[] = {
      {"a regular file", [](auto& f) { return f.write("Skidplane.conf", kOld); }, Stdout::Untouched, "Skidplane.conf"},
      {"a link to a file in another folder",
       [](auto& f) {
         f.write("dotfiles/Skidplane.conf", kOld);
         std::filesystem::create_symlink("dotfiles/Skidplane.conf", f.path("linked.conf"));
         return f.path("linked.conf");
       },
       Stdout::Untouched, "dotfiles/Skidplane.conf", "linked.conf"},
      {"a dangling link",
       [](auto& f) {
         std::filesystem::create_directories(f.path("dotfiles"));
         std::filesystem::create_symlink(f.path("dotfiles/new.conf"), f.path("dangling.conf"));
         return f.path("dangling.conf");
       },
       Stdout::Untouched, "dotfiles/new.conf", "dangling.conf"},
      {"/dev/stdout to a file", [](auto&) { return std::string("/dev/stdout"); }, Stdout::File, "stdout.txt"},
      {"/dev/stdout to a pipe", [](auto&) { return std::string("/dev/stdout"); }, Stdout::Pipe, "stdout"},
      {"/dev/stdout to a terminal", [](auto&) { return std::string("/dev/stdout"); }, Stdout::Terminal, "stdout"},
      {"-", [](auto&) { return std::string("-"); }, Stdout::File, "stdout.txt"},
      {"a link of one's own to /proc/self/fd/1",
       [](auto& f) {
         std::filesystem::create_symlink("/proc/self/fd/1", f.path("out.csv"));
         return f.path("out.csv");
       },
       Stdout::File, "stdout.txt", "out.csv"},
      {"a read-only file",
       [](auto& f) {
         const std::string path = f.write("Skidplane.conf", kOld);
         ::chmod(path.c_str(), 0444);
         return path;
       },
       Stdout::Untouched, "Skidplane.conf", nullptr, "it is read-only, mode 0444"},
      {"a file owned by another user",
       [nobody](auto& f) {
         const std::string path = f.write("Skidplane.conf", kOld);
         ::chmod(path.c_str(), 0666);
         if (::chown(path.c_str(), nobody->pw_uid, nobody->pw_gid) != 0) ADD_FAILURE() << "chown failed";
         return path;
       },
       Stdout::Untouched, "Skidplane.conf", nullptr, "it is nobody's file and this runs as root; run it as nobody",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needsRoot && (!root || nobody == nullptr)) {
      std::printf("skipped \"%s\": it needs root and the user nobody\n", c.what);
      continue;
    }
    testing::TempFolder folder;
    const std::string path = c.setUp(folder);
    const std::string landsIn = folder.path(c.landsIn);
    if (!c.refusal) ::chmod(landsIn.c_str(), 0640);  // a mode no new file gets
    const std::string link = c.link ? std::filesystem::read_symlink(folder.path(c.link)).string() : "";
    const FileState before = stateOf(landsIn);
    StdoutCapture capture(c.stdoutTo, folder.path("stdout.txt"));
    ASSERT_TRUE(capture.ready());

    const WriteResult result = writeInChild(path, folder.folder(), capture);
    const std::string received = capture.received(kNew.size());

    if (c.link) {
      EXPECT_TRUE(std::filesystem::is_symlink(folder.path(c.link)));
      EXPECT_EQ(std::filesystem::read_symlink(folder.path(c.link)).string(), link);
    }
    EXPECT_TRUE(std::filesystem::is_symlink("/dev/stdout"));
    EXPECT_FALSE(std::filesystem::exists(folder.path("-")));
    if (c.refusal) {
      EXPECT_FALSE(result.ok);
      EXPECT_NE(result.failure.find(c.refusal), std::string::npos) << result.failure;
      const FileState after = stateOf(landsIn);
      EXPECT_EQ(after.bytes, kOld);
      EXPECT_EQ(after.owner, before.owner);
      EXPECT_EQ(after.mode, before.mode);
      continue;
    }
    ASSERT_TRUE(result.ok) << result.failure;
    if (std::string(c.landsIn) == "stdout") {
      EXPECT_EQ(received, kNew);
      continue;
    }
    const FileState after = stateOf(landsIn);
    EXPECT_EQ(after.bytes, kNew);
    if (before.exists) {
      EXPECT_EQ(after.owner, before.owner);
      EXPECT_EQ(after.mode, before.mode);
    }
    // Nothing but the fixture's own files is left in the folder.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.folder()))
      EXPECT_EQ(entry.path().filename().string().rfind(".skidplane-", 0), std::string::npos) << entry.path();
  }
}

TEST(ReplacingFile, WritesDevicesInPlaceAndReportsTheirFailure) {
  std::string failure;
  // /dev/full is written where it is, never replaced, and the full disk is reported.
  EXPECT_FALSE(replaceFileWith("/dev/full", kNew, failure));
  EXPECT_NE(failure.find("No space"), std::string::npos) << failure;
  struct stat info {};
  ASSERT_EQ(::stat("/dev/full", &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode));
}

// Writes the whole text as name in the folder, as a frame is written.
bool writeInFolder(const OutputFolder& folder, const std::string& name, const std::string& text, std::string& failure) {
  ReplacingFile file(folder, name);
  const bool ok = file.open() && std::fputs(text.c_str(), file.stream()) >= 0 && file.commit();
  failure = file.failure();
  return ok;
}

// A file made in an output folder never goes where something already there
// leads: a link or anything but a regular file is in the way.
TEST(ReplacingFile, ANewFileInAFolderIsNeverWrittenThroughWhatIsInTheWay) {
  testing::TempFolder folder;
  const std::string victim = folder.write("victim", kOld);
  std::filesystem::create_directories(folder.path("out"));
  std::filesystem::create_symlink(victim, folder.path("out/link.png"));
  std::filesystem::create_symlink(folder.path("nowhere"), folder.path("out/dangling.png"));
  ASSERT_EQ(::mkfifo(folder.path("out/pipe.png").c_str(), 0600), 0);
  OutputFolder out;
  ASSERT_TRUE(out.open(folder.path("out")));
  for (const char* name : {"link.png", "dangling.png", "pipe.png"}) {
    SCOPED_TRACE(name);
    std::string failure;
    EXPECT_FALSE(writeInFolder(out, name, kNew, failure));
    EXPECT_NE(failure.find("it is in the way"), std::string::npos) << failure;
  }
  EXPECT_EQ(folder.read("victim"), kOld);
  EXPECT_FALSE(std::filesystem::exists(folder.path("nowhere")));
  std::string failure;
  folder.write("out/frame.png", kOld);
  EXPECT_TRUE(writeInFolder(out, "frame.png", kNew, failure)) << failure;
  EXPECT_EQ(folder.read("out/frame.png"), kNew);
}

// The folder is the one opened, wherever it is now: swapped for a link to
// another folder, it still takes every file, and the other folder none.
TEST(ReplacingFile, AFolderSwappedForALinkStillTakesItsFiles) {
  testing::TempFolder folder;
  std::filesystem::create_directories(folder.path("out"));
  std::filesystem::create_directories(folder.path("victim"));
  OutputFolder out;
  ASSERT_TRUE(out.open(folder.path("out")));
  ReplacingFile file(out, "frame.png");
  ASSERT_TRUE(file.open());
  std::fputs(kNew.c_str(), file.stream());
  std::filesystem::rename(folder.path("out"), folder.path("out.real"));
  std::filesystem::create_directory_symlink(folder.path("victim"), folder.path("out"));
  ASSERT_TRUE(file.commit()) << file.failure();
  std::string failure;
  ASSERT_TRUE(writeInFolder(out, "frame2.png", kNew, failure)) << failure;
  EXPECT_EQ(folder.read("out.real/frame.png"), kNew);
  EXPECT_EQ(folder.read("out.real/frame2.png"), kNew);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path("victim")));
}

// An editor renames its change into place only over the very file it read.
TEST(ReplacingFile, AFileChangedSinceItWasReadIsNotReplaced) {
  testing::TempFolder folder;
  const std::string path = folder.write("Skidplane.conf", kOld);
  std::string text;
  FileStamp read;
  ASSERT_TRUE(readWholeFileStamped(path, text, 1 << 20, read));
  const std::string edited = folder.write("edited", "NumCars = 1\n");
  std::filesystem::rename(edited, path);  // an editor's own save: a new file under the name
  ReplacingFile file(path);
  file.replaceOnlyIfStill(read);
  ASSERT_TRUE(file.open());
  std::fputs(kNew.c_str(), file.stream());
  EXPECT_FALSE(file.commit());
  EXPECT_TRUE(file.changedMeanwhile());
  EXPECT_EQ(folder.read("Skidplane.conf"), "NumCars = 1\n");
  for (const auto& entry : std::filesystem::directory_iterator(folder.folder()))
    EXPECT_EQ(entry.path().filename().string().find(".skidplane-partial-"), std::string::npos) << entry.path();
}

// A killed save leaves its temporary file; only ours, and only once it is old
// enough that no running save can own it, goes on the next save.
TEST(ReplacingFile, RemovesOnlyAbandonedTemporaryFilesOfItsOwn) {
  testing::TempFolder folder;
  const std::string path = folder.write("Skidplane.conf", kOld);
  const std::string prefix = temporaryPrefix(path);
  EXPECT_EQ(prefix, ".skidplane-partial-Skidplane.conf.");
  const std::string abandoned = folder.write(prefix + "a1B2c3", "old partial");
  const timespec longAgo[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 3600, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, abandoned.c_str(), longAgo, 0), 0);
  const char* kept[] = {"Skidplane.conf.backup", "Skidplane.conf.old001", "Skidplane.conf.a1B2c3"};
  for (const char* name : kept) {
    folder.write(name, "the user's");
    ::utimensat(AT_FDCWD, folder.path(name).c_str(), longAgo, 0);
  }
  const std::string running = folder.write(prefix + "Zz9Yy8", "a save under way");
  const std::string longer = folder.write(prefix + "a1B2c3d", "not mkstemp's shape");
  ::utimensat(AT_FDCWD, longer.c_str(), longAgo, 0);

  for (int save = 0; save < 3; ++save) {
    std::string failure;
    ASSERT_TRUE(replaceFileWith(path, kNew, failure)) << failure;
    removeAbandonedTemporaries(path, nullptr);
  }
  EXPECT_FALSE(std::filesystem::exists(abandoned));
  for (const char* name : kept) EXPECT_EQ(folder.read(name), "the user's") << name;
  EXPECT_TRUE(std::filesystem::exists(running));
  EXPECT_TRUE(std::filesystem::exists(longer));

  // A writer of many names clears the leftovers of every one of them that it
  // could have made, and of a kind with a mark only those that carry it (or are
  // empty): a user's file that merely looks like one stays.
  const auto isFrame = [](const std::string& name) { return name.rfind("frame-", 0) == 0; };
  const auto startsOurs = [](const std::string& path) {
    std::ifstream file(path);
    std::string start(4, '\0');
    file.read(start.data(), 4);
    return start == "OURS";
  };
  const std::string frame = folder.write(temporaryPrefix("frame-000060.png") + "Qq7Ww6", "OURS, partial frame");
  const std::string empty = folder.write(temporaryPrefix("frame-000120.png") + "Ee5Rr4", "");
  const std::string look = folder.write(temporaryPrefix("frame-000180.png") + "Backup", "the user's own");
  const std::string other = folder.write(temporaryPrefix("notes.txt") + "Tt3Yy2", "OURS too, but no frame");
  for (const std::string& leftover : {frame, empty, look, other}) ::utimensat(AT_FDCWD, leftover.c_str(), longAgo, 0);
  removeAbandonedTemporariesIn(folder.folder(), isFrame, startsOurs);
  EXPECT_FALSE(std::filesystem::exists(frame));
  EXPECT_FALSE(std::filesystem::exists(empty));
  EXPECT_EQ(folder.read(std::filesystem::path(look).filename()), "the user's own");
  EXPECT_TRUE(std::filesystem::exists(other));
  for (const char* name : kept) EXPECT_EQ(folder.read(name), "the user's") << name;
  EXPECT_TRUE(std::filesystem::exists(running));
  EXPECT_TRUE(std::filesystem::exists(longer));
}

}  // namespace
}  // namespace skid::platform
