// The deploy wizard's compiled-in offer: every default is offered, every provider's method is
// allowed for it, lookups go by provider first, and prices read as plain numbers.
#include "models/deploy_options.h"
#include "models/plan_specs.h"

#include <QSet>
#include <QStandardPaths>
#include <QTest>

using namespace trelmane::models;

namespace {

// Tests the compiled-in deploy catalogue: app types, deployment methods and provider cards; for
// each provider its plans, regions, default choice and allowed method; the initial selection; and
// how price strings turn into numbers. everyProvider adds contabo and cloudflare-containers to the
// card ids, because these two have plans and defaults but no card, and this way the per-provider
// checks cover them too.
QStringList everyProvider()
{
  QStringList providers;
  for (const ProviderCard &card : deploy_options::providerCards())
    providers.append(card.id);
  return providers << QStringLiteral("contabo") << QStringLiteral("cloudflare-containers");
}

} // namespace

class DeployOptionsTest : public QObject
{
  Q_OBJECT

private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void theVocabulary()
  {
    // There are three app types, and only the first, openclaw, can be chosen.
    QCOMPARE(deploy_options::appTypes().size(), 3);
    QCOMPARE(deploy_options::appTypes().first().id, QStringLiteral("openclaw"));
    QVERIFY(deploy_options::appTypes().first().enabled);
    QVERIFY(!deploy_options::appTypes()[1].enabled && !deploy_options::appTypes()[2].enabled);
    QCOMPARE(deploy_options::deploymentMethods().size(), 2);
    QCOMPARE(deploy_options::deploymentMethods().first().id, QStringLiteral("npm"));
    QCOMPARE(deploy_options::providerCards().size(), 14);
    QSet<QString> ids;
    for (const ProviderCard &card : deploy_options::providerCards()) {
      QVERIFY(card.enabled);
      // A colour must start with # and be seven characters long, as in #RRGGBB.
      QVERIFY(card.color.startsWith(u'#') && card.color.size() == 7);
      ids.insert(card.id);
    }
    // Fourteen distinct ids: a duplicate would make the set smaller than the card count.
    QCOMPARE(ids.size(), 14);
    QVERIFY(!ids.contains(QStringLiteral("contabo")) && !ids.contains(QStringLiteral("cloudflare-containers")));
  }

  void cards()
  {
    // A missing id returns an empty card, so the compare fails with a message instead of reading
    // past the list.
    const auto card = [](const char *id) {
      for (const ProviderCard &each : deploy_options::providerCards()) {
        if (each.id == QLatin1String(id))
          return each;
      }
      return ProviderCard{};
    };
    QCOMPARE(card("vercel-sandbox").logo, QStringLiteral("assets/images/providers/vercel.svg"));
    QCOMPARE(card("digitalocean").color, card("azure").color);
    QCOMPARE(deploy_options::providerCards().first().id, QStringLiteral("linode"));
    QCOMPARE(deploy_options::providerCards().last().id, QStringLiteral("azure"));
  }

  void defaultsAreOfferedAndAllowed_data()
  {
    QTest::addColumn<QString>("provider");
    for (const QString &provider : everyProvider())
      QTest::newRow(qPrintable(provider)) << provider;
  }

  void defaultsAreOfferedAndAllowed()
  {
    QFETCH(QString, provider);
    const ProviderDefaults defaults = deploy_options::defaultsFor(provider);
    // Counting matches instead of searching catches both a default that no plan offers and a plan
    // id listed twice.
    int plans = 0;
    for (const PlanOption &plan : deploy_options::plansFor(provider))
      plans += plan.id == defaults.planId;
    QCOMPARE(plans, 1);
    int regions = 0;
    for (const RegionOption &region : deploy_options::regionsFor(provider))
      regions += region.id == defaults.regionId;
    QCOMPARE(regions, 1);
    QCOMPARE(defaults.method, deploy_options::methodFor(provider));
    QVERIFY(deploy_options::isMethodAvailable(provider, defaults.method));
    // With only npm and docker, the other method is whichever one is not the default, and each
    // known provider allows only its default.
    const QString other = defaults.method == QLatin1String("npm") ? QStringLiteral("docker") : QStringLiteral("npm");
    QVERIFY(!deploy_options::isMethodAvailable(provider, other));
  }

