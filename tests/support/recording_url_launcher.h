// A URL launcher that opens nothing and remembers what it was asked to open.
#pragma once

#include <trelmane/platform/url_launcher.h>

#include <QList>

namespace trelmane::test {

class RecordingUrlLauncher : public platform::UrlLauncher
{
  Q_OBJECT
public:
  using UrlLauncher::UrlLauncher;

  // Valid absolute addresses, unless set to refuse everything.
  bool canLaunch(const QUrl &url) const override;
  // Records every address it is given; returns canLaunch() and the result set for it.
  bool launch(const QUrl &url) override;

  // What launch() returns for an address it can launch (true until changed).
  void setLaunchResult(bool opened) { m_result = opened; }
  void setRefusingAll(bool refusing) { m_refusingAll = refusing; }

  QList<QUrl> launched() const { return m_launched; }
  void clear() { m_launched.clear(); }

Q_SIGNALS:
  void launchRequested(const QUrl &url);

private:
  QList<QUrl> m_launched;
  bool m_result = true;
  bool m_refusingAll = false;
};

} // namespace trelmane::test
