// Starts a Windows program under Wine with the variables that Wine does not
// pass on: Wine 8.0 drops every Unix variable named QT_* on its way to a
// Windows program, so wine-run.sh hands each one over as TARVELL_ENV_<name>,
// and this launcher sets <name> again before it starts the program given on
// its command line. Its exit status is the program's.

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::pair<std::wstring, std::wstring>> HandedOverVariables()
{
    const std::wstring prefix = L"TARVELL_ENV_";
    std::vector<std::pair<std::wstring, std::wstring>> variables;
    wchar_t* const block = GetEnvironmentStringsW();
    for (const wchar_t* entry = block; *entry != L'\0'; entry += std::wcslen(entry) + 1) {
        const std::wstring text(entry);
        const std::size_t equals = text.find(L'=', prefix.size());
        if (text.starts_with(prefix) && equals != std::wstring::npos) {
            variables.emplace_back(text.substr(prefix.size(), equals - prefix.size()),
                                   text.substr(equals + 1));
        }
    }
    FreeEnvironmentStringsW(block);
    return variables;
}

// The launcher's command line without its own name: the program's.
std::wstring ProgramCommandLine()
{
    const wchar_t* line = GetCommandLineW();
    if (*line == L'"') {
        ++line;
        while (*line != L'\0' && *line != L'"') {
            ++line;
        }
        if (*line == L'"') {
            ++line;
        }
    } else {
        while (*line != L'\0' && *line != L' ' && *line != L'\t') {
            ++line;
        }
    }
    while (*line == L' ' || *line == L'\t') {
        ++line;
    }
    return line;
}

// Wine 8.0 now and then fails a CreateProcessW with ERROR_INTERNAL_ERROR
// (1359) when many programs start at once; the same start a moment later
// succeeds.
bool StartProgram(std::wstring& command, PROCESS_INFORMATION& process)
{
    constexpr int kAttempts = 5;
    constexpr DWORD kPauseMs = 200;
    for (int attempt = 1;; ++attempt) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        if (CreateProcessW(
                nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process) !=
            0) {
            return true;
        }
        const DWORD error = GetLastError();
        if (error != ERROR_INTERNAL_ERROR || attempt == kAttempts) {
            std::fprintf(stderr, "wine-environment: cannot start the program (error %lu)\n", error);
            return false;
        }
        std::fprintf(stderr, "wine-environment: the start failed with error %lu; trying again\n", error);
        Sleep(kPauseMs);
    }
}

} // namespace

int main()
{
    for (const auto& [name, value] : HandedOverVariables()) {
        SetEnvironmentVariableW(name.c_str(), value.c_str());
    }
    std::wstring command = ProgramCommandLine();
    PROCESS_INFORMATION process{};
    if (!StartProgram(command, process)) {
        return 127;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}
