// Names in paths, of accounts, in mails and serial numbers.

#include "redaction/account_names.h"
#include "redaction/known_folders.h"
#include "redaction/path_names.h"
#include "redaction/serial_numbers.h"
#include "test_main.h"

#include <algorithm>

using namespace velkor::Reports;

Q_DECLARE_METATYPE(velkor::Reports::PathContext)

class RedactionPathsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void paths_data();
    void paths();
    void longNames_data();
    void longNames();
    void programs_data();
    void programs();
    void folders_data();
    void folders();
    void accounts_data();
    void accounts();
    void passwordIsNoName();
    void pairs_data();
    void pairs();
    void mails_data();
    void mails();
    void serialNumbers_data();
    void serialNumbers();
    void appended();
    void everyPrefix_data();
    void everyPrefix();
};

namespace {

std::string_view viewOf(const QByteArray &text) { return {text.constData(), std::size_t(text.size())}; }

QByteArray nameOf(AliasKind kind)
{
    switch (kind) {
    case AliasKind::User:
        return "user";
    case AliasKind::Host:
        return "host";
    case AliasKind::Domain:
        return "domain";
    case AliasKind::Serial:
        return "serial";
    case AliasKind::Share:
        return "share";
    case AliasKind::Folder:
        return "folder";
    default:
        return "other";
    }
}

/// Each finding as "kind=text", in the order of the text, one that was found twice once.
QByteArray described(const QByteArray &text, Findings findings)
{
    std::sort(findings.begin(), findings.end(),
              [](const Finding &one, const Finding &other) { return one.begin < other.begin; });
    QByteArrayList list;
    Finding last;
    for (const Finding &finding : findings) {
        const QByteArray item = nameOf(finding.kind) + '=' + text.mid(finding.begin, finding.end - finding.begin);
        if (finding.begin != last.begin || finding.end != last.end || finding.kind != last.kind)
            list.append(item);
        last = finding;
    }
    return list.join('|');
}

QByteArray pathNames(const QByteArray &text, PathContext context)
{
    Findings findings;
    std::unordered_set<std::u16string> programs;
    findPathNames(viewOf(text), context, findings, programs);
    return described(text, findings);
}

} // namespace

