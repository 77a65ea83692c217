// SPDX-License-Identifier: MIT
// Starts a program as a whole new process, again and again, and prints the median wall time
// from fork to its end and the median peak resident size. Meant for programs that end
// themselves at their first frame (the preloaded probe does that); the environment is passed
// on as it is.
//
//   run_cold RUNS PROGRAM [ARGUMENT...]
//   prints: wall_ms=<median> rss_kib=<median> runs=<RUNS>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int TimeoutSeconds = 60;

double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

template <class T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3 || std::atoi(argv[1]) < 1) {
        std::fputs("usage: run_cold RUNS PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<double> wall;
    std::vector<long> rss;
    for (int i = 0; i < runs; ++i) {
        const double start = now();
        const pid_t child = fork();
        if (child < 0) {
            std::perror("run_cold: fork");
            return 1;
        }
        if (child == 0) {
            // A program that never reaches its first frame must not hang the benchmark.
            alarm(TimeoutSeconds);
            execvp(argv[2], argv + 2);
            std::perror("run_cold: exec");
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        if (wait4(child, &status, 0, &usage) != child) {
            std::perror("run_cold: wait4");
            return 1;
        }
        const double seconds = now() - start;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "run_cold: %s did not end at its first frame (status %d)\n",
                         argv[2], status);
            return 1;
        }
        wall.push_back(seconds * 1000.0);
        rss.push_back(usage.ru_maxrss);
    }
    std::printf("wall_ms=%.2f rss_kib=%ld runs=%d\n", median(wall), median(rss), runs);
    return 0;
}
