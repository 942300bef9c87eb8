// What is hidden in a report, what is taken back, what is hidden by hand, and the steps back.

#include "redaction/redaction_session.h"
#include "redaction_texts.h"
#include "test_main.h"

#include <QtCore/QFile>

using namespace velkor::Reports;

class RedactionSessionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nothing();
    void hidesAtOnce();
    void places();
    void takesBack();
    void takesBackWhatARuleHides_data();
    void takesBackWhatARuleHides();
    void hidesByHand();
    void takesBackWhatWasHiddenByHand();
    void cannotHide_data();
    void cannotHide();
    void hidesSpecialCharacters();
    void wordsOfTheFormatStay();
    void undoAndRedo();
    void anotherReportForgets();
    void newestChoiceCounts();
    void endsWhileItWorks();
    void everyAliasOfAWorkstation();
};

namespace {

constexpr int longTime = 30000; // milliseconds

bool wait(RedactionSession &session)
{
    return QTest::qWaitFor([&session] { return !session.isBusy(); }, longTime);
}

int indexOf(const RedactionSession &session, const char *alias)
{
    const std::vector<Alias> &aliases = session.report().redaction().aliases;
    for (int i = 0; i < int(aliases.size()); ++i) {
        if (aliases[std::size_t(i)].text == QLatin1String(alias))
            return i;
    }
    return -2;
}

QByteArray textOf(const RedactionSession &session)
{
    return session.report().document().text();
}

} // namespace

void RedactionSessionTest::nothing()
{
    RedactionSession session;
    QCOMPARE(textOf(session), QByteArray());
    QVERIFY(session.report().replacements().empty());
    QVERIFY(!session.canUndo() && !session.canRedo() && !session.isBusy());
    session.undo();
    session.redo();
    QVERIFY(!session.isBusy());
}

void RedactionSessionTest::hidesAtOnce()
{
    RedactionSession session;
    const QSignalSpy busy(&session, &RedactionSession::busyChanged);
    const QSignalSpy redacted(&session, &RedactionSession::redacted);
    session.setOriginal(reportOfLindmoor());
    QVERIFY(session.isBusy());
    QVERIFY(redacted.isEmpty());
    QVERIFY(wait(session));
    QCOMPARE(redacted.count(), 1);
    QCOMPARE(busy.count(), 2);
    QVERIFY(!textOf(session).toLower().contains("lindmoor"));
    QVERIFY(textOf(session).contains("User name:                    user-1\n"));
    QCOMPARE(session.report().original().text(), reportOfLindmoor().text());
}

void RedactionSessionTest::places()
{
    RedactionSession session;
    session.setOriginal(reportOfLindmoor());
    QVERIFY(wait(session));
    const RedactedReport &report = session.report();
    const std::vector<Replacement> places = report.replacementsOf(indexOf(session, "user-1"));
    QCOMPARE(places.size(), std::size_t(4));
    for (const Replacement &place : places) {
        QCOMPARE(textOf(session).mid(place.begin, place.end - place.begin), QByteArray("user-1"));
        QCOMPARE(report.originalOf(place).toLower(), QByteArray("lindmoor"));
    }
    QCOMPARE(report.originalsOf(indexOf(session, "user-1")), QStringList({QStringLiteral("Lindmoor"), QStringLiteral("lindmoor")}));
    QCOMPARE(report.replacementsOf(indexOf(session, "host-1")).size(), std::size_t(2));
    QCOMPARE(report.replacementsOf(-1).size(), std::size_t(2)); // lengths
    QCOMPARE(report.replacements().size(), std::size_t(8));
}

void RedactionSessionTest::takesBack()
{
    RedactionSession session;
    const QSignalSpy failed(&session, &RedactionSession::failed);
    session.setOriginal(reportOfLindmoor());
    QVERIFY(wait(session));
    QCOMPARE(session.reasonAgainstTakingBack(indexOf(session, "host-1")), QString());
    session.takeBack(indexOf(session, "host-1"));
    QVERIFY(wait(session));
    QCOMPARE(textOf(session).count("BIRKENTAL-PC"), 2);
    QVERIFY(!textOf(session).toLower().contains("lindmoor"));
    QCOMPARE(session.choices().keep, QStringList(QStringLiteral("BIRKENTAL-PC")));
    // all spellings
    session.takeBack(indexOf(session, "user-1"));
    QVERIFY(wait(session));
    QCOMPARE(textOf(session).toLower().count("lindmoor"), 4);
    QVERIFY(failed.isEmpty());
    QVERIFY(!textOf(session).contains("meadow"));
}

