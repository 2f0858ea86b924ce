/*
 * Drives the file functions of host/file_io.h against real files: positions and byte order, which
 * paths open, temporary names, renaming and how failures are reported. Each FileIo test gets its
 * own Sandbox, and the helper Open checks the result and the handle together before a test goes on
 * to read, write, seek and close. The tests under the platform condition rely on POSIX modes,
 * devices or environment variables.
 */
#include "host/file_io.h"

#include <array>
#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>

#include "tests/platform/compound_tools.h"
#include "tests/support/files.h"
#include "tests/support/full_disk.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

namespace fs = std::filesystem;
using support::Bytes;
using support::Wide;
using testing::ElementsAre;
using testing::IsEmpty;

int Open(const std::wstring& path, int mode) {
    int handle = 0;
    const bool opened = QorOpenFileW(path.c_str(), &handle, mode) != 0;
    EXPECT_EQ(opened, handle != kQorNoFile);
    return handle;
}

// When the opening fails, kQorNoFile goes on to QorCloseFile, which must then return false for
// this to report the failure.
bool Create(const std::wstring& path) {
    return QorCloseFile(Open(path, kQorOpenCreate));
}

class FileIo : public testing::Test {
protected:
    support::Sandbox m_sandbox;
    // Initialised from m_sandbox, so it has to be declared after it.
    const fs::path m_path = m_sandbox.Path("file");
};

