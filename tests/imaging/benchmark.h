#ifndef BENCHMARK_H
#define BENCHMARK_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QTextStream>

#include <algorithm>
#include <vector>

// Runs work a few times and prints the fastest and the median time in milliseconds. setUp runs
// before each run, untimed.
template<typename SetUp, typename Work>
void benchmark(const QByteArray &name, int runs, SetUp setUp, Work work)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        setUp();
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    QTextStream out(stdout);
    out << qSetFieldWidth(58) << Qt::left << QString::fromUtf8(name) << qSetFieldWidth(0)
        << QStringLiteral(" fastest %1 ms, median %2 ms")
                                  .arg(times.front(), 0, 'f', 1)
                                  .arg(times[times.size() / 2], 0, 'f', 1)
                   << Qt::endl;
}

template<typename Work>
void benchmark(const QByteArray &name, int runs, Work work)
{
    benchmark(
            name, runs, [] {}, work);
}

#endif // BENCHMARK_H