void RedactionSessionTest::takesBackWhatARuleHides_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("value of a variable") << reportOfLindmoor().text();
    QTest::newRow("secret") << QByteArray("https://lindmoor:geheim7Q@example.org/x\n");
}

void RedactionSessionTest::takesBackWhatARuleHides()
{
    QFETCH(QByteArray, text);
    RedactionSession session;
    const QSignalSpy failed(&session, &RedactionSession::failed);
    session.setOriginal(read(text));
    QVERIFY(wait(session));
    const int alias = qMax(indexOf(session, "secret-1"), -1);
    QVERIFY(!session.report().replacementsOf(alias).empty());
    const QByteArray before = textOf(session);
    QVERIFY(!session.reasonAgainstTakingBack(alias).isEmpty());
    session.takeBack(alias);
    QVERIFY(wait(session));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(textOf(session), before);
    QVERIFY(!session.canUndo());
}

void RedactionSessionTest::hidesByHand()
{
    RedactionSession session;
    const QSignalSpy failed(&session, &RedactionSession::failed);
    session.setOriginal(reportOfLindmoor());
    QVERIFY(wait(session));
    QVERIFY(textOf(session).contains("\\AppData\\eisvogel.dll\n"));
    session.hide(QStringLiteral(" eisvogel "));
    QVERIFY(wait(session));
    QVERIFY(textOf(session).contains("\\AppData\\word-1.dll\n"));
    QVERIFY(textOf(session).contains("user-1"));
    QCOMPARE(session.choices().hide, QStringList(QStringLiteral("eisvogel")));
    QVERIFY(failed.isEmpty());
}

void RedactionSessionTest::takesBackWhatWasHiddenByHand()
{
    RedactionSession session;
    const QSignalSpy failed(&session, &RedactionSession::failed);
    session.setOriginal(reportOfLindmoor());
    session.hide(QStringLiteral("EISVOGEL"));
    session.hide(QStringLiteral("kernel32"));
    QVERIFY(wait(session));
    const QByteArray hidden = textOf(session);
    QVERIFY(hidden.contains("word-1.dll") && hidden.contains("word-2.dll"));
    session.takeBack(indexOf(session, "word-1"));
    QVERIFY(wait(session));
    QVERIFY(textOf(session).contains("eisvogel.dll"));
    QVERIFY(!textOf(session).contains("kernel32"));
    QCOMPARE(session.choices().hide, QStringList(QStringLiteral("kernel32")));
    QCOMPARE(session.choices().keep, QStringList());
    QVERIFY(failed.isEmpty());
}

void RedactionSessionTest::cannotHide_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << QString();
    QTest::newRow("blanks") << QStringLiteral("  \t");
    QTest::newRow("two lines") << QStringLiteral("a\nb");
    QTest::newRow("carriage return") << QStringLiteral("a\rb");
    QTest::newRow("too long") << QString(257, QLatin1Char('x'));
    QTest::newRow("with an alias") << QStringLiteral("Users\\user-1");
    QTest::newRow("NUL") << QString(QStringLiteral("a") + QChar(QChar::Null) + QStringLiteral("b"));
}

void RedactionSessionTest::cannotHide()
{
    QFETCH(QString, text);
    RedactionSession session;
    const QSignalSpy failed(&session, &RedactionSession::failed);
    session.setOriginal(reportOfLindmoor());
    QVERIFY(wait(session));
    QVERIFY(!session.reasonAgainstHiding(text).isEmpty());
    session.hide(text);
    QCOMPARE(failed.count(), 1);
    QVERIFY(!session.isBusy() && !session.canUndo());
}

// They have no meaning: what is selected is hidden, and nothing else.
void RedactionSessionTest::hidesSpecialCharacters()
{
    RedactionSession session;
    session.setOriginal(read("[eis]vogel eisvogel evogel quelle* quellen was? wasp [Erlen 3] Erlen 3 A*B 7 ACB 7\n"));
    for (const char *text : {"[eis]vogel", "quelle*", "was?", "[Erlen 3]", "*B 7"})
        session.hide(QLatin1String(text));
    QVERIFY(wait(session));
    QCOMPARE(textOf(session), QByteArray("word-1 eisvogel evogel word-2 quellen word-3 wasp word-4 Erlen 3 Aword-5 ACB 7\n"));
}