void RedactionPathsTest::paths_data()
{
    QTest::addColumn<PathContext>("context");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    const auto row = [](const char *name, PathContext context, const QByteArray &text, const QByteArray &expected) {
        QTest::newRow(name) << context << text << expected;
    };
    const PathContext path = PathContext::Whole;
    row("nothing", path, "", "");
    row("no user", path, "C:\\Windows\\System32", "");
    row("user", path, "C:\\Users\\jorn\\AppData\\Local", "user=jorn");
    row("user last", path, "C:\\Users\\jorn", "user=jorn");
    row("user before a separator", path, "C:\\Users\\jorn\\", "user=jorn");
    row("user of one symbol", path, "C:\\Users\\j", "user=j");
    row("no user behind the folder", path, "C:\\Users\\", "");
    row("folder of users only", path, "C:\\Users", "");
    row("two separators", path, "C:\\Users\\\\", "");
    row("slashes", path, "C:/Users/jorn/Documents", "user=jorn");
    row("capitals", path, "c:\\USERS\\JORN", "user=JORN");
    row("older Windows", path, "C:\\Documents and Settings\\jorn\\x", "user=jorn|folder=x");
    row("Unix", path, "/home/jorn/Eisvogel", "user=jorn|folder=Eisvogel");
    row("Unix, user only", path, "/home/jorn", "user=jorn");
    row("longer than users", path, "C:\\Users2\\jorn", "");
    row("ends with users", path, "C:\\MyUsers\\jorn", "");
    row("blank in a name", path, "C:\\Users\\J\xC3\xB6rn Lindmoor\\Documents", "user=J\xC3\xB6rn Lindmoor");
    row("bytes of Latin-1", path, "C:\\Users\\J\xF6rn\\Documents", "user=J\xF6rn");
    row("percent codes", path, "file:///C:/Users/J%C3%B6rn/Documents", "user=J%C3%B6rn");
    row("percent-coded blank", path, "file:///C:/Users/J%C3%B6rn%20Lindmoor/Documents", "user=J%C3%B6rn%20Lindmoor");
    row("everybody's folder", path, "C:\\Users\\Public", "");
    row("default folder", path, "C:\\Users\\Default\\AppData", "");
    row("folder", path, "C:\\Users\\jorn\\Documents\\Eisvogel", "user=jorn|folder=Eisvogel");
    row("two folders", path, "C:\\Users\\jorn\\Eisvogel\\Nordheim", "user=jorn|folder=Eisvogel|folder=Nordheim");
    row("folder with a blank", path, "C:\\Users\\jorn\\Projekt Eisvogel\\Documents",
        "user=jorn|folder=Projekt Eisvogel");
    row("program", path, "C:\\Users\\jorn\\tool.exe", "user=jorn");
    row("library", path, "C:\\Users\\jorn\\tool.DLL", "user=jorn");
    row("two paths", path, "C:\\Users\\jorn;C:\\Windows", "user=jorn");
    row("second of two paths", path, "C:\\Windows;C:\\Users\\jorn", "user=jorn");
    row("users of two paths", path, "C:\\Users\\jorn;D:\\Users\\ada", "user=jorn|user=ada");
    row("empty paths", path, ";;C:\\Users\\jorn;;", "user=jorn");
    row("quoted path", path, "\"C:\\Users\\jorn\"", "user=jorn");
    row("network", path, "\\\\enzian\\projekte\\Eisvogel", "host=enzian|share=projekte|folder=Eisvogel");
    row("network, host and share only", path, "\\\\enzian\\projekte", "host=enzian|share=projekte");
    row("network, host only", path, "\\\\enzian", "host=enzian");
    row("network, host of one symbol", path, "\\\\e\\projekte", "host=e|share=projekte");
    row("network, share of Windows", path, "\\\\enzian\\C$", "host=enzian");
    row("network, another share of Windows", path, "\\\\enzian\\netlogon", "host=enzian");
    row("network, known folder", path, "\\\\enzian\\projekte\\Documents", "host=enzian|share=projekte");
    row("network, no host", path, "\\\\", "");
    row("network, user", path, "\\\\enzian\\Users\\jorn", "host=enzian|user=jorn");
    row("long path", path, "\\\\?\\C:\\Users\\jorn", "user=jorn");
    row("long path of a network", path, "\\\\?\\UNC\\enzian\\projekte", "host=enzian|share=projekte");
    row("device", path, "\\\\.\\PhysicalDrive0", "");
    row("root of Windows", path, "C:\\", "");

    const PathContext personal = PathContext::Personal;
    row("personal: nothing", personal, "", "");
    row("personal: user", personal, "C:\\Users\\jorn\\AppData", "user=jorn");
    row("personal: folder", personal, "D:\\Eisvogel\\AppData", "folder=Eisvogel");
    row("personal: folder without a drive", personal, "\\Eisvogel", "folder=Eisvogel");
    row("personal: known folders", personal, "D:\\Documents\\Microsoft", "");
    row("personal: drive", personal, "D:\\", "");

    const PathContext command = PathContext::Command;
    row("command: quoted", command, "\"C:\\Users\\jorn\\Eisvogel\\tool.exe\" -x", "user=jorn|folder=Eisvogel");
    row("command: option", command, "tool.exe --file=C:\\Users\\jorn\\Eisvogel\\tool.dll", "user=jorn|folder=Eisvogel");
    row("command: second argument", command, "tool.exe C:\\Users\\jorn\\tool.dll -x", "user=jorn");
    row("command: two users", command, "tool.exe C:\\Users\\jorn\\a.dll C:\\Users\\ada\\b.dll", "user=jorn|user=ada");
    row("command: user last", command, "cd C:\\Users\\jorn", "user=jorn");
    row("command: no path", command, "tool.exe -x users", "");

    const PathContext free = PathContext::Free;
    row("free: in a sentence", free, "It is in C:\\Users\\jorn\\Documents, I think.", "user=jorn");
    row("free: end of a sentence", free, "It is in C:\\Users\\jorn.", "user=jorn");
    row("free: quoted", free, "in \"C:\\Users\\J\xC3\xB6rn Lindmoor\\Documents\" there", "user=J\xC3\xB6rn Lindmoor");
    row("free: network", free, "on \\\\enzian\\projekte there", "host=enzian|share=projekte");
    row("free: users without a path", free, "users of jorn", "");
    row("free: in parentheses", free, "(C:\\Users\\jorn)", "user=jorn");
    row("free: NUL behind it", free, QByteArray("C:\\Users\\jorn\\\0", 15), "user=jorn");
}

