#ifndef TESSARINE_BENCHSUPPORT_H
#define TESSARINE_BENCHSUPPORT_H

// Figures shared by the benches that compare the program with a peer.
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

inline double elapsedMs(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// One line per figure: both medians in milliseconds and the program's ratio.
inline void report(const char *what, const std::vector<double> &ours, const char *peerName,
                   const std::vector<double> &peer, int decimals)
{
    const double a = median(ours);
    const double b = median(peer);
    std::printf("%s\n    program %.*f ms, %s %.*f ms, ratio %.2f\n", what, decimals, a, peerName, decimals, b,
                b > 0 ? a / b : 0.0);
}

#endif
