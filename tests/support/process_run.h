// Running a program to the end under a hard bound, keeping what it printed.
#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace trelmane::test {

struct ProcessRun {
  bool finished = false;
  QProcess::ExitStatus status = QProcess::CrashExit;
  int exitCode = -1;
  QString out;
  QString err;

  bool cleanExit() const { return finished && status == QProcess::NormalExit && exitCode == 0; }
  // The first line of standard output that is a JSON object whose "event" is the name.
  QJsonObject event(const QString &name) const;
  // Everything a failure message needs.
  QString describe() const;
};

// Generous, because sanitizer builds start slowly; a run that takes longer is killed.
inline constexpr int kProcessTimeoutMs = 60000;

ProcessRun runProcess(const QString &program, const QStringList &arguments,
                      const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
                      const QString &workingDirectory = {});

} // namespace trelmane::test