void RedactionPathsTest::paths()
{
    QFETCH(PathContext, context);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(pathNames(text, context), expected);
}

void RedactionPathsTest::longNames_data()
{
    QTest::addColumn<int>("length");
    for (const int length : {2, 63, 64, 249, 250, 251, 255}) // Windows has at most 255
        QTest::addRow("%d symbols", length) << length;
}

void RedactionPathsTest::longNames()
{
    QFETCH(int, length);
    const QByteArray name = QByteArray("eisvogel").repeated(40).left(length - 1) + 'q';
    for (const PathContext context : {PathContext::Whole, PathContext::Command, PathContext::Free}) {
        QCOMPARE(pathNames("C:\\Users\\" + name, context), "user=" + name);
        QCOMPARE(pathNames("C:\\Users\\" + name + "\\Documents", context), "user=" + name);
        QCOMPARE(pathNames("C:\\Users\\jorn\\" + name, context), "user=jorn|folder=" + name);
    }
}

void RedactionPathsTest::programs_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char *name, const QByteArray &text, const char *expected) {
        QTest::newRow(name) << text << QString::fromUtf8(expected);
    };
    row("nothing", "", "");
    row("program", "C:\\Program Files\\Eisvogel\\tool.exe", "eisvogel");
    row("32 bits", "C:\\Program Files (x86)\\Eisvogel\\tool.exe", "eisvogel");
    row("folders of a program", "C:\\Program Files\\Eisvogel\\Nordheim\\tool.exe", "eisvogel,nordheim");
    row("slashes, capitals and accents", "c:/PROGRAM FILES/\xC3\x89isvogel/tool.exe", "eisvogel");
    row("two programs", "C:\\Program Files\\Eisvogel\\a.exe;C:\\Program Files\\Nordheim\\a.exe", "eisvogel,nordheim");
    row("another folder", "C:\\Programs2\\Eisvogel\\tool.exe", "");
    row("no folder", "C:\\Program Files\\", "");
}

void RedactionPathsTest::programs()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, expected);
    Findings findings;
    std::unordered_set<std::u16string> names;
    findPathNames(viewOf(text), PathContext::Whole, findings, names);
    QVERIFY(findings.empty());
    const QStringList list = expected.isEmpty() ? QStringList() : expected.split(QLatin1Char(','));
    for (const QString &name : list)
        QVERIFY2(names.count(name.toStdU16String()) == 1, qPrintable(name));
    QCOMPARE(names.count(u"program files"), std::size_t(0));
    if (list.isEmpty())
        QVERIFY(names.empty());
}

void RedactionPathsTest::folders_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // one letter for each function
    const auto row = [](const char *name, const char *expected) {
        QTest::newRow(*name == '\0' ? "nothing" : name) << QString::fromUtf8(name) << QString::fromUtf8(expected);
    };
    row("", "");
    row("x", "");
    row("eisvogel", "");
    row("users", "u");
    row("documents and settings", "u");
    row("user", "");
    row("users2", "");
    row("program files", "p");
    row("program files (x86)", "p");
    row("public", "s");
    row("default", "s");
    row("publics", "");
    row("appdata", "k");
    row("documents", "k");
    row("microsoft", "k");
    row("python311", "k");
    row("appdata2x", "");
    row("c$", "w");
    row("d$", "w");
    row("z$", "w");
    row("admin$", "w");
    row("ipc$", "w");
    row("netlogon", "w");
    row("sysvol", "w");
    row("$", "");
    row("tool.exe", "x");
    row("tool.dll", "x");
    row("settings.ini", "f");
    row("notes.txt", "f");
    row("ini", "");
    row("exe", "");
    row("notes.", "");
    row("tool.exe2", "");
    row("eisvogel.nordheim", "");
}