  void defaultsAreNotAlwaysFirst()
  {
    // railway's default is its third plan and cloudflare-containers' default its second, so taking
    // the first plan would give the wrong answer.
    QCOMPARE(deploy_options::plansFor(QStringLiteral("railway"))[2].id,
             deploy_options::defaultsFor(QStringLiteral("railway")).planId);
    QCOMPARE(deploy_options::plansFor(QStringLiteral("cloudflare-containers"))[1].id,
             deploy_options::defaultsFor(QStringLiteral("cloudflare-containers")).planId);
  }

  void lookupsGoByProviderFirst()
  {
    const PlanOption railwayStarter = deploy_options::plansFor(QStringLiteral("railway")).first();
    const PlanOption renderStarter = deploy_options::plansFor(QStringLiteral("render")).first();
    // railway and render share a starter plan id at different prices, so a plan is looked up by
    // provider and then by id, not by id alone.
    QCOMPARE(railwayStarter.id, renderStarter.id);
    QVERIFY(railwayStarter.price != renderStarter.price);
    QCOMPARE(deploy_options::regionsFor(QStringLiteral("exedev")).size(), 1);
  }

  // A provider missing from the tables gets one fallback set of plans and regions. Its default
  // plan is not the first, and it allows docker as well as its default npm, unlike the known
  // providers.
  void anUnknownProviderGetsVultrs()
  {
    const QString unknown = QStringLiteral("nowhere");
    QCOMPARE(deploy_options::plansFor(unknown).first().id, QStringLiteral("vc2-1c-2gb"));
    QCOMPARE(deploy_options::regionsFor(unknown).first().id, QStringLiteral("ewr"));
    const ProviderDefaults defaults = deploy_options::defaultsFor(unknown);
    QCOMPARE(defaults.planId, QStringLiteral("vc2-2c-4gb"));
    QCOMPARE(defaults.regionId, QStringLiteral("ewr"));
    QCOMPARE(defaults.method, QStringLiteral("npm"));
    QVERIFY(deploy_options::isMethodAvailable(unknown, QStringLiteral("docker")));
  }

  void theFirstSelectionIsLinodes()
  {
    // The first selection is the first card, linode, with its default plan, region and method and
    // the single enabled app type.
    const DeploySelection selection = deploy_options::initialSelection();
    QCOMPARE(selection.provider, QStringLiteral("linode"));
    QCOMPARE(selection.planId, QStringLiteral("g6-standard-2"));
    QCOMPARE(selection.regionId, QStringLiteral("us-east"));
    QCOMPARE(selection.method, QStringLiteral("npm"));
    QCOMPARE(selection.appTypes, QStringList{QStringLiteral("openclaw")});
  }

  void pricesAreSentAsPlainNumbers_data()
  {
    QTest::addColumn<QString>("price");
    QTest::addColumn<double>("value");
    // These rows show that only ASCII digits and at most one full stop are read. Currency signs
    // and suffixes are ignored, and text with no readable number or with two stops gives 20.0.
    QTest::newRow("dollars") << "$12/mo" << 12.0;
    QTest::newRow("euro cents") << QString::fromUtf8("€2.99/mo") << 2.99;
    QTest::newRow("per vm") << "$0.80/vm" << 0.8;
    QTest::newRow("no digits: the fallback") << "free" << 20.0;
    QTest::newRow("two full stops: the fallback") << "$1.2.3/mo" << 20.0;
    QTest::newRow("other scripts' digits do not count") << QString::fromUtf8("$١٢/mo") << 20.0;
    // The full-width digit is skipped, so only the ASCII 2 is read, giving 2.0 and not 12.
    QTest::newRow("full-width digits beside ASCII ones") << QString::fromUtf8("$１2/mo") << 2.0;
  }

  void pricesAreSentAsPlainNumbers()
  {
    QFETCH(QString, price);
    QFETCH(double, value);
    // QCOMPARE compares doubles fuzzily, so 2.99 matches despite binary rounding.
    QCOMPARE(deploy_options::priceValue(price), value);
  }

  void everyOfferedPlanHasAPrice()
  {
    for (const QString &provider : everyProvider()) {
      for (const PlanOption &plan : deploy_options::plansFor(provider))
        QVERIFY2(deploy_options::priceValue(plan.price) > 0, qPrintable(provider + u' ' + plan.id));
    }
  }
};

QTEST_GUILESS_MAIN(DeployOptionsTest)
#include "deploy_options_test.moc"
