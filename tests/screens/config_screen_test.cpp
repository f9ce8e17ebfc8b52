// The credentials screen's QML seam: the settings tab in the real root, typed into with real
// key presses.
#include "core/app_fonts.h"
#include "quick_test.h"
#include "test_doubles.h"

#include "core/app_settings.h"
#include "providers/locale_provider.h"
#include "state/provider.h"

#include <QStandardPaths>
#include <QTest>

#include <functional>
#include <memory>

using namespace trelmane;

namespace {

// The real root with its own doubles and container, in a language (the default when none is
// given), on which the settings tab is opened with a real click.
struct SettingsTab {
  // `prepare` sets the doubles up before the root, and with it the form's first read, is made.
  explicit SettingsTab(const QString &locale = {}, const std::function<void(test::TestDoubles &)> &prepare = {})
  {
    if (prepare)
      prepare(doubles);
    root = std::make_unique<test::RootView>(container);
    if (!locale.isEmpty())
      container.read(providers::localeProvider)->setLocale({locale, {}});
  }
  bool opened() { return root->ready() && test::clickItem(window(), QStringLiteral("navItem_nav.settings")); }
  QQuickWindow &window() { return root->view(); }

  test::TestDoubles doubles;
  state::ProviderContainer container;
  std::unique_ptr<test::RootView> root;
};

} // namespace

class ConfigScreenTest : public QObject
{
  Q_OBJECT

private slots:
  void initTestCase()
  {
    QStandardPaths::setTestModeEnabled(true);
    core::loadAppFonts();
    // Nothing answers here: the endpoint guess ends at once in the default.
    core::appSettings().geolocationUrl = QUrl(QStringLiteral("http://127.0.0.1:9/"));
  }

  // Typing "abc" into the Akamai card: it shows "Configured", Save appears, and one save later
  // the value is stored and "saved" is shown.
  void typingIntoACardConfiguresAndSavesIt()
  {
    SettingsTab tab;
    QVERIFY(tab.opened());
    QQuickWindow &window = tab.window();
    QTRY_VERIFY(test::findVisible(window, QStringLiteral("providerCard_linode")));
    // The list's header and footer are made too.
    QVERIFY(test::findVisible(window, QStringLiteral("aiEntryCard")));
    QVERIFY(test::findItem(window.contentItem(), QStringLiteral("syncToCloudButton")));
    QQuickItem *card = test::findVisible(window, QStringLiteral("providerCard_linode"));
    QVERIFY(!test::findItem(card, QStringLiteral("configuredBadge"), true));
    QVERIFY(!test::findVisible(window, QStringLiteral("saveButton")));

    QVERIFY(test::clickItem(window, QStringLiteral("field_config_linode_token")));
    for (const char key : {'a', 'b', 'c'}) {
      QTest::keyClick(&window, key);
      QTest::qWait(150);
    }
    QTRY_VERIFY(test::findItem(card, QStringLiteral("configuredBadge"), true));
    QVERIFY(test::findVisible(window, QStringLiteral("saveButton")));
    QVERIFY(test::findItem(card, QStringLiteral("syncButton"), true)->isEnabled());
    // Obscured until revealed.
    QQuickItem *input = test::findItem(test::findVisible(window, QStringLiteral("field_config_linode_token")),
                                       QStringLiteral("fieldInput"));
    QCOMPARE(input->property("echoMode").toInt(), 2); // TextInput.Password

    QTRY_COMPARE(tab.doubles.secureStore.entries().value(QStringLiteral("config_linode_token")), QStringLiteral("abc"));
    QTRY_VERIFY(test::findVisible(window, QStringLiteral("snackBarText")));
    QCOMPARE(test::findVisible(window, QStringLiteral("snackBarText"))->property("text").toString(),
             QStringLiteral("Configuration saved successfully"));
    QTRY_VERIFY(!test::findVisible(window, QStringLiteral("saveButton")));
  }

  // Stored credentials that cannot be read: the banner above the list says so, and its Try again,
  // clicked, reads them into the fields.
  void anUnreadableStoreShowsWhyAndTryAgainReads()
  {
    SettingsTab tab({}, [](test::TestDoubles &doubles) {
      doubles.secureStore.setEntry(QStringLiteral("config_linode_token"), QStringLiteral("stored-linode"));
      doubles.secureStore.setFailing(test::MemorySecureStore::Operation::Read, true);
    });
    QVERIFY(tab.opened());
    QQuickWindow &window = tab.window();
    QTRY_VERIFY(test::findVisible(window, QStringLiteral("storeErrorBanner")));
    QCOMPARE(test::findVisible(window, QStringLiteral("storeErrorText"))->property("text").toString(),
             QStringLiteral("Your stored credentials could not be read from the system keyring. Try again. What you "
                            "type meanwhile is saved once they are read."));
    QQuickItem *field = nullptr;
    QTRY_VERIFY(field = test::findVisible(window, QStringLiteral("field_config_linode_token")));
    QCOMPARE(test::findItem(field, QStringLiteral("fieldInput"))->property("text").toString(), QString());

    tab.doubles.secureStore.setFailing(test::MemorySecureStore::Operation::Read, false);
    QVERIFY(test::clickItem(window, QStringLiteral("retryStoreRead")));
    QTRY_VERIFY(!test::findVisible(window, QStringLiteral("storeErrorBanner")));
    QTRY_COMPARE(test::findItem(field, QStringLiteral("fieldInput"))->property("text").toString(),
                 QStringLiteral("stored-linode"));
  }

