/*
 * Checks the guest name AppUser derives from a user id alone, the order in which displayIdentifier
 * picks a visible name, and the fixed key order and explicit nulls of toJson. The guest names are
 * checked by calling the static _generateGuestName directly. The other tests build an AppUser in
 * aggregate form, in the field order id, email, phone, display name, photo URL, anonymous flag and
 * creation time.
 */
#include "models/user.h"

#include <QTest>

using trelmane::models::AppUser;

class UserTest : public QObject
{
  Q_OBJECT

private slots:
  // Each expected name is fixed by the id alone, so any change to how the name is derived changes
  // these rows. The row names mark the traits of the hash that each id exercises.
  void guestNames_data()
  {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::newRow("abc") << "abc"
                         << "Turbo Pilot";
    QTest::newRow("above 2^31, read unsigned") << "user123"
                                               << "Clever Fox";
    QTest::newRow("empty") << ""
                           << "Happy Claw";
    // h = 2,015,071: two code units for the emoji, each added on its own
    QTest::newRow("non-Latin code units") << QString::fromUtf8("ü😀") << "Cyber Cobra";
    // A long id makes the running value wrap, so the expected name depends on that wrap.
    QTest::newRow("a uid long enough to wrap") << "Zq9fK2LmXw8RtY4uVb7NcA1sHe3j"
                                               << "Epic Falcon";
  }

  void guestNames()
  {
    QFETCH(QString, id);
    QFETCH(QString, name);
    QCOMPARE(AppUser::_generateGuestName(id), name);
  }

  // The order is display name, e-mail, phone, the guest name for an anonymous user, and "User"
  // otherwise. Empty texts are skipped as if absent.
  void displayIdentifier_data()
  {
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<bool>("anonymous");
    QTest::addColumn<QString>("expected");
    // A null QString stands for an absent value.
    QTest::newRow("name first") << "Ada"
                                << "ada@example.com"
                                << "+1" << false << "Ada";
    QTest::newRow("empty name, e-mail") << ""
                                        << "ada@example.com" << QString() << false << "ada@example.com";
    QTest::newRow("phone only") << QString() << QString() << "+4930123" << false << "+4930123";
    // The id is "abc" in every row, so the anonymous case gives the same "Turbo Pilot" as the
    // guestNames row for "abc".
    QTest::newRow("anonymous guest") << QString() << QString() << QString() << true << "Turbo Pilot";
    QTest::newRow("anonymous with empty texts") << ""
                                                << ""
                                                << "" << true << "Turbo Pilot";
    QTest::newRow("signed in, nothing known") << QString() << QString() << QString() << false << "User";
  }

  void displayIdentifier()
  {
    QFETCH(QString, displayName);
    QFETCH(QString, email);
    QFETCH(QString, phone);
    QFETCH(bool, anonymous);
    QFETCH(QString, expected);
    // Turns a null QString into an absent value, so the rows can tell absent apart from empty.
    const auto optional = [](const QString &text) { return text.isNull() ? std::nullopt : std::optional(text); };
    AppUser user{QStringLiteral("abc"), optional(email), optional(phone), optional(displayName),
                 std::nullopt,          anonymous,       std::nullopt};
    QCOMPARE(user.displayIdentifier(), expected);
  }

  void toJsonKeepsItsOrderAndNulls()
  {
    AppUser guest{QStringLiteral("u1"), std::nullopt, std::nullopt, std::nullopt, std::nullopt, true, std::nullopt};
    // Compared byte for byte, absent members are written as null rather than left out, in a fixed
    // key order.
    QCOMPARE(
        guest.toJson().serialize(),
        QByteArray(
            R"({"id":"u1","email":null,"phoneNumber":null,"displayName":null,"photoUrl":null,"isAnonymous":true,"createdAt":null})"));
    AppUser linked{QStringLiteral("u2"),
                   QStringLiteral("a@b.c"),
                   std::nullopt,
                   QStringLiteral("Ada"),
                   QStringLiteral("https://x/p.png"),
                   false,
                   QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 6), Qt::UTC)};
    QCOMPARE(linked.toJson().keys(),
             (QStringList{"id", "email", "phoneNumber", "displayName", "photoUrl", "isAnonymous", "createdAt"}));
    // The creation time is written in UTC with milliseconds and a "Z" suffix.
    QVERIFY(linked.toJson().serialize().endsWith(R"("isAnonymous":false,"createdAt":"2026-01-02T03:04:05.006Z"})"));
  }
};

QTEST_GUILESS_MAIN(UserTest)
#include "user_test.moc"
