// Preferences in an INI file: typed round trips that survive a restart, type mismatches, an
// unreadable file and a location that cannot be written.
#include "log_capture.h"

#include <trelmane/platform/settings_preferences.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using trelmane::platform::Preferences;
using trelmane::platform::SettingsPreferences;
using trelmane::test::LogCapture;

namespace {

// The four kinds of value the preferences hold. Table rows name one, and the helpers below
// dispatch on it.
enum class Type { String, Bool, Int, StringList };

// Calls the setter of the given type with the variant converted to that type. It returns what the
// setter returns: false for a refused key or a failed write.
bool setTyped(Preferences &preferences, Type type, const QString &key, const QVariant &value)
{
  switch (type) {
  case Type::String: return preferences.setString(key, value.toString());
  case Type::Bool: return preferences.setBool(key, value.toBool());
  case Type::Int: return preferences.setInt(key, value.toLongLong());
  case Type::StringList: return preferences.setStringList(key, value.toStringList());
  }
  // Reached only for a value outside the enum.
  return false;
}

// What the getter of that type returns, as a variant (invalid for nullopt).
QVariant getTyped(const Preferences &preferences, Type type, const QString &key)
{
  // Turns nullopt into an invalid QVariant, so QVariant() means "nothing". A present value keeps
  // the getter's own type, which is why integer rows are written as qint64.
  auto wrap = [](const auto &optional) { return optional ? QVariant::fromValue(*optional) : QVariant(); };
  switch (type) {
  case Type::String: return wrap(preferences.getString(key));
  case Type::Bool: return wrap(preferences.getBool(key));
  case Type::Int: return wrap(preferences.getInt(key));
  case Type::StringList: return wrap(preferences.getStringList(key));
  }
  return {};
}

// Every Type, for checks that must try each getter or setter.
constexpr Type kTypes[] = {Type::String, Type::Bool, Type::Int, Type::StringList};

// Deterministic bytes from a linear congruential generator, taking the top byte of each state. The
// same size and seed always give the same bytes, so a failing row can be reproduced.
QByteArray garbage(int size, quint32 seed = 0x2545f491)
{
  QByteArray bytes;
  quint32 state = seed;
  for (int i = 0; i < size; ++i) {
    state = state * 1664525u + 1013904223u;
    bytes.append(char(state >> 24));
  }
  return bytes;
}

// An empty array when the file cannot be opened, so a missing file compares as empty.
QByteArray readFile(const QString &path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncates and writes. It is true only when the file opened and every byte was written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Lets Type be a QTest column and be read back with QFETCH.
Q_DECLARE_METATYPE(Type)

class PreferencesTest : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void initTestCase();
  void init();

  void roundTripSurvivesARestart_data();
  void roundTripSurvivesARestart();
  void otherTypesReadAsNothing_data();
  void otherTypesReadAsNothing();
  void rewritingChangesTheType();
  void absentKeyReadsAsNothing();
  void removeForgetsTheKey();
  void removeLeavesTheKeysBelow();
  void keysListsWhatIsHeldButNotTheTypeRecords();
  void handWrittenEntriesReadAsText_data();
  void handWrittenEntriesReadAsText();
  void fileIsPlainIni();
  void reservedKeysAreRefused();
  void emptyKeyIsRefused();
  void unreadableFileIsKeptAndStartsEmpty_data();
  void unreadableFileIsKeptAndStartsEmpty();
  void aSecondUnreadableFileKeepsTheFirstCopy();
  void writeToAnUnwritableLocationFails_data();
  void writeToAnUnwritableLocationFails();
  void writeSucceedsOnceTheLocationIsWritable();
  void defaultFileIsInTheConfigurationFolder();

private:
  // The preferences file inside this test's own temporary folder.
  QString filePath() const { return m_dir->filePath("preferences.ini"); }
  // Replaced in init, so each test starts with no file. The previous folder is deleted with its
  // QTemporaryDir.
  std::unique_ptr<QTemporaryDir> m_dir;
};

void PreferencesTest::initTestCase()
{
  // Sends standard locations to test folders, which defaultFileIsInTheConfigurationFolder checks.
  QStandardPaths::setTestModeEnabled(true);
}

void PreferencesTest::init()
{
  m_dir = std::make_unique<QTemporaryDir>();
  QVERIFY(m_dir->isValid());
}

void PreferencesTest::roundTripSurvivesARestart_data()
{
  QTest::addColumn<Type>("type");
  QTest::addColumn<QVariant>("value");
  // Rows aim at what an INI file can mangle. They cover empty text, non-ASCII text, separators and
  // quotes, line breaks, the qint64 limits, an empty list and items holding commas or quotes.
  QTest::newRow("text") << Type::String << QVariant("de-CH");
  QTest::newRow("empty text") << Type::String << QVariant("");
  QTest::newRow("non-ascii text") << Type::String << QVariant("Grüße, 世界 🦀");
  QTest::newRow("text with separators") << Type::String << QVariant("a, b; c = \"d\" #e @f \\g");
  QTest::newRow("multi-line text") << Type::String << QVariant("first\nsecond\n");
  QTest::newRow("true") << Type::Bool << QVariant(true);
  QTest::newRow("false") << Type::Bool << QVariant(false);
  QTest::newRow("zero") << Type::Int << QVariant(qint64(0));
  QTest::newRow("negative") << Type::Int << QVariant(qint64(-42));
  QTest::newRow("largest") << Type::Int << QVariant(std::numeric_limits<qint64>::max());
  QTest::newRow("smallest") << Type::Int << QVariant(std::numeric_limits<qint64>::min());
  QTest::newRow("empty list") << Type::StringList << QVariant(QStringList{});
  QTest::newRow("one item") << Type::StringList << QVariant(QStringList{"gpt-4o"});
  QTest::newRow("one item with a comma") << Type::StringList << QVariant(QStringList{"a,b"});
  QTest::newRow("items") << Type::StringList << QVariant(QStringList{"one", "", "drei, vier", "五", "\"q\""});
}

void PreferencesTest::roundTripSurvivesARestart()
{
  QFETCH(Type, type);
  QFETCH(QVariant, value);
  // Slashes make the key nested, so it lands in a section of its own in the file.
  const QString key = QStringLiteral("claws/7f3a/setting");
  {
    // The first instance is gone before the second opens the file, so the second sees only what
    // was written to disk.
    SettingsPreferences preferences(filePath());
    QVERIFY(setTyped(preferences, type, key, value));
    QCOMPARE(getTyped(preferences, type, key), value);
    QVERIFY(preferences.contains(key));
  }
  SettingsPreferences restarted(filePath());
  QCOMPARE(getTyped(restarted, type, key), value);
  QVERIFY(restarted.contains(key));
}

void PreferencesTest::otherTypesReadAsNothing_data()
{
  QTest::addColumn<Type>("type");
  QTest::addColumn<QVariant>("value");
  QTest::newRow("text") << Type::String << QVariant("plain");
  // Texts that parse as a flag, number or list. The stored type, not how the text looks, decides
  // which getter answers.
  QTest::newRow("text that reads like a flag") << Type::String << QVariant("true");
  QTest::newRow("text that reads like a number") << Type::String << QVariant("42");
  QTest::newRow("text that reads like a list") << Type::String << QVariant("[\"a\"]");
  QTest::newRow("flag") << Type::Bool << QVariant(true);
  QTest::newRow("number") << Type::Int << QVariant(qint64(1));
  QTest::newRow("list") << Type::StringList << QVariant(QStringList{"true"});
}

void PreferencesTest::otherTypesReadAsNothing()
{
  QFETCH(Type, type);
  QFETCH(QVariant, value);
  {
    SettingsPreferences preferences(filePath());
    QVERIFY(setTyped(preferences, type, "key", value));
  }
  SettingsPreferences restarted(filePath());
  // Every getter except the one of the stored type must give nothing.
  for (Type other : kTypes) {
    if (other != type)
      QCOMPARE(getTyped(restarted, other, "key"), QVariant());
  }
}

void PreferencesTest::rewritingChangesTheType()
{
  {
    SettingsPreferences preferences(filePath());
    QVERIFY(preferences.setString("window/width", "wide"));
    QVERIFY(preferences.setInt("window/width", 1280));
    // The last setter decides the type: after setInt, the string getter no longer answers.
    QCOMPARE(preferences.getString("window/width"), std::nullopt);
  }
  SettingsPreferences restarted(filePath());
  QCOMPARE(restarted.getInt("window/width"), std::optional<qint64>(1280));
  QCOMPARE(restarted.getString("window/width"), std::nullopt);
}

void PreferencesTest::absentKeyReadsAsNothing()
{
  SettingsPreferences preferences(filePath());
  QVERIFY(!preferences.contains("never/set"));
  for (Type type : kTypes)
    QCOMPARE(getTyped(preferences, type, "never/set"), QVariant());
}

void PreferencesTest::removeForgetsTheKey()
{
  {
    SettingsPreferences preferences(filePath());
    QVERIFY(preferences.setBool("onboarding/done", true));
    QVERIFY(preferences.setString("locale", "fr"));
    QVERIFY(preferences.remove("onboarding/done"));
    QVERIFY(!preferences.contains("onboarding/done"));
  }
  SettingsPreferences restarted(filePath());
  QVERIFY(!restarted.contains("onboarding/done"));
  QCOMPARE(restarted.getString("locale"), std::optional<QString>("fr"));
}

void PreferencesTest::removeLeavesTheKeysBelow()
{
  {
    SettingsPreferences preferences(filePath());
    QVERIFY(preferences.setString("claws/7f3a", "named"));
    QVERIFY(preferences.setInt("claws/7f3a/width", 3));
    // Removing a key leaves the keys nested below it. "claws/7f3a/width" still reads 3 after the
    // restart.
    QVERIFY(preferences.remove("claws/7f3a"));
    QVERIFY(!preferences.contains("claws/7f3a"));
  }
  SettingsPreferences restarted(filePath());
  QVERIFY(!restarted.contains("claws/7f3a"));
  QCOMPARE(restarted.getInt("claws/7f3a/width"), std::optional<qint64>(3));
}

void PreferencesTest::keysListsWhatIsHeldButNotTheTypeRecords()
{
  {
    SettingsPreferences preferences(filePath());
    QVERIFY(preferences.setString("claw_model_provider_c/1", "gemini"));
    QVERIFY(preferences.setBool("ai_config_claude_enabled", true));
    QVERIFY(preferences.setInt("gone", 1));
    // A removed key must not be listed, and neither must the type records kept for the others.
    QVERIFY(preferences.remove("gone"));
  }
  SettingsPreferences restarted(filePath());
  QStringList keys = restarted.keys();
  // Sorted because the order of keys() is not part of what is checked.
  keys.sort();
  QCOMPARE(keys, QStringList({"ai_config_claude_enabled", "claw_model_provider_c/1"}));
}

// As people and scripts (scripts/screenshot.sh) write the file.
void PreferencesTest::handWrittenEntriesReadAsText_data()
{
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("text");
  // Hand-written entries have no type record, so each reads as text, and "flag=true" is no flag. A
  // nested key is written as "7f3a\model" inside its section.
  QTest::newRow("general") << QByteArray("[General]\napp_locale=zh_TW\n") << "app_locale"
                           << "zh_TW";
  QTest::newRow("nested") << QByteArray("[claws]\n7f3a\\model=gpt-4o\n") << "claws/7f3a/model"
                          << "gpt-4o";
  QTest::newRow("looks like a flag") << QByteArray("[General]\nflag=true\n") << "flag"
                                     << "true";
}

void PreferencesTest::handWrittenEntriesReadAsText()
{
  QFETCH(QByteArray, content);
  QFETCH(QString, key);
  QFETCH(QString, text);
  QVERIFY(writeFile(filePath(), content));
  SettingsPreferences preferences(filePath());
  // A well-formed hand-written file is not treated as unreadable.
  QVERIFY(preferences.keptUnreadableCopy().isEmpty());
  QCOMPARE(preferences.getString(key), std::optional(text));
  QCOMPARE(preferences.getBool(key), std::nullopt);
}

void PreferencesTest::fileIsPlainIni()
{
  {
    SettingsPreferences preferences(filePath());
    QVERIFY(preferences.setString("app_locale", "de"));
    QVERIFY(preferences.setBool("onboarding_done", true));
    QVERIFY(preferences.setInt("claws/7f3a/width", 640));
    QVERIFY(preferences.setStringList("recent", {"a", "b c"}));
  }
  const QByteArray written = readFile(filePath());
  // Plain keys go under [General], and nested ones into their top section with backslashes. Bool,
  // int and list values get a line in [_types]; text gets none, as app_locale shows. The list is
  // stored as a quoted JSON array.
  const QByteArray expected = "[General]\n"
                              "app_locale=de\n"
                              "onboarding_done=true\n"
                              "recent=\"[\\\"a\\\",\\\"b c\\\"]\"\n"
                              "\n"
                              "[_types]\n"
                              "claws\\7f3a\\width=int\n"
                              "onboarding_done=bool\n"
                              "recent=stringlist\n"
                              "\n"
                              "[claws]\n"
                              "7f3a\\width=640\n";
  QCOMPARE(written, expected);
}

void PreferencesTest::reservedKeysAreRefused()
{
  SettingsPreferences preferences(filePath());
  QVERIFY(preferences.setInt("width", 1));
  // Keys inside the _types section are refused for writing and for removal. The type record of
  // width is untouched, so it still reads as int.
  QVERIFY(!preferences.setString("_types/width", "string"));
  QVERIFY(!preferences.contains("_types/width"));
  QVERIFY(!preferences.remove("_types"));
  QCOMPARE(preferences.getInt("width"), std::optional<qint64>(1));
}

void PreferencesTest::emptyKeyIsRefused()
{
  SettingsPreferences preferences(filePath());
  for (Type type : kTypes) {
    // Every setter refuses an empty key, and nothing can then be read under it.
    QVERIFY(!setTyped(preferences, type, QString(), QVariant("x")));
    QCOMPARE(getTyped(preferences, type, QString()), QVariant());
  }
  QVERIFY(!preferences.contains(QString()));
  QVERIFY(!preferences.remove(QString()));
}

void PreferencesTest::unreadableFileIsKeptAndStartsEmpty_data()
{
  QTest::addColumn<QByteArray>("content");
  QTest::newRow("random bytes") << garbage(4096);
  // The explicit length 12 keeps the embedded zero bytes, which the plain char pointer constructor
  // would stop at.
  QTest::newRow("a program") << QByteArray("\x7f"
                                           "ELF\x02\x01\x01\x00\x00\x00\x00\x00",
                                           12) +
                                    garbage(512);
  QTest::newRow("not UTF-8") << QByteArray("[General]\nlocale=\xff\xfe\xfd\n");
  // QByteArrayLiteral keeps the NUL bytes that a plain string literal would cut off.
  QTest::newRow("NUL bytes") << QByteArrayLiteral("[string]\nlocale=de\0\0\0\n");
  QTest::newRow("broken section") << QByteArray("[string\nlocale=de\n");
}

void PreferencesTest::unreadableFileIsKeptAndStartsEmpty()
{
  QFETCH(QByteArray, content);
  QVERIFY(writeFile(filePath(), content));

  // Capture starts before the store is built, because the constructor is what reads the file and
  // logs.
  LogCapture log;
  SettingsPreferences preferences(filePath());

  const QStringList lines = log.matching(filePath());
  // Exactly one log line names the file, and it also names where the copy went.
  QCOMPARE(lines.size(), 1);
  QVERIFY2(lines.first().contains("could not be read"), qPrintable(lines.first()));
  // The unreadable content is kept beside the file under this suffix, byte for byte.
  const QString copy = filePath() + ".unreadable";
  QCOMPARE(preferences.keptUnreadableCopy(), copy);
  QVERIFY2(lines.first().contains(copy), qPrintable(lines.first()));
  QCOMPARE(readFile(copy), content);

  QVERIFY(!preferences.contains("locale"));
  QCOMPARE(preferences.getString("locale"), std::nullopt);
  // Writing replaces the unreadable file. The restarted instance finds a readable one and keeps no
  // copy.
  QVERIFY(preferences.setString("locale", "it"));
  SettingsPreferences restarted(filePath());
  QCOMPARE(restarted.getString("locale"), std::optional<QString>("it"));
  QVERIFY(restarted.keptUnreadableCopy().isEmpty());
}

void PreferencesTest::aSecondUnreadableFileKeepsTheFirstCopy()
{
  const QByteArray first = garbage(100);
  // Another length and seed, so the two copies can be told apart.
  const QByteArray second = garbage(200, 0x9e3779b9);
  QVERIFY(writeFile(filePath(), first));
  {
    SettingsPreferences preferences(filePath());
  }
  QVERIFY(writeFile(filePath(), second));
  SettingsPreferences preferences(filePath());
  // The first copy is not overwritten: the second takes the next free name with ".1" appended.
  QCOMPARE(preferences.keptUnreadableCopy(), filePath() + ".unreadable.1");
  QCOMPARE(readFile(filePath() + ".unreadable"), first);
  QCOMPARE(readFile(filePath() + ".unreadable.1"), second);
}

void PreferencesTest::writeToAnUnwritableLocationFails_data()
{
  QTest::addColumn<QString>("blocker");
  QTest::addColumn<QString>("path");
  // The file's parent is a regular file, the path itself is a folder, or the parent folder lacks
  // write permission.
  QTest::newRow("parent is a file") << "blocker"
                                    << "blocker/preferences.ini";
  QTest::newRow("path is a folder") << ""
                                    << "folder";
  QTest::newRow("read-only folder") << ""
                                    << "read-only/preferences.ini";
}

void PreferencesTest::writeToAnUnwritableLocationFails()
{
  QFETCH(QString, blocker);
  QFETCH(QString, path);
  if (!blocker.isEmpty())
    QVERIFY(writeFile(m_dir->filePath(blocker), "not a folder"));
  if (path == u"folder")
    QVERIFY(QDir(m_dir->path()).mkdir("folder"));
  if (path.startsWith(u"read-only/")) {
    // Root ignores the missing write permission, so this row could not fail there.
    if (geteuid() == 0)
      QSKIP("root writes into read-only folders");
    QVERIFY(QDir(m_dir->path()).mkdir("read-only"));
    // Owner may read and enter the folder but not create files in it.
    QVERIFY(QFile::setPermissions(m_dir->filePath("read-only"), QFile::ReadOwner | QFile::ExeOwner));
  }

  const QString file = m_dir->filePath(path);
  LogCapture log;
  SettingsPreferences preferences(file);
  for (Type type : kTypes)
    QVERIFY(!setTyped(preferences, type, "key", QVariant("value")));
  QVERIFY(log.contains(file));
  // Gives write permission back so the temporary folder can be removed. On rows without that
  // folder the call simply fails.
  QFile::setPermissions(m_dir->filePath("read-only"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void PreferencesTest::writeSucceedsOnceTheLocationIsWritable()
{
  const QString blocker = m_dir->filePath("config");
  QVERIFY(writeFile(blocker, "not a folder"));
  // The instance is built while its folder cannot exist, because a file named "config" is in the
  // way.
  SettingsPreferences preferences(blocker + "/preferences.ini");
  QVERIFY(!preferences.setString("locale", "de"));
  QVERIFY(QFile::remove(blocker));
  // The same instance writes once the file is gone, creating the "config" folder. A failed
  // location is not given up for good.
  QVERIFY(preferences.setString("locale", "pt"));
  SettingsPreferences restarted(blocker + "/preferences.ini");
  QCOMPARE(restarted.getString("locale"), std::optional<QString>("pt"));
}

void PreferencesTest::defaultFileIsInTheConfigurationFolder()
{
  const QString path = SettingsPreferences::defaultFilePath();
  QCOMPARE(path, QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/preferences.ini");
  // Under test mode the path is inside a .qttest folder, so this run never touches the user's real
  // configuration.
  QVERIFY2(path.contains("/.qttest/"), qPrintable(path));
}

QTEST_GUILESS_MAIN(PreferencesTest)
#include "preferences_test.moc"