/// Of each function the answer that the name has in the table; of the others only whether "eisvogel" differs.
void RedactionPathsTest::folders()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    const std::u16string symbols = name.toStdU16String();
    const QString kinds = QStringLiteral("upskwxf");
    const bool is[]
        = {isUsersFolder(symbols), isProgramsFolder(symbols), isSharedProfile(symbols), isKnownFolder(symbols),
           isKnownShare(symbols), isProgramFile(symbols), isFile(symbols)};
    for (int i = 0; i < kinds.size(); ++i) {
        // A folder that is known for another reason, and a program, which is a file, can have two letters.
        const bool canHave = (kinds[i] == QLatin1Char('k') && !expected.isEmpty())
            || (kinds[i] == QLatin1Char('f') && expected == QLatin1String("x"))
            || (kinds[i] == QLatin1Char('w') && expected == QLatin1String("u"));
        if (!canHave)
            QVERIFY2(is[i] == expected.contains(kinds[i]), qPrintable(QString(kinds[i])));
    }
    if (expected == QLatin1String("k"))
        QVERIFY(is[3]);
}

void RedactionPathsTest::accounts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    const auto row = [](const char *name, const QByteArray &text, const QByteArray &expected) {
        QTest::newRow(name) << text << expected;
    };
    const QByteArray mail = "user=jorn|domain=eisvogelwerk.example";
    row("nothing", "", "");
    row("no name", "of the text", "");
    row("mail address", "jorn@eisvogelwerk.example", mail);
    row("in a sentence", "by jorn@eisvogelwerk.example, too", mail);
    row("end of a sentence", "by jorn@eisvogelwerk.example.", mail);
    row("in angle brackets", "<jorn@eisvogelwerk.example>", mail);
    row("in quotes", "\"jorn@eisvogelwerk.example\"", mail);
    row("scheme", "mailto:jorn@eisvogelwerk.example", mail);
    row("between NUL", QByteArray("\0jorn@eisvogelwerk.example\0", 27), mail);
    row("point in the name", "jorn.lindmoor@eisvogelwerk.example", "user=jorn.lindmoor|domain=eisvogelwerk.example");
    row("one symbol", "j@eisvogelwerk.example", "user=j|domain=eisvogelwerk.example");
    row("letters of UTF-8", "j\xC3\xB6rn@eisvogelwerk.example", "user=j\xC3\xB6rn|domain=eisvogelwerk.example");
    row("letters of UTF-8 first and last", "\xC3\xA9\xC3\xA9@eisvogelwerk.example",
        "user=\xC3\xA9\xC3\xA9|domain=eisvogelwerk.example");
    row("two addresses", "jorn@eisvogelwerk.example;ada@enzian.example", mail + "|user=ada|domain=enzian.example");
    row("no user", "@eisvogelwerk.example", "");
    row("no user in a sentence", "by @eisvogelwerk.example", "");
    row("no domain", "jorn@", "");
    row("no domain in a sentence", "jorn@ home", "");
    row("only the sign", "@", "");
    row("only signs", "@@@", "");
    row("password", "ftp://jorn:geheim@enzian/", "user=jorn|host=enzian");
    row("password, in a sentence", "see ftp://jorn:geheim@enzian, too", "user=jorn|host=enzian");
    row("password, port", "ftp://jorn:geheim@enzian:21/a", "user=jorn|host=enzian");
    row("security identifier", "S-1-5-21-1004336348-1177238915-682003330-1001",
        "user=S-1-5-21-1004336348-1177238915-682003330-1001");
    row("security identifier in a sentence", "of S-1-5-21-1004336348-1177238915-682003330-1001.",
        "user=S-1-5-21-1004336348-1177238915-682003330-1001");
    row("security identifier in a path", "HKEY_USERS\\S-1-5-21-1004336348-1177238915-682003330-1001\\a",
        "user=S-1-5-21-1004336348-1177238915-682003330-1001");
    row("identifier of the system", "S-1-5-18", "");
    row("identifier of a group", "S-1-5-32-544", "");
    row("beginning of an identifier", "S-1-5-21-", "");
    row("short beginning of an identifier", "S-1-5-21", "");
}

void RedactionPathsTest::accounts()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    for (const bool isFree : {false, true}) {
        Findings findings;
        findAccountNames(viewOf(text), isFree, findings);
        QCOMPARE(described(text, findings), expected);
    }
}

