// One wine session for a whole test: an Xvfb screen of its own, a scratch wine prefix made once
// (its first start takes seconds) and a wine server kept up between runs, all ended with it.
#pragma once

#include "process_run.h"

#include <QProcess>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace trelmane::test {

class WineSession
{
public:
  // The wine loader, or empty when wine is not installed. Debian keeps it outside PATH.
  static QString wineLoader();
  static QString xvfb();

  WineSession();
  ~WineSession();
  WineSession(const WineSession &) = delete;
  WineSession &operator=(const WineSession &) = delete;

  // Starts the screen and makes the prefix; the error text when that failed.
  QString start(QSize screen);

  bool setRegistryValue(const QString &key, const QString &name, unsigned value) const;
  void removeRegistryValue(const QString &key, const QString &name) const;

  // A Windows program, run to its end from its own folder, with extra environment variables.
  ProcessRun run(const QString &program, const QStringList &arguments, const QProcessEnvironment &extra = {}) const;

  // The path under which Windows programs in this session see a file of ours.
  static QString windowsPath(const QString &path);

private:
  QProcessEnvironment environment() const;
  ProcessRun wine(const QStringList &arguments) const;

  QTemporaryDir m_prefix;
  QProcess m_xvfb;
  QString m_display;
  bool m_serverUp = false;
};

} // namespace trelmane::test
