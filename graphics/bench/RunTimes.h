// The spread of a piece of work's running time over repeated runs.
#pragma once

#include <windows.h>

#include <algorithm>
#include <vector>

struct RunTimes {
    double minimum;  // milliseconds
    double median;
    double maximum;
};

// Runs the work once to warm the caches and the lazily mapped pages, then times each of the
// given number of runs on its own.
template <class Work>
RunTimes TimeRuns(int repetitions, Work work) {
    LARGE_INTEGER frequency;
    ::QueryPerformanceFrequency(&frequency);
    work();
    std::vector<double> times(static_cast<size_t>(std::max(repetitions, 1)));
    for (double& time : times) {
        LARGE_INTEGER start, end;
        ::QueryPerformanceCounter(&start);
        work();
        ::QueryPerformanceCounter(&end);
        time = 1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) /
               static_cast<double>(frequency.QuadPart);
    }
    std::sort(times.begin(), times.end());
    const size_t middle = times.size() / 2;
    const double median =
        times.size() % 2 != 0 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
    return {times.front(), median, times.back()};
}