TEST_F(FileIo, SmallAndLargeWritesAndSeeksLandInOrder) {
    // The old content is longer than the 190,038 bytes written below, so the comparison at the end
    // also shows that creating a file empties it.
    support::WriteFile(m_path, Bytes(500'000));
    const int file = Open(Wide(m_path), kQorOpenCreate);
    Bytes expected;
    for (const long size : {30, 100'000, 30'000, 30'001, 30'002, 5}) {
        const Bytes part = Noise(size);
        EXPECT_EQ(QorWriteFile(part.data(), size, file), size);
        expected.insert(expected.end(), part.begin(), part.end());
    }
    EXPECT_EQ(QorSeekFile(file, 2, kQorSeekSet), 2);
    // These write 2 + 4 + 4 + 8 = 18 little-endian bytes at offsets 2 to 19. For example, -2
    // becomes FE FF and 0x01020304 becomes 4, 3, 2, 1.
    EXPECT_TRUE(QorWriteIntelInt(-2, file) && QorWriteIntelLong(0x01020304, file) && QorWriteIntelFloat(1.0F, file) &&
                QorWriteIntelDouble(-2.0, file));
    const Bytes patch{0xFE, 0xFF, 4, 3, 2, 1, 0, 0, 0x80, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0xC0};
    std::copy(patch.begin(), patch.end(), expected.begin() + 2);
    // The end is still at 190,038, because the patch replaced bytes and added none.
    EXPECT_EQ(QorSeekFile(file, 0, kQorSeekEnd), std::ssize(expected));
    EXPECT_EQ(QorWriteFile("!", 1, file), 1);
    expected.push_back('!');

    EXPECT_TRUE(QorCloseFile(file));
    EXPECT_FALSE(QorCloseFile(file));
    EXPECT_EQ(support::ReadFile(m_path), expected);
    EXPECT_EQ(QorFileSizeW(Wide(m_path).c_str()), std::ssize(expected));
}

TEST_F(FileIo, ReadsFromThePositionToTheEnd) {
    const int file = Open(m_sandbox.Write("file", {1, 2, 3, 4, 5}), kQorOpenRead);
    std::array<char, 4> bytes{};
    EXPECT_EQ(QorSeekFile(file, -4, kQorSeekEnd), 1);
    // From position 1 this would lead to -1. The seek is refused and the position stays at 1, so
    // the next step of one gives 2.
    EXPECT_EQ(QorSeekFile(file, -2, kQorSeekCurrent), -1);
    EXPECT_EQ(QorSeekFile(file, 1, kQorSeekCurrent), 2);
    EXPECT_EQ(QorReadFile(bytes.data(), -1, file), 0);
    // Three bytes are left after position 2, so the fourth element keeps its zero.
    EXPECT_EQ(QorReadFile(bytes.data(), 4, file), 3);
    EXPECT_THAT(bytes, ElementsAre(3, 4, 5, 0));
    EXPECT_EQ(QorReadFile(bytes.data(), 4, file), 0);
    EXPECT_EQ(QorWriteFile(bytes.data(), 4, file), 0);
    EXPECT_FALSE(QorCloseFile(file));
}

TEST_F(FileIo, OnlyRegularFilesAreRead) {
    std::vector<fs::path> paths{"", m_sandbox.Path("missing"), m_sandbox.TempFolder()};
#ifndef _WIN32
    // Opening a FIFO for reading normally waits for a writer, so an implementation that did so
    // would hang here instead of failing.
    ASSERT_EQ(mkfifo(m_path.c_str(), 0600), 0);
    paths.insert(paths.end(), {m_path, "/dev/zero"});
#endif
    for (const fs::path& path : paths) {
        EXPECT_EQ(Open(Wide(path), kQorOpenRead), kQorNoFile) << path;
        EXPECT_EQ(QorFileSizeW(Wide(path).c_str()), -1) << path;
    }
    int handle = 0;
    EXPECT_EQ(QorOpenFileW(nullptr, &handle, kQorOpenRead), 0);
}

TEST_F(FileIo, APathIsNotCutAtANul) {
    ASSERT_TRUE(WriteStreams(Wide(m_path), {}));
    CQorOleStorage storage;
    // Cut at the NUL, this path would name the existing file and open. The next line shows that
    // the file itself is sound.
    EXPECT_FALSE(storage.OleOpenFile(Wide(m_path) + L'\0' + L".sldprt"));
    EXPECT_TRUE(storage.OleOpenFile(Wide(m_path)));
}

TEST_F(FileIo, TemporaryNamesAreFreshAndCreatedOnlyOnce) {
    const std::wstring name = QorMakeTmpNameW();
    EXPECT_NE(QorMakeTmpNameW(), name);
    EXPECT_EQ(support::PathOf(name).parent_path(), m_sandbox.TempFolder());
    EXPECT_THAT(m_sandbox.TempFiles(), IsEmpty());
    // A temporary name, even with an extension added, refuses a second creation, whereas the
    // ordinary path in the first test is overwritten.
    for (const std::wstring& path : {name, name + L".bmp"}) {
        EXPECT_TRUE(Create(path));
        EXPECT_FALSE(Create(path));
        EXPECT_TRUE(QorUnlinkW(path.c_str()));
        EXPECT_FALSE(QorUnlinkW(path.c_str()));
    }
}

TEST_F(FileIo, RenameReplaces) {
    const std::wstring from = m_sandbox.Write("from", {1});
    const std::wstring to = m_sandbox.Write("file", {2, 2});
    EXPECT_TRUE(QorRenameW(from.c_str(), to.c_str()));
    EXPECT_FALSE(QorRenameW(from.c_str(), to.c_str()));
    EXPECT_THAT(support::ReadFile(m_path), ElementsAre(1));
}

// The four parts joined give the path, and splitting must return them. In the first case only the
// last dot starts the extension, and in the second the dot belongs to a folder. The parts start as
// "?" so that one left unset would show, and a null output is passed over.
TEST(SplitPath, TakesEitherSeparator) {
    const std::array<std::wstring, 4> cases[] = {
        {L"C:", L"\\a.b\\", L"c.d", L".SLDPRT"},
        {L"", L"/a\\b.c/", L"d", L""},
        {L"C:", L"", L"", L".e"},
        {L"", L"", L"", L""},
    };
    for (const auto& expected : cases) {
        const std::wstring path = expected[0] + expected[1] + expected[2] + expected[3];
        std::array<std::wstring, 4> parts{L"?", L"?", L"?", L"?"};
        QORwsplitpath(path.c_str(), &parts[0], &parts[1], &parts[2], nullptr);
        QORwsplitpath(path.c_str(), nullptr, nullptr, nullptr, &parts[3]);
        EXPECT_EQ(parts, expected);
    }
}

#ifndef _WIN32

TEST_F(FileIo, AFailedWriteIsRememberedUntilTheClose) {
    for (const long size : {2000, 100'000}) {
        const int file = Open(Wide(m_path), kQorOpenCreate);
        {
            // The disk is full only within this block. The later write and the close must fail
            // although there is room again.
            const support::FullDisk disk(1000);
            QorWriteFile(Noise(size).data(), size, file);
            QorSeekFile(file, 0, kQorSeekSet);
        }
        EXPECT_FALSE(QorWriteIntelLong(1, file)) << size;
        EXPECT_FALSE(QorCloseFile(file)) << size;
    }
    const int file = Open(L"/dev/full", kQorOpenCreate);
    // This write still succeeds on a device that is always full, so its bytes are held back and
    // the close has to report the loss.
    EXPECT_TRUE(QorWriteIntelLong(1, file));
    EXPECT_FALSE(QorCloseFile(file));
}

TEST_F(FileIo, NoFileGrowsBeyondWhatCanBeReadBack) {
    const int file = Open(L"/dev/null", kQorOpenCreate);
    // Four more bytes end exactly at INT32_MAX. The two after them would pass it and are refused,
    // which the close reports too.
    QorSeekFile(file, INT32_MAX - 4, kQorSeekSet);
    EXPECT_TRUE(QorWriteIntelLong(1, file));
    EXPECT_FALSE(QorWriteIntelInt(1, file));
    EXPECT_FALSE(QorCloseFile(file));
}

TEST_F(FileIo, OnlyTemporaryFilesArePrivate) {
    const std::wstring temporary = QorMakeTmpNameW() + L".xls";
    // The mask is set so that an ordinary file gets 0644 whatever the caller's setting. It belongs
    // to the whole process and is therefore put back.
    const mode_t previous = umask(022);
    EXPECT_TRUE(Create(temporary) && Create(Wide(m_path)));
    umask(previous);
    EXPECT_EQ(fs::status(support::PathOf(temporary)).permissions(), fs::perms(0600));
    EXPECT_EQ(fs::status(m_path).permissions(), fs::perms(0644));
}

TEST_F(FileIo, ChildProcessesInheritNoFile) {
    const int file = Open(Wide(m_path), kQorOpenCreate);
    // The child lists its own descriptors, and grep succeeds if one leads into the sandbox. The
    // file must stay open until the command has run.
    const std::string search = "ls -l /proc/self/fd | grep -qF " + m_path.parent_path().filename().string();
    EXPECT_NE(std::system(search.c_str()), 0);
    QorCloseFile(file);
}

TEST_F(FileIo, AnEmptyTmpdirMeansTheDefault) {
    setenv("TMPDIR", "", 1);
    EXPECT_EQ(support::PathOf(QorMakeTmpNameW()).parent_path(), "/tmp");
}

TEST_F(FileIo, NamesNeedNotBeUtf8) {
    const fs::path folder = m_sandbox.Path("caf\xE9 \xC3\xA9 \xF0\x9F\x98\x80 \xED\xB2\x80");
    fs::create_directory(folder);
    // A byte that is not part of valid UTF-8 becomes 0xDC00 plus its value, so E9 alone gives
    // DCE9. ED B2 80 would decode to DC80, the mark for a lone byte 80, so its three bytes are
    // escaped one by one.
    EXPECT_THAT(QorPathFromNative(folder), testing::EndsWith(L"caf\xDCE9 \xE9 \xD83D\xDE00 \xDCED\xDCB2\xDC80"));
    setenv("TMPDIR", folder.c_str(), 1);
    EXPECT_TRUE(Create(QorMakeTmpNameW()));
    EXPECT_FALSE(fs::is_empty(folder));
}

TEST_F(FileIo, RenameCrossesFileSystemsOrChangesNothing) {
    struct stat here {};
    struct stat there {};
    if (stat(m_sandbox.TempFolder().c_str(), &here) != 0 || stat("/dev/shm", &there) != 0 ||
        here.st_dev == there.st_dev) {
        GTEST_SKIP() << "/dev/shm is not another file system.";
    }
    // A plain rename cannot cross file systems, so the content has to be copied. The second
    // sandbox is made after this change in order to lie on the other one.
    setenv("TMPDIR", "/dev/shm", 1);
    const support::Sandbox elsewhere;
    const std::wstring from = m_sandbox.Write("file", Noise(600'000));
    const std::wstring to = elsewhere.Write("tmp/target", {1});
    {
        const support::FullDisk disk(1000);
        EXPECT_FALSE(QorRenameW(from.c_str(), to.c_str()));
    }
    EXPECT_THAT(support::ReadFile(support::PathOf(to)), ElementsAre(1));

    EXPECT_TRUE(QorRenameW(from.c_str(), to.c_str()));
    EXPECT_EQ(support::ReadFile(support::PathOf(to)), Noise(600'000));
    // No partial copy may remain beside the target after the failed attempt or the successful one.
    EXPECT_THAT(elsewhere.TempFiles(), ElementsAre(support::PathOf(to)));
    EXPECT_FALSE(fs::exists(m_path));
}

#endif

}  // namespace
