// The result file's layer over the system (append_file.h), the same on every
// system: its POSIX and Windows files must behave alike.
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "output/append_file.h"
#include "system_reasons.h"
#include "temporary_directory.h"

namespace {

class AppendFileTest : public ::testing::Test {
protected:
    TemporaryWorkingDirectory dir_{std::string("append-file-test-") +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

TEST_F(AppendFileTest, AppendsAtTheEndSizesReadsTheLastByteAndCutsBack)
{
    AppendFile file("a.txt");
    ASSERT_TRUE(file.IsOpen()) << file.Reason();
    EXPECT_TRUE(file.IsRegular());
    EXPECT_EQ(file.Size(), 0u);
    EXPECT_FALSE(file.LastByte().has_value());

    const AppendFile::Appended first = file.Append("hello\n");
    EXPECT_TRUE(first.complete);
    EXPECT_EQ(first.bytes, 6u);
    EXPECT_EQ(first.end, 6u);
    EXPECT_EQ(file.LastByte(), '\n');

    // Another writer's bytes land after these, and this one's next after those.
    AppendFile other("a.txt");
    EXPECT_EQ(other.Append("world").end, 11u);
    EXPECT_EQ(file.Size(), 11u);
    EXPECT_EQ(file.LastByte(), 'd');
    EXPECT_EQ(file.Append("!").end, 12u);

    EXPECT_TRUE(file.CutBack(6));
    EXPECT_EQ(file.Size(), 6u);
    EXPECT_EQ(dir_.Read("a.txt"), "hello\n");
    EXPECT_EQ(file.Append("again").end, 11u);
    EXPECT_EQ(dir_.Read("a.txt"), "hello\nagain");
}

// The lock keeps out the writers that ask for it, and nobody else: the
// file's bytes stay readable and writable for any program.
TEST_F(AppendFileTest, TheLockKeepsOutOnlyWhoAsksForIt)
{
    AppendFile holder("a.txt");
    AppendFile other("a.txt");
    ASSERT_EQ(holder.TryLock(), AppendFile::Lock::Taken);
    EXPECT_EQ(other.TryLock(), AppendFile::Lock::Busy);
    EXPECT_TRUE(other.Append("line\n").complete);
    EXPECT_EQ(dir_.Read("a.txt"), "line\n");
    holder.Unlock();
    EXPECT_EQ(other.TryLock(), AppendFile::Lock::Taken);
    other.Unlock();
}

TEST_F(AppendFileTest, ADirectoryCannotBeOpenedAndSaysWhy)
{
    std::filesystem::create_directory("folder");
    const AppendFile file("folder");
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.IsRegular());
    EXPECT_EQ(file.Reason(), ReasonForADirectory);
}

// The path is UTF-8 on every system (Windows's wide names are made from it).
TEST_F(AppendFileTest, ANameOutsideAsciiIsTheFilesName)
{
    const std::string name = "r\xC3\xA9sultat \xE2\x82\xAC.txt";  // "résultat €.txt"
    {
        AppendFile file(name);
        ASSERT_TRUE(file.IsOpen()) << file.Reason();
        EXPECT_TRUE(file.Append("x\n").complete);
    }
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(std::u8string(name.begin(), name.end()))));
}

}  // namespace
