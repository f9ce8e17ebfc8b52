// The OAuth stand-in as a program, for the README's run command:
//   trelmane-oauth --port 8790
// Each --fault ROUTE=KIND switches a fault on for good: ROUTE is google-consent, google-token,
// microsoft-consent, microsoft-token, subscriptions or projects; KIND is refuse, fail, stall,
// not-json, empty, error-for-code or wrong-state.
#include "oauth_standin.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonObject>
#include <QMap>
#include <QTextStream>

using trelmane::tools::OAuthStandIn;

// Builds an OAuthStandIn from the options, fills its lists, applies each --fault and serves until
// the event loop ends. It returns 2 for an unknown route or kind, 1 when it cannot listen, and
// otherwise the event loop's result.
int main(int argc, char **argv)
{
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("A local stand-in of the Google and Microsoft sign-ins"));
  parser.addHelpOption();
  // Defaults are given as strings; parser.value() returns them when an option is absent.
  const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1 (0: any free one)."),
                                QStringLiteral("port"), QStringLiteral("8790"));
  const QCommandLineOption tenant(QStringLiteral("tenant"),
                                  QStringLiteral("The tenant the Microsoft ID token names (empty: no \"tid\")."),
                                  QStringLiteral("id"), QStringLiteral("72f988bf-86f1-41af-91ab-2d7cd011db47"));
  const QCommandLineOption subscriptions(QStringLiteral("subscriptions"),
                                         QStringLiteral("How many Azure subscriptions to list."), QStringLiteral("n"),
                                         QStringLiteral("2"));
  const QCommandLineOption projects(QStringLiteral("projects"),
                                    QStringLiteral("How many Google Cloud projects to list."), QStringLiteral("n"),
                                    QStringLiteral("3"));
  const QCommandLineOption fault(QStringLiteral("fault"),
                                 QStringLiteral("ROUTE=KIND: ROUTE google-consent, google-token, microsoft-consent, "
                                                "microsoft-token, subscriptions or projects; KIND refuse, fail, "
                                                "stall, not-json, empty, error-for-code or wrong-state. May be "
                                                "repeated."),
                                 QStringLiteral("fault"));
  parser.addOptions({port, tenant, subscriptions, projects, fault});
  // process() handles --help, and on an unknown option it prints an error and ends the program.
  parser.process(app);

  OAuthStandIn standIn;
  // An empty --tenant reaches setTenantId unchanged, so the Microsoft ID token has no "tid".
  standIn.setTenantId(parser.value(tenant));
  QJsonArray subscriptionList;
  // A count that is not a number converts to 0, so the loop does not run and the list stays empty.
  // Each subscription ID ends in the digit i % 10, so i = 3 gives a last digit of 3. Each entry
  // names the same tenant as the ID token.
  for (int i = 1; i <= parser.value(subscriptions).toInt(); ++i)
    subscriptionList.append(QJsonObject{
        {QStringLiteral("subscriptionId"), QStringLiteral("0b1f6471-1bf0-4dda-aec3-11122223333%1").arg(i % 10)},
        {QStringLiteral("displayName"),
         i == 1 ? QStringLiteral("Pay-As-You-Go") : QStringLiteral("Team subscription %1").arg(i)},
        {QStringLiteral("tenantId"), parser.value(tenant)},
        {QStringLiteral("state"), QStringLiteral("Enabled")}});
  standIn.setSubscriptions(subscriptionList);
  QJsonArray projectList;
  // IDs and names count from 1, so --projects 3 gives claws-demo-1, claws-demo-2 and claws-demo-3.
  for (int i = 1; i <= parser.value(projects).toInt(); ++i)
    projectList.append(QJsonObject{{QStringLiteral("projectId"), QStringLiteral("claws-demo-%1").arg(i)},
                                   {QStringLiteral("name"), QStringLiteral("Claws demo %1").arg(i)},
                                   {QStringLiteral("lifecycleState"), QStringLiteral("ACTIVE")}});
  standIn.setProjects(projectList);

  // These keys are the exact words the --fault text is matched against.
  const QMap<QString, OAuthStandIn::Route> routes = {
      {QStringLiteral("google-consent"), OAuthStandIn::Route::googleConsent},
      {QStringLiteral("google-token"), OAuthStandIn::Route::googleToken},
      {QStringLiteral("microsoft-consent"), OAuthStandIn::Route::microsoftConsent},
      {QStringLiteral("microsoft-token"), OAuthStandIn::Route::microsoftToken},
      {QStringLiteral("subscriptions"), OAuthStandIn::Route::subscriptions},
      {QStringLiteral("projects"), OAuthStandIn::Route::projects}};
  const QMap<QString, OAuthStandIn::Fault> kinds = {
      {QStringLiteral("refuse"), OAuthStandIn::Fault::refuse},
      {QStringLiteral("fail"), OAuthStandIn::Fault::fail},
      {QStringLiteral("stall"), OAuthStandIn::Fault::stall},
      {QStringLiteral("not-json"), OAuthStandIn::Fault::notJson},
      {QStringLiteral("empty"), OAuthStandIn::Fault::empty},
      {QStringLiteral("error-for-code"), OAuthStandIn::Fault::errorForCode},
      {QStringLiteral("wrong-state"), OAuthStandIn::Fault::wrongState}};
  // section() splits at the first '=': "google-token=fail" gives route "google-token" and kind
  // "fail". Text with no '=' yields an empty kind, which is rejected. A later fault for the same
  // route replaces an earlier one.
  for (const QString &text : parser.values(fault)) {
    const QString route = text.section(QLatin1Char('='), 0, 0);
    const QString kind = text.section(QLatin1Char('='), 1);
    if (!routes.contains(route) || !kinds.contains(kind)) {
      QTextStream(stderr) << "--fault: unknown route or kind in \"" << text << "\"\n";
      return 2;
    }
    standIn.setFault(routes.value(route), kinds.value(kind));
  }
  // A port that is not a number converts to 0, which listens on any free port.
  if (!standIn.listen(quint16(parser.value(port).toUInt()))) {
    QTextStream(stderr) << "the OAuth stand-in cannot listen on port " << parser.value(port) << "\n";
    return 1;
  }
  // Printing the URL lets a caller learn the port actually chosen when 0 was asked for; endl
  // flushes it at once.
  QTextStream(stdout) << "OAuth stand-in listening on " << standIn.url().toString() << Qt::endl;
  return app.exec();
}