/// Aliases say what they stand for, and secrets are not to be among them.
void RedactionPathsTest::passwordIsNoName()
{
    const QByteArray text = "see ftp://jorn:eisvogelx@enzian/ and eisvogelx again\n";
    const Redaction redaction = redact({read(text)});
    QVERIFY(!redaction.documents.front().bytes().contains("jorn"));
    for (const Alias &alias : redaction.aliases) {
        QVERIFY2(!alias.spellings.contains(QStringLiteral("eisvogelx")), qPrintable(alias.text));
    }
}

void RedactionPathsTest::pairs_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    const auto row = [](const char *name, const QByteArray &text, const QByteArray &expected) {
        QTest::newRow(name) << text << expected;
    };
    row("nothing", "", "");
    row("no backslash", "EISVOGEL/jorn", "");
    row("pair", "EISVOGEL\\jorn", "domain=EISVOGEL|user=jorn");
    row("in a sentence", "as EISVOGEL\\jorn, too", "domain=EISVOGEL|user=jorn");
    row("after an equal sign", "account=EISVOGEL\\jorn", "domain=EISVOGEL|user=jorn");
    row("in quotes", "\"EISVOGEL\\jorn\"", "domain=EISVOGEL|user=jorn");
    row("one symbol each", "E\\j", "domain=E|user=j");
    row("accent first and last", "\xC3\x89\\\xC3\xA9", "domain=\xC3\x89|user=\xC3\xA9");
    row("hyphen and point", "EISVOGEL-7\\jorn.lindmoor", "domain=EISVOGEL-7|user=jorn.lindmoor");
    row("no domain", "\\jorn", "");
    row("no user", "EISVOGEL\\", "");
    row("only the backslash", "\\", "");
    row("drive", "C:\\jorn", "");
    row("network", "\\\\enzian\\projekte", "");
    row("two pairs with a semicolon", "EISVOGEL\\jorn;ENZIAN\\ada", "domain=EISVOGEL|user=jorn|domain=ENZIAN|user=ada");
    row("between NUL", QByteArray("\0EISVOGEL\\jorn\0", 15), "domain=EISVOGEL|user=jorn");
    row("two pairs in a sentence", "EISVOGEL\\jorn and ENZIAN\\ada",
        "domain=EISVOGEL|user=jorn|domain=ENZIAN|user=ada");
    row("two pairs", "EISVOGEL\\jorn ENZIAN\\ada", "domain=EISVOGEL|user=jorn|domain=ENZIAN|user=ada");
}

void RedactionPathsTest::pairs()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    std::vector<AccountPair> pairsFound;
    findAccountPairs(viewOf(text), pairsFound);
    QByteArrayList list;
    for (const AccountPair &pair : pairsFound)
        list.append(described(text, {pair.domain}) + '|' + described(text, {pair.user}));
    QCOMPARE(list.join('|'), expected);
}

