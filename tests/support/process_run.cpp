/*
 * Runs a child process synchronously and keeps its result. runProcess waits up to
 * kProcessTimeoutMs to start and up to the same again to finish. A run that does not finish is
 * killed and reaped, and finished stays false. A start failure returns at once with Qt's error
 * string in err.
 */
#include "process_run.h"

#include <QJsonDocument>

namespace trelmane::test {

QJsonObject ProcessRun::event(const QString &name) const
{
  // A line that is not JSON parses to an empty object with no "event", so it never matches a
  // non-empty name.
  for (const QString &line : out.split(u'\n', Qt::SkipEmptyParts)) {
    const QJsonObject object = QJsonDocument::fromJson(line.toUtf8()).object();
    if (object.value(QLatin1String("event")).toString() == name)
      return object;
  }
  return {};
}

QString ProcessRun::describe() const
{
  return QStringLiteral("finished=%1 crashed=%2 exit=%3\nstdout:\n%4\nstderr:\n%5")
      .arg(finished)
      .arg(status == QProcess::CrashExit)
      .arg(exitCode)
      .arg(out, err);
}

ProcessRun runProcess(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
                      const QString &workingDirectory)
{
  QProcess process;
  process.setProcessEnvironment(environment);
  if (!workingDirectory.isEmpty())
    process.setWorkingDirectory(workingDirectory);
  process.start(program, arguments);
  ProcessRun run;
  // On a failed start, status keeps its default CrashExit and exitCode stays -1, so cleanExit() is
  // false.
  if (!process.waitForStarted(kProcessTimeoutMs)) {
    run.err = process.errorString();
    return run;
  }
  run.finished = process.waitForFinished(kProcessTimeoutMs);
  if (!run.finished) {
    // The exit status and output are still read after the kill, so describe() shows what was
    // printed before the timeout.
    process.kill();
    process.waitForFinished(kProcessTimeoutMs);
  }
  run.status = process.exitStatus();
  run.exitCode = process.exitCode();
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

} // namespace trelmane::test