  void aiEntryTitleSitsBesideItsIcon_data()
  {
    QTest::addColumn<QString>("locale");
    QTest::newRow("left to right") << QStringLiteral("en");
    QTest::newRow("right to left") << QStringLiteral("ar");
  }

  // The card's texts start one spacing from the icon tile, on the side the layout runs to.
  void aiEntryTitleSitsBesideItsIcon()
  {
    QFETCH(QString, locale);
    SettingsTab tab(locale);
    QVERIFY(tab.opened());
    QQuickWindow &window = tab.window();
    QTRY_VERIFY(test::findVisible(window, QStringLiteral("aiEntryTitle")));
    QQuickItem *icon = test::findVisible(window, QStringLiteral("aiEntryIcon"));
    QQuickItem *title = test::findVisible(window, QStringLiteral("aiEntryTitle"));
    const QRectF iconBox = icon->mapRectToScene(icon->boundingRect());
    const QRectF titleBox = title->mapRectToScene(title->boundingRect());
    const qreal gap = locale == u"ar" ? iconBox.left() - titleBox.right() : titleBox.left() - iconBox.right();
    QVERIFY2(gap >= 0 && gap <= 16, qPrintable(QStringLiteral("gap %1").arg(gap)));
  }

  // Mirrored, a labelled field keeps its label, starting at the right edge, and its text
  // starts there too.
  void labelledFieldShowsItsLabelRightToLeft()
  {
    SettingsTab tab(QStringLiteral("ar"));
    QVERIFY(tab.opened());
    QQuickWindow &window = tab.window();
    QTRY_VERIFY(test::findVisible(window, QStringLiteral("field_config_ovh_app_secret")));
    QQuickItem *field = test::findVisible(window, QStringLiteral("field_config_ovh_app_secret"));
    QQuickItem *label = test::findItem(field, QStringLiteral("fieldLabel"), true);
    QVERIFY(label);
    QCOMPARE(label->property("text").toString(), QStringLiteral("Application Secret"));
    QVERIFY(label->width() > label->property("contentWidth").toReal());
    QCOMPARE(label->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignRight));
    const QRectF fieldBox = field->mapRectToScene(field->boundingRect());
    const QRectF labelBox = label->mapRectToScene(label->boundingRect());
    QVERIFY(labelBox.right() <= fieldBox.right() && labelBox.right() > fieldBox.right() - 32);
    QQuickItem *input = test::findItem(field, QStringLiteral("fieldInput"));
    QCOMPARE(input->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignRight));
    // The text keeps its inset from the box's edge on the side it starts from.
    QVERIFY(input->property("rightPadding").toReal() > input->property("leftPadding").toReal());
    // A further secret stays hidden: it has no reveal button.
    QVERIFY(!test::findItem(field, QStringLiteral("fieldReveal"), true));
  }

  void signInButtonsLeadWithTheirLogo_data()
  {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("button");
    QTest::newRow("Google, left to right") << QStringLiteral("en") << QStringLiteral("loginWithGoogleButton");
    QTest::newRow("Microsoft, left to right") << QStringLiteral("en") << QStringLiteral("loginWithMicrosoftButton");
    QTest::newRow("Microsoft, right to left") << QStringLiteral("ar") << QStringLiteral("loginWithMicrosoftButton");
  }

  // The Google Cloud and Azure sign-in buttons show their platform's logo before their label, the
  // two centred in the button.
  void signInButtonsLeadWithTheirLogo()
  {
    QFETCH(QString, locale);
    QFETCH(QString, button);
    SettingsTab tab(locale);
    QVERIFY(tab.opened());
    QQuickWindow &window = tab.window();
    // The card's delegate may still be being made when its button is first found; the Azure card
    // is among the last the list makes, which takes a while in a slow build.
    QQuickItem *item = nullptr;
    QQuickItem *logo = nullptr;
    QQuickItem *label = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((item = test::findItem(window.contentItem(), button, true)) &&
                                 (logo = test::findItem(item, QStringLiteral("buttonLogo"), true)) &&
                                 (label = test::findItem(item, QStringLiteral("buttonLabel"), true)),
                             30000);
    const QRectF logoBox = logo->mapRectToScene(logo->boundingRect());
    const QRectF textBox = label->mapRectToScene(label->boundingRect());
    const QRectF buttonBox = item->mapRectToScene(item->boundingRect());
    if (locale == u"ar")
      QVERIFY(logoBox.left() >= textBox.right());
    else
      QVERIFY(logoBox.right() <= textBox.left());
    const qreal left = std::min(logoBox.left(), textBox.left()) - buttonBox.left();
    const qreal right = buttonBox.right() - std::max(logoBox.right(), textBox.right());
    QVERIFY2(qAbs(left - right) <= 2, qPrintable(QStringLiteral("%1 / %2").arg(left).arg(right)));
  }
};

QTEST_MAIN(ConfigScreenTest)
#include "config_screen_test.moc"