void RedactionPathsTest::mails_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    const auto row = [](const char *name, const QByteArray &text, const QByteArray &expected) {
        QTest::newRow(name) << text << expected;
    };
    const QByteArray user = "user=J\xC3\xB6rn Lindmoor";
    row("nothing", "", "");
    row("line end", "\n", "");
    row("received", "Received: from enzian7 (192.0.2.7)\n", "host=enzian7");
    row("received in the second line", "\nReceived: from enzian7 (192.0.2.7)\n", "host=enzian7");
    row("received at the end", "Received: from enzian7", "host=enzian7");
    row("received from nobody", "Received: from ", "");
    row("received in a sentence", "I received from enzian7 a", "");
    row("from", "From: J\xC3\xB6rn Lindmoor <a@b.example>\n", user);
    row("from, in quotes", "From: \"J\xC3\xB6rn Lindmoor\" <a@b.example>\n", user);
    row("from, in the second line", "\nFrom: J\xC3\xB6rn Lindmoor <a@b.example>", user);
    row("from, one word", "From: Enziano <a@b.example>\n", "user=Enziano");
    row("from nobody", "From: <a@b.example>\n", "");
    row("from, nothing else", "From:", "");
    row("below regards", "Kind regards,\nJ\xC3\xB6rn\n", "user=J\xC3\xB6rn");
    row("below regards, end of the text", "Kind regards,\nJ\xC3\xB6rn", "user=J\xC3\xB6rn");
    row("below regards, with carriage returns", "Kind regards,\r\nJ\xC3\xB6rn Lindmoor\r\n", user);
    row("line of two words with a carriage return", "of it\r\nJ\xC3\xB6rn Lindmoor\r\nof it\r\n", user);
    row("below regards and an empty line", "Kind regards,\n\nJ\xC3\xB6rn Lindmoor\n", user);
    row("regards at the end", "Kind regards,", "");
    row("line of two words", "J\xC3\xB6rn Lindmoor\n", user);
    row("line of two words in the middle", "of it\nJ\xC3\xB6rn Lindmoor\nof it\n", user);
    row("line of two words at the end", "of it\nJ\xC3\xB6rn Lindmoor", user);
    row("line of three words", "J\xC3\xB6rn Ada Lindmoor\n", "user=J\xC3\xB6rn Ada Lindmoor");
    row("line of four words", "J\xC3\xB6rn Ada Eva Lindmoor\n", "");
    row("line of one word", "Lindmoor\n", "");
    row("line of small letters", "j\xC3\xB6rn lindmoor\n", "");
    row("one small letter", "J\xC3\xB6rn lindmoor\n", "");
    row("sentence", "It crashes again.\n", "");
    row("accented capitals", "\xC3\x89va \xC3\x96mero\n", "user=\xC3\x89va \xC3\x96mero");
}

void RedactionPathsTest::mails()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    Findings findings;
    findMailNames(viewOf(text), findings);
    QCOMPARE(described(text, findings), expected);
}

void RedactionPathsTest::serialNumbers_data()
{
    QTest::addColumn<bool>("isDevice");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    const auto row = [](const char *name, bool isDevice, const QByteArray &text, const QByteArray &expected) {
        QTest::newRow(name) << isDevice << text << expected;
    };
    const QByteArray serial = "serial=PF4KX81Q22";
    row("nothing", false, "", "");
    row("nothing, device", true, "", "");
    row("S/N", false, "S/N PF4KX81Q22", serial);
    row("S/N with a colon", false, "S/N: PF4KX81Q22", serial);
    row("S/N in small letters", false, "s/n PF4KX81Q22", serial);
    row("SN", false, "SN: PF4KX81Q22", serial);
    row("SN without a blank", false, "SN:PF4KX81Q22", serial);
    row("serial", false, "Serial PF4KX81Q22", serial);
    row("serial number", false, "Serial number: PF4KX81Q22", serial);
    row("serial number in capitals", false, "SERIAL NUMBER: PF4KX81Q22", serial);
    row("service tag", false, "Service tag: PF4KX81Q22", serial);
    row("equal sign", false, "Serial=PF4KX81Q22", serial);
    row("in a sentence", false, "with S/N PF4KX81Q22, too", serial);
    row("end of a sentence", false, "with S/N PF4KX81Q22.", serial);
    row("in parentheses", false, "Disk (S/N PF4KX81Q22)", serial);
    row("digits only", false, "S/N 4829153377", "serial=4829153377");
    row("NUL behind it", false, QByteArray("S/N PF4KX81Q22\0", 15), serial);
    row("label at the end", false, "S/N", "");
    row("label and colon at the end", false, "Serial number:", "");
    row("label and blank at the end", false, "S/N ", "");
    row("inside a word", false, "xS/N PF4KX81Q22", "");
    row("serial port", false, "Serial port", "");
    row("beginning of a word", false, "Serialised by the program", "");
    row("no device", false, "Velkor Disk PF4KX81Q22ZD", "");
    row("device", true, "Velkor Disk PF4KX81Q22ZD", "serial=PF4KX81Q22ZD");
    row("device, first", true, "PF4KX81Q22ZD Velkor Disk", "serial=PF4KX81Q22ZD");
    row("device, the whole text", true, "PF4KX81Q22ZD", "serial=PF4KX81Q22ZD");
    row("device with a label", true, "Velkor Disk S/N PF4KX81Q22", serial);
    row("device without a serial number", true, "Velkor Disk Device", "");
    row("device with a size", true, "Velkor Disk 500GB", "");
    row("device with a short model", true, "Velkor VD500", "");
    row("device of one symbol", true, "V", "");
    row("device with a bus", true, "Velkor Disk USB 3.0 Device", "");
}

