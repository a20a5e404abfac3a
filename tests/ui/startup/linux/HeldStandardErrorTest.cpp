/*
 * Checks HeldStandardError, which keeps back what is written to the standard error, through stdio
 * and through raw writes, until release() lets it out or drop() discards it; destruction releases
 * it. StandardErrorCapture points descriptor 2 at an in-memory file and reads it back with pread.
 * Each test therefore makes the capture before the HeldStandardError and keeps it alive longer.
 */
#include "ui/startup/linux/HeldStandardError.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>

namespace tarvell::ui {
namespace {

// Points the standard error at a memory file for the test's length, so that
// what reaches it can be read back.
class StandardErrorCapture {
public:
    // saved keeps the original descriptor 2 for the destructor. stderr is flushed before dup2, so
    // output buffered earlier does not land in the memory file.
    StandardErrorCapture() : file(memfd_create("stderr-capture", 0)), saved(dup(STDERR_FILENO))
    {
        std::fflush(stderr);
        dup2(file, STDERR_FILENO);
    }
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;
    ~StandardErrorCapture()
    {
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
        close(file);
    }

    // pread reads from offset 0 without moving the file offset that descriptor 2 shares, so later
    // writes still append. Reading stops at end of file or on error.
    std::string text() const
    {
        std::fflush(stderr);
        std::string text;
        std::array<char, 256> buffer{};
        for (off_t offset = 0;;) {
            const ssize_t count = pread(file, buffer.data(), buffer.size(), offset);
            if (count <= 0) {
                return text;
            }
            text.append(buffer.data(), static_cast<std::size_t>(count));
            offset += count;
        }
    }

private:
    int file;
    int saved;
};

// Both ways a library writes: through stdio and straight to the descriptor.
void WriteBothWays(const char* stdioText, const char* rawText)
{
    std::fputs(stdioText, stderr);
    const std::string raw(rawText);
    // write skips stdio's buffer, so this part reaches the descriptor straight away.
    EXPECT_EQ(write(STDERR_FILENO, raw.data(), raw.size()), static_cast<ssize_t>(raw.size()));
}

TEST(HeldStandardErrorTest, ShowsWhatWasWrittenOnlyOnRelease)
{
    const StandardErrorCapture capture;
    std::fputs("before\n", stderr);
    HeldStandardError held;
    WriteBothWays("stdio\n", "raw\n");
    // While held, only "before\n" is visible. After release, the stdio and raw lines appear in the
    // order they were written, followed by "after\n".
    EXPECT_EQ(capture.text(), "before\n");
    held.release();
    std::fputs("after\n", stderr);
    EXPECT_EQ(capture.text(), "before\nstdio\nraw\nafter\n");
}

TEST(HeldStandardErrorTest, DropsWhatWasWritten)
{
    const StandardErrorCapture capture;
    {
        HeldStandardError held;
        WriteBothWays("stdio\n", "raw\n");
        held.drop();
        std::fputs("after\n", stderr);
    }
    EXPECT_EQ(capture.text(), "after\n");
}

TEST(HeldStandardErrorTest, ReleasesOnceWhenDestroyed)
{
    const StandardErrorCapture capture;
    {
        HeldStandardError held;
        // The empty raw write adds nothing, and "kept\n" must appear exactly once after
        // destruction.
        WriteBothWays("kept\n", "");
    }
    EXPECT_EQ(capture.text(), "kept\n");
}

} // namespace
} // namespace tarvell::ui
