// Start-up benchmark of the window: time from process start to the window
// shown on the screen, and the memory of the program with all its browser
// processes once its pages have loaded (summed PSS), each beside a bare Qt
// WebEngine window with one page measured the same way in the same run.
// Runs under a display (xvfb-run -a); the demo service runs in-process on
// loopback. Argument: number of runs of each (default 5).
#include "demo/DemoService.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct Sample {
  double shownMs = 0;
  double pssMiB = 0;
  bool ok = false;
};

// Summed PSS (MiB) of a process and all its descendants.
double SummedPssMiB(qint64 root) {
  std::map<qint64, qint64> parentOf;
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    bool number = false;
    const qint64 pid = entry.toLongLong(&number);
    if (!number)
      continue;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
      continue;
    const QByteArray text = stat.readAll();
    // "pid (name) state ppid ...": the name may hold blanks, so read after ')'.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() > 1)
      parentOf[pid] = fields[1].toLongLong();
  }
  std::set<qint64> family{root};
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [pid, parent] : parentOf)
      if (family.count(parent) && family.insert(pid).second)
        grew = true;
  }
  double kib = 0;
  for (const qint64 pid : family) {
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!rollup.open(QIODevice::ReadOnly))
      continue;
    for (const QByteArray& line : rollup.readAll().split('\n'))
      if (line.startsWith("Pss:"))
        kib += line.mid(4).trimmed().split(' ').value(0).toDouble();
  }
  return kib / 1024.0;
}

bool WaitForLine(QProcess& p, const QByteArray& wanted) {
  for (;;) {
    while (p.canReadLine())
      if (p.readLine().trimmed() == wanted)
        return true;
    if (!p.waitForReadyRead(60000))
      return false;
  }
}

Sample Measure(const QString& program, const QStringList& arguments) {
  Sample s;
  QProcess p;
  p.setStandardErrorFile(QProcess::nullDevice());
  QElapsedTimer clock;
  clock.start();
  p.start(program, arguments);
  if (p.waitForStarted(30000) && WaitForLine(p, "shown")) {
    s.shownMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (WaitForLine(p, "settled")) {
      s.pssMiB = SummedPssMiB(p.processId());
      s.ok = true;
    }
  }
  p.terminate();
  if (!p.waitForFinished(10000)) {
    p.kill();
    p.waitForFinished(10000);
  }
  return s;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").isEmpty()
                                            ? QByteArray("--disable-gpu")
                                            : qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"));

  demo::DemoServiceOptions options;
  options.port = 0;
  options.fallbackPort = 0;
  demo::DemoService service(options);
  std::string error;
  if (!service.start(&error)) {
    std::fprintf(stderr, "demo service: %s\n", error.c_str());
    return 1;
  }
  const QString base = QString::fromStdString(service.baseUrl());
  const QString fallback = QString::fromStdString(service.fallbackBaseUrl());

  std::vector<double> windowMs, windowPss, bareMs, barePss;
  for (int i = 0; i < runs; ++i) {
    // Alternate, so drifts of a shared machine hit both alike.
    const Sample bare = Measure(QStringLiteral(BARE_CHILD), {base + "taobao/III/pindao.html"});
    const Sample window = Measure(QStringLiteral(WINDOW_CHILD), {base, fallback});
    if (!bare.ok || !window.ok) {
      std::fprintf(stderr, "run %d: a child did not report (bare %d, window %d)\n", i + 1,
                   bare.ok, window.ok);
      return 1;
    }
    std::printf("run %d: window %.0f ms %.0f MiB, bare %.0f ms %.0f MiB\n", i + 1,
                window.shownMs, window.pssMiB, bare.shownMs, bare.pssMiB);
    std::fflush(stdout);
    windowMs.push_back(window.shownMs);
    windowPss.push_back(window.pssMiB);
    bareMs.push_back(bare.shownMs);
    barePss.push_back(bare.pssMiB);
  }
  const double wMs = Median(windowMs), bMs = Median(bareMs);
  const double wPss = Median(windowPss), bPss = Median(barePss);
  std::printf("\nmedian of %d runs     window    bare   ratio\n", runs);
  std::printf("start-up to shown   %6.0f ms %5.0f ms  %5.2f\n", wMs, bMs, wMs / bMs);
  std::printf("summed PSS          %6.0f MiB %4.0f MiB %5.2f\n", wPss, bPss, wPss / bPss);
  return 0;
}