void RedactionSessionTest::wordsOfTheFormatStay()
{
    RedactionSession session;
    const QSignalSpy failed(&session, &RedactionSession::failed);
    session.setOriginal(reportOfLindmoor());
    session.hide(QStringLiteral("Computer name"));
    QVERIFY(wait(session));
    QVERIFY(textOf(session).contains("Computer name\n"));
    QCOMPARE(failed.count(), 1);
}

void RedactionSessionTest::undoAndRedo()
{
    RedactionSession session;
    session.setOriginal(reportOfLindmoor());
    QVERIFY(wait(session));
    const QByteArray first = textOf(session);
    session.takeBack(indexOf(session, "host-1"));
    QVERIFY(wait(session));
    const QByteArray second = textOf(session);
    session.hide(QStringLiteral("eisvogel"));
    QVERIFY(wait(session));
    const QByteArray third = textOf(session);
    QVERIFY(first != second && second != third);
    QVERIFY(!session.canRedo());
    for (const QByteArray &text : {second, first}) {
        QVERIFY(session.canUndo());
        session.undo();
        QVERIFY(wait(session));
        QCOMPARE(textOf(session), text);
    }
    QVERIFY(!session.canUndo());
    for (const QByteArray &text : {second, third}) {
        QVERIFY(session.canRedo());
        session.redo();
        QVERIFY(wait(session));
        QCOMPARE(textOf(session), text);
    }
    QVERIFY(!session.canRedo());
    session.undo();
    session.hide(QStringLiteral("kernel32"));
    QVERIFY(wait(session));
    QVERIFY(!session.canRedo()); // another way was taken
    session.hide(QStringLiteral("kernel32"));
    session.undo();
    QVERIFY(wait(session));
    QCOMPARE(textOf(session), second); // the same again was no step
}

void RedactionSessionTest::anotherReportForgets()
{
    RedactionSession session;
    session.setOriginal(reportOfLindmoor());
    session.hide(QStringLiteral("eisvogel"));
    QVERIFY(wait(session));
    session.setOriginal(read("eisvogel\n"));
    QVERIFY(wait(session));
    QCOMPARE(textOf(session), QByteArray("eisvogel\n"));
    QVERIFY(!session.canUndo());
}

void RedactionSessionTest::newestChoiceCounts()
{
    RedactionSession session;
    const QSignalSpy redacted(&session, &RedactionSession::redacted);
    for (int i = 0; i < 20; ++i)
        session.setOriginal(read("old " + QByteArray::number(i) + '\n'));
    session.setOriginal(reportOfLindmoor());
    session.hide(QStringLiteral("kernel32"));
    QVERIFY(wait(session));
    QVERIFY(textOf(session).contains("word-1.dll"));
    QVERIFY(redacted.count() <= 2); // what was outdated is not shown
}

void RedactionSessionTest::endsWhileItWorks()
{
    QSignalSpy *spy = nullptr;
    {
        RedactionSession session;
        spy = new QSignalSpy(&session, &RedactionSession::redacted);
        session.setOriginal(reportOfLindmoor());
    }
    QTest::qWait(50);
    QVERIFY(spy->isEmpty());
    delete spy;
}

// Each can be taken back alone, or there is a reason.
void RedactionSessionTest::everyAliasOfAWorkstation()
{
    QFile file(QStringLiteral(REPORTS_DATA_DIR "/workstation.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    RedactionSession session;
    session.setOriginal(read(file.readAll()));
    QVERIFY(wait(session));
    const RedactedReport first = session.report();
    const int count = int(first.redaction().aliases.size());
    QVERIFY(count > 10);
    for (int i = 0; i < count; ++i) {
        if (!session.reasonAgainstTakingBack(i).isEmpty())
            continue;
        const std::vector<Replacement> places = first.replacementsOf(i);
        session.takeBack(i);
        QVERIFY(wait(session));
        const QString original = first.originalsOf(i).constFirst();
        QVERIFY2(textOf(session).contains(original.toUtf8()), qPrintable(first.redaction().aliases[std::size_t(i)].text));
        session.undo();
        QVERIFY(wait(session));
        QCOMPARE(textOf(session), first.document().text());
    }
}

TEST_WITH_APPLICATION(RedactionSessionTest);
#include "tst_redaction_session.moc"
