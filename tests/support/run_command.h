// SPDX-License-Identifier: GPL-2.0-or-later
// Runs a shell command for a test: its standard output and its exit code
// (-1 when it could not be run or did not exit).
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <utility>

inline std::pair<std::string, int> RunCommand(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {"", -1};
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    const int status = pclose(pipe);
    return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}
