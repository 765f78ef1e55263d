#include "platform/posix/replacing_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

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

TEST(ReplacingFile, KeepsTheModeOfTheFileItReplacesAndWritesDevicesInPlace) {
  testing::TempFolder folder;
  const std::string path = folder.write("Skidplane.conf", kOld);
  ::chmod(path.c_str(), 0640);
  std::string failure;
  ASSERT_TRUE(replaceFileWith(path, kNew, failure)) << failure;
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);

  // /dev/full is written where it is, never replaced, and the full disk is reported.
  EXPECT_FALSE(replaceFileWith("/dev/full", kNew, failure));
  EXPECT_NE(failure.find("No space"), std::string::npos) << failure;
  ASSERT_EQ(::stat("/dev/full", &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode));
}

}  // namespace
}  // namespace skid::platform
