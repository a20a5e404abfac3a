/*
 * Points descriptor 2 at an anonymous memory file while keeping a duplicate of the original.
 * release() copies what the memory file holds back to the original standard error, and drop()
 * restores it without copying. Both finish in restore(), which closes both descriptors and sets
 * them to -1, so a second call does nothing.
 */
#include "ui/startup/linux/HeldStandardError.h"

#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstdio>

namespace tarvell::ui {

HeldStandardError::HeldStandardError() : held_(memfd_create("tarvell-held-stderr", MFD_CLOEXEC))
{
    // A process started with its standard error closed gets the memory file
    // as that descriptor, and then there is nothing to hold.
    if (held_ <= STDERR_FILENO) {
        if (held_ >= 0) {
            close(held_);
        }
        held_ = -1;
        return;
    }
    original_ = dup(STDERR_FILENO);
    if (original_ < 0) {
        close(held_);
        held_ = -1;
        return;
    }
    // Flushing first sends text buffered before construction to the real standard error rather
    // than into the memory file.
    std::fflush(stderr);
    dup2(held_, STDERR_FILENO);
}

HeldStandardError::~HeldStandardError()
{
    release();
}

void HeldStandardError::release()
{
    if (original_ < 0) {
        return;
    }
    std::fflush(stderr);
    dup2(original_, STDERR_FILENO);
    std::array<char, 4096> buffer{};
    // After the writes the file offset stands at the end, so reading must start again from 0.
    lseek(held_, 0, SEEK_SET);
    for (ssize_t count = 0; (count = read(held_, buffer.data(), buffer.size())) > 0;) {
        // A short or failed write ends the copy.
        if (write(STDERR_FILENO, buffer.data(), static_cast<std::size_t>(count)) != count) {
            break;
        }
    }
    restore();
}

void HeldStandardError::drop()
{
    if (original_ < 0) {
        return;
    }
    dup2(original_, STDERR_FILENO);
    restore();
}

void HeldStandardError::restore()
{
    close(original_);
    close(held_);
    original_ = -1;
    held_ = -1;
}

} // namespace tarvell::ui
