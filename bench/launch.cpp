// SPDX-License-Identifier: GPL-3.0-or-later
// bench_launch PROGRAM ARGS...: runs PROGRAM in this process with QUILLERY_BENCH_LAUNCH_NS set
// to the monotonic clock just before the exec.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_launch PROGRAM [ARGS...]\n");
        return 2;
    }
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    setenv("QUILLERY_BENCH_LAUNCH_NS", std::to_string(ns).c_str(), 1);
    execvp(argv[1], argv + 1);
    std::perror(argv[1]);
    return 127;
}
