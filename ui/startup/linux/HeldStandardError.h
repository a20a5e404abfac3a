#pragma once

namespace tarvell::ui {

// Holds in memory what is written to the standard error, by this process and
// by every library in it, from construction until release() shows it or
// drop() throws it away. It holds nothing when the memory file cannot be made.
class HeldStandardError {
public:
    HeldStandardError();
    HeldStandardError(const HeldStandardError&) = delete;
    HeldStandardError& operator=(const HeldStandardError&) = delete;
    ~HeldStandardError();

    // Puts the standard error back, after what was written to it meanwhile.
    void release();
    // Puts the standard error back without what was written to it meanwhile.
    void drop();

private:
    void restore();

    int held_ = -1;
    int original_ = -1;
};

} // namespace tarvell::ui
