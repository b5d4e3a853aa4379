#pragma once
// Each figure is a ratio of a measured benchmark to a floor measured in the
// same run; main() prints them after the benchmarks.
#include <vector>

namespace benchratio {

struct Ratio {
    const char *what;
    const char *measured; // benchmark names
    const char *floor;
    double goal;          // at most this many times the floor; 0 for a reference without a goal
    bool wallClock;       // real time (whole processes), else the CPU time of this process
};

std::vector<Ratio> &ratios();

// A memory figure: the measured peak against the floor's, as a difference.
struct Memory {
    const char *what;
    double measuredKb;
    double floorKb;
    double goalMb; // at most this much above the floor
};

std::vector<Memory> &memoryFigures();

// A figure held against a fixed time rather than a floor: what a screen
// must compute between two frames.
struct Budget {
    const char *what;
    const char *measured; // benchmark name
    double budgetMs;      // at most this much CPU time per iteration
};

std::vector<Budget> &budgets();

struct Within {
    Within(const char *what, const char *measured, double budgetMs) { budgets().push_back({what, measured, budgetMs}); }
};

struct Add {
    Add(const char *what, const char *measured, const char *floor, double goal, bool wallClock = false)
    {
        ratios().push_back({what, measured, floor, goal, wallClock});
    }
};

} // namespace benchratio
