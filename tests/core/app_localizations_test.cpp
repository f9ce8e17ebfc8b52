/*
 * Checks the translation tables against the English catalogue, which is read as XML from the
 * source tree found through TRELMANE_SOURCE_DIR. Each language's compiled table is loaded on its
 * own from resources, with no English fallback, so a key missing from it shows up as an empty
 * text. The tests count keys per group, require every key in every language with the same
 * placeholders, and pin sample texts. They also cover quotation marks, the languages that
 * translate the word Claw, fallback lookup, the supported set, the order of the locale list, and
 * canonical codes.
 */
#include "core/app_localizations.h"

#include "locale_tags.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

using trelmane::core::AppLocale;
using trelmane::core::AppLocalizations;
using trelmane::core::supportedLanguages;
using trelmane::test::localeOf;

namespace {

// The keys and English texts, read from the English catalogue the module is built from.
QList<std::pair<QString, QString>> englishTable()
{
  // A missing catalogue stops the run with qFatal instead of producing an empty table that later
  // checks would pass.
  QFile file(qEnvironmentVariable("TRELMANE_SOURCE_DIR") + "/app/core/translations/trelmane_en.ts");
  if (!file.open(QIODevice::ReadOnly))
    qFatal("cannot read %s", qPrintable(file.fileName()));
  QList<std::pair<QString, QString>> table;
  QXmlStreamReader xml(&file);
  QString source;
  // Each source element is remembered and paired with the next translation element, which relies
  // on source coming before translation in every message.
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement)
      continue;
    if (xml.name() == QLatin1String("source"))
      source = xml.readElementText();
    else if (xml.name() == QLatin1String("translation"))
      table.append({source, xml.readElementText()});
  }
  return table;
}

QSet<QString> placeholders(const QString &text)
{
  // Finds brace-wrapped words; for example "{m} min {s} sec" gives the set {m}, {s}.
  static const QRegularExpression pattern(QStringLiteral("\\{\\w+\\}"));
  QSet<QString> found;
  // A set is returned, so order and repetition do not count; "{m}分{s}秒" matches the English line
  // even though the words around it differ.
  for (const auto &match : pattern.globalMatch(text))
    found << match.captured();
  return found;
}

// What the language's own table holds for a key, without the English fallback.
QString ownText(const QString &tag, const QString &key)
{
  QTranslator table;
  // A language with no compiled table yields an empty text, which later checks report as a missing
  // key.
  if (!table.load(QStringLiteral(":/i18n/trelmane_%1.qm").arg(tag)))
    return {};
  // QTranslator returns an empty string for a key it lacks, so empty here means the table has no
  // text of its own.
  return table.translate("AppLocalizations", key.toUtf8().constData());
}

} // namespace

class AppLocalizationsTest : public QObject
{
  Q_OBJECT

private slots:
  void englishTableHasEveryGroup()
  {
    const auto table = englishTable();
    // The twelve groups below add up to 233 keys, so the total and the per-group counts must
    // change together.
    QCOMPARE(table.size(), 233);
    QHash<QString, int> groups;
    for (const auto &[key, text] : table)
      ++groups[key.section('.', 0, 0)];
    const QHash<QString, int> expected{{"nav", 3},       {"claws", 31},     {"account", 20},      {"config", 8},
                                       {"card", 19},     {"provision", 12}, {"status", 5},        {"common", 20},
                                       {"aiConfig", 42}, {"chat", 9},       {"cloudStorage", 63}, {"language", 1}};
    QCOMPARE(groups, expected);
  }

  void everyLanguageHasEveryKeyWithTheSamePlaceholders()
  {
    const auto table = englishTable();
    for (const auto &row : supportedLanguages()) {
      const QString tag = row.locale.tag();
      // Every supported language is checked against every English key, so a single missing or
      // changed placeholder fails with the tag and key named.
      for (const auto &[key, english] : table) {
        const QString text = ownText(tag, key);
        QVERIFY2(!text.isEmpty(), qPrintable(tag + ": " + key + " is missing"));
        QVERIFY2(placeholders(text) == placeholders(english), qPrintable(tag + ": " + key + " has other placeholders"));
      }
    }
  }

  // Each row pins three texts per language; languages that keep the English word show Claws in the
  // second column.
  void tellingRows_data()
  {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("claws");
    QTest::addColumn<QString>("running");
    QTest::addColumn<QString>("minutes");
    QTest::newRow("en") << "en"
                        << "Claws"
                        << "Running"
                        << "{m} min {s} sec";
    QTest::newRow("fr") << "fr"
                        << "Claws"
                        << "En cours"
                        << "{m} min {s} s";
    QTest::newRow("de") << "de"
                        << "Claws"
                        << "Läuft"
                        << "{m} Min {s} Sek";
    QTest::newRow("es") << "es"
                        << "Claws"
                        << "Ejecutando"
                        << "{m} min {s} seg";
    QTest::newRow("pt") << "pt"
                        << "Claws"
                        << "Executando"
                        << "{m} min {s} seg";
    QTest::newRow("ja") << "ja"
                        << "Claws"
                        << "実行中"
                        << "{m}分{s}秒";
    QTest::newRow("ko") << "ko"
                        << "Claws"
                        << "실행 중"
                        << "{m}분 {s}초";
    QTest::newRow("zh_CN") << "zh_CN"
                           << "Claws"
                           << "运行中"
                           << "{m} 分 {s} 秒";
    QTest::newRow("zh_TW") << "zh_TW"
                           << "Claws"
                           << "執行中"
                           << "{m} 分 {s} 秒";
    QTest::newRow("ru") << "ru"
                        << "Когти"
                        << "Работает"
                        << "{m} мин {s} сек";
    QTest::newRow("it") << "it"
                        << "Artigli"
                        << "In esecuzione"
                        << "{m} min {s} sec";
    QTest::newRow("tr") << "tr"
                        << "Pençeler"
                        << "Çalışıyor"
                        << "{m} dk {s} sn";
    QTest::newRow("ar") << "ar"
                        << "المخالب"
                        << "قيد التشغيل"
                        << "{m} دقيقة {s} ثانية";
    QTest::newRow("vi") << "vi"
                        << "Vuốt"
                        << "Đang chạy"
                        << "{m} phút {s} giây";
  }

