#ifndef BENCHMARK_H
#define BENCHMARK_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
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

// A value of this process's memory from /proc/self/status ("VmRSS", "VmHWM"), in bytes.
inline qint64 processMemory(const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

// The memory that work needs on top of what the process held before it, from the peak of the
// resident set, which writing 5 to clear_refs resets to the current size.
template<typename Work>
qint64 memoryPeak(Work work)
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (!clearRefs.open(QIODevice::WriteOnly) || clearRefs.write("5") != 1)
        return -1;
    clearRefs.close();
    const qint64 before = processMemory("VmRSS");
    work();
    return processMemory("VmHWM") - before;
}

#endif // BENCHMARK_H
