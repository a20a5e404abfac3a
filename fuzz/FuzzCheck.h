#pragma once

// A broken invariant must end the run the way a crash does, so that libFuzzer
// keeps the input that caused it and the test command fails.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace tarvell::fuzz {

[[noreturn]] inline void Fail(const char* condition, const std::string& detail, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n  %s\n", file, line, condition, detail.c_str());
    std::abort();
}

} // namespace tarvell::fuzz

#define TARVELL_FUZZ_CHECK(condition, detail)                                                                \
    ((condition) ? static_cast<void>(0) : ::tarvell::fuzz::Fail(#condition, (detail), __FILE__, __LINE__))