  void tellingRows()
  {
    QFETCH(QString, tag);
    QFETCH(QString, claws);
    QFETCH(QString, running);
    QFETCH(QString, minutes);
    const AppLocalizations l10n(localeOf(tag));
    QCOMPARE(l10n.translate("nav.claws"), claws);
    QCOMPARE(l10n.translate("status.running"), running);
    QCOMPARE(l10n.translate("card.min"), minutes);
    // This text must come out the same in every language.
    QCOMPARE(l10n.translate("aiConfig.localDesc"), QStringLiteral("xAI Grok Code Fast"));
  }

  void quotationMarksFollowTheLanguage()
  {
    // French takes guillemets with spaces around the name, and Traditional Chinese takes corner
    // brackets.
    QCOMPARE(AppLocalizations(localeOf("fr")).translate("claws.deleteConfirm"),
             QStringLiteral("Êtes-vous sûr de vouloir supprimer « {name} » ? Cette action est irréversible."));
    QCOMPARE(AppLocalizations(localeOf("zh_TW")).translate("claws.deleteConfirm"),
             QStringLiteral("確定要刪除「{name}」嗎？此操作無法復原。"));
  }

  void clawIsTranslatedInFiveLanguagesOnly()
  {
    const auto table = englishTable();
    const QSet<QString> translating{"ru", "it", "tr", "ar", "vi"};
    // The lookbehind skips Claw when it directly follows Open, so only the bare word counts.
    static const QRegularExpression bareClaw(QStringLiteral("(?<!Open)Claw"));
    for (const auto &row : supportedLanguages()) {
      const QString tag = row.locale.tag();
      for (const auto &[key, english] : table) {
        if (!english.contains(bareClaw))
          continue;
        const bool keepsEnglishWord = ownText(tag, key).contains(bareClaw);
        // For each English text containing the bare word, the five listed languages must drop it
        // and every other language must keep it.
        QVERIFY2(keepsEnglishWord != translating.contains(tag), qPrintable(tag + ": " + key));
      }
    }
  }

  void lookupFallsBack()
  {
    const AppLocalizations german(localeOf("de"));
    // An unknown key comes back as the key itself, not as an empty string.
    QCOMPARE(german.translate("no.such.key"), QStringLiteral("no.such.key"));
    // A language without a table of its own reads English.
    QCOMPARE(AppLocalizations(localeOf("nl")).translate("nav.settings"), QStringLiteral("Settings"));
    QCOMPARE(AppLocalizations(localeOf("ru")).translate("nav.claws"), QStringLiteral("Когти"));
    // German keeps the English word in its own table, so this shows a real entry rather than the
    // fallback.
    QCOMPARE(german.translate("nav.claws"), QStringLiteral("Claws"));
    // Placeholders stay for the caller to replace.
    QVERIFY(german.translate("common.copied").contains("{url}"));
  }

  void isSupported_data()
  {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("supported");
    QTest::newRow("en") << "en" << true;
    // Only the language is compared for the English row, so a regional English code still counts
    // as supported.
    QTest::newRow("en_US: the English row has no country") << "en_US" << true;
    QTest::newRow("zh_TW") << "zh_TW" << true;
    // zh_HK and a bare zh are not supported, though resolveLocale still maps them to zh_CN.
    QTest::newRow("zh_HK") << "zh_HK" << false;
    QTest::newRow("zh without a country") << "zh" << false;
    QTest::newRow("nl") << "nl" << false;
  }

  void isSupported()
  {
    QFETCH(QString, tag);
    QFETCH(bool, supported);
    QCOMPARE(AppLocalizations::isSupported(localeOf(tag)), supported);
  }

  void localesFollowTheLanguageList()
  {
    const auto locales = AppLocalizations::locales();
    // The list has 14 locales in supportedLanguages order: English first, then the two Chinese
    // rows at indexes 7 and 8.
    QCOMPARE(locales.size(), 14);
    QCOMPARE(locales.first().tag(), QStringLiteral("en"));
    QCOMPARE(locales[7].tag(), QStringLiteral("zh_CN"));
    QCOMPARE(locales[8].tag(), QStringLiteral("zh_TW"));
    // The flag row at index 8 must match the zh_TW locale, which ties the flag list to the locale
    // order.
    QCOMPARE(supportedLanguages()[8].flag, QStringLiteral("🇹🇼"));
  }

  void canonicalCodes()
  {
    // canonical replaces the older code iw with he and puts the language in lower case and the
    // country in upper case.
    QCOMPARE((AppLocale{"iw", {}}.canonical().languageCode), QStringLiteral("he"));
    QCOMPARE((AppLocale{"ZH", "tw"}.canonical()), (AppLocale{"zh", "TW"}));
  }
};

// Only tables and strings are used here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(AppLocalizationsTest)
#include "app_localizations_test.moc"