void RedactionPathsTest::serialNumbers()
{
    QFETCH(bool, isDevice);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    Findings findings;
    findSerialNumbers(viewOf(text), isDevice, findings);
    QCOMPARE(described(text, findings), expected);
}

/// What was found before stays.
void RedactionPathsTest::appended()
{
    Findings findings(1);
    std::unordered_set<std::u16string> names = {u"x"};
    findPathNames("C:\\Users\\jorn", PathContext::Whole, findings, names);
    QCOMPARE(findings.size(), std::size_t(2));
    QCOMPARE(names.count(u"x"), std::size_t(1));
    findAccountNames("jorn@eisvogelwerk.example", false, findings);
    QCOMPARE(findings.size(), std::size_t(4));
    findMailNames("Received: from enzian7\n", findings);
    QCOMPARE(findings.size(), std::size_t(5));
    findSerialNumbers("S/N PF4KX81Q22", false, findings);
    QCOMPARE(findings.size(), std::size_t(6));
    QCOMPARE(int(findings.front().end), 0);
    QVERIFY(findings[1].reason == Reason::Folder);
    for (std::size_t i = 2; i < findings.size(); ++i)
        QVERIFY(findings[i].reason == Reason::Form);
}

void RedactionPathsTest::everyPrefix_data()
{
    QTest::addColumn<QByteArray>("text");
    const auto row = [](const char *name, const QByteArray &text) { QTest::newRow(name) << text; };
    row("path", "\"C:\\Users\\J%C3%B6rn\\Eisvogel\\a.exe\" /home/j/x;C:\\Program Files\\a");
    row("network", "\\\\?\\UNC\\enzian\\C$\\a \\\\enzian\\projekte\\Eisvogel");
    row("accounts", "ftp://j:p@enzian/ jorn@eisvogelwerk.example S-1-5-21-1-2-3-1001 EISVOGEL\\jorn");
    row("mail", "Received: from enzian7\nFrom: J\xC3\xB6rn Lindmoor <a@b.example>\nKind regards,\nJ\xC3\xB6rn\n");
    row("serial numbers", "Disk S/N PF4KX81Q22, Serial number: 77, Service tag: A1");
    row("damaged",
        QByteArray("\303C:\\Users\\\xFF\0\\\xE5\xB1@\xF0\x9F.\\%C3\\%\\\\",
                   27));
}

/// Of each part of a text, and of each with a NUL or a damaged byte in it, all findings lie in the text.
void RedactionPathsTest::everyPrefix()
{
    QFETCH(QByteArray, text);
    QByteArrayList parts;
    for (int i = 0; i <= text.size(); ++i) {
        parts += QByteArrayList {text.left(i), text.mid(i)};
        for (const char byte : {'\0', '\xC3', '\\', '@', '\n'})
            parts += QByteArray(text).insert(i, QByteArray(1, byte));
    }
    for (const QByteArray &part : qAsConst(parts)) {
        Findings findings;
        std::unordered_set<std::u16string> names;
        for (const PathContext context :
             {PathContext::Whole, PathContext::Personal, PathContext::Command, PathContext::Free})
            findPathNames(viewOf(part), context, findings, names);
        findAccountNames(viewOf(part), false, findings);
        findAccountNames(viewOf(part), true, findings);
        findMailNames(viewOf(part), findings);
        findSerialNumbers(viewOf(part), false, findings);
        findSerialNumbers(viewOf(part), true, findings);
        std::vector<AccountPair> accountPairs;
        findAccountPairs(viewOf(part), accountPairs);
        for (const AccountPair &pair : accountPairs) {
            QVERIFY(pair.domain.end <= pair.user.begin);
            findings.push_back(pair.domain);
            findings.push_back(pair.user);
        }
        for (const Finding &finding : findings) {
            QVERIFY(finding.begin >= 0);
            QVERIFY(finding.begin < finding.end);
            QVERIFY(finding.end <= part.size());
        }
    }
}

TEST_WITHOUT_APPLICATION(RedactionPathsTest);
#include "tst_redaction_paths.moc"
