// SPDX-License-Identifier: MIT
#include "help/helphost.h"
#include "help/htmltextbrowser_p.h"
#include "help/testcertificates.h"
#include "help/testserver.h"
#include "support/vemotest.h"

#include <vemo/HelpContext>
#include <vemo/HelpWindow>

#include <QUrlQuery>

#include <type_traits>

#include <sys/stat.h>

class HelpWindowTest : public VemoTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void theKnowledgeBaseIsTheBuildsUntilSet();
    void onlySecureAddressesBecomeTheKnowledgeBase_data();
    void onlySecureAddressesBecomeTheKnowledgeBase();
    void theKnowledgeBaseIsSchemeHostAndPort();
    void aContextIsARecordOfFiveTexts();
    void theContextBecomesTheQuery_data();
    void theContextBecomesTheQuery();
    void theLanguageIsTheHelps_data();
    void theLanguageIsTheHelps();
    void theAnswerIsThePage();
    void withoutTheKnowledgeBaseTheLocalPageIsShown_data();
    void withoutTheKnowledgeBaseTheLocalPageIsShown();
    void theLocalPageIsReadAsUtf8_data();
    void theLocalPageIsReadAsUtf8();
    void aMissingLocalPageLeavesTheWindowEmpty();
    void aLocalPageThatIsNoOrdinaryFileCountsAsMissing_data();
    void aLocalPageThatIsNoOrdinaryFileCountsAsMissing();
    void aLocalPageThatTakesTooLongLeavesTheWindowEmpty_data();
    void aLocalPageThatTakesTooLongLeavesTheWindowEmpty();
    void aRefusedLocalPageGivesNoRightsToTheOneShown();
    void fetchingStartsWithoutTheWindowBeingShown();
    void theHostsContextStaysAsItWas();

private:
    QString requestTarget() const
    {
        return QString::fromLatin1(m_server->requests().value(0).split(' ').value(1));
    }

    HelpHost m_host;
    TestCertificates m_certificates;
    QScopedPointer<TestServer> m_server;
};

static QTextBrowser *view(const HelpWindow &window)
{
    return window.findChild<QTextBrowser *>();
}

void HelpWindowTest::initTestCase()
{
    if (!m_certificates.isValid())
        QSKIP("There is no openssl command to make certificates with");
    m_certificates.trust();
}

void HelpWindowTest::init()
{
    VemoTest::init();
    m_server.reset(new TestServer(m_certificates.server(TestCertificates::GOOD)));
    const QByteArray test = QTest::currentTestFunction();
    if (test != "theKnowledgeBaseIsTheBuildsUntilSet")
        HelpWindow::setKnowledgeBaseUrl(m_server->url());
}

void HelpWindowTest::cleanup()
{
    m_server.reset();
    VemoTest::cleanup();
}

void HelpWindowTest::theKnowledgeBaseIsTheBuildsUntilSet()
{
    QCOMPARE(HelpWindow::knowledgeBaseUrl().scheme(), QStringLiteral("https"));
    QVERIFY(HelpWindow::knowledgeBaseUrl().host().endsWith(QLatin1String(".invalid")));
}

void HelpWindowTest::onlySecureAddressesBecomeTheKnowledgeBase_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("isTaken");
    QTest::newRow("https") << "https://help.vemo.invalid" << true;
    QTest::newRow("https with a port") << "https://help.vemo.invalid:8443" << true;
    QTest::newRow("https with an IPv6 address") << "https://[::1]:8443" << true;
    QTest::newRow("http") << "http://help.vemo.invalid" << false;
    QTest::newRow("a file") << "file:///help" << false;
    addRow("no scheme", "help.vemo.invalid", false);
    QTest::newRow("no host") << "https:///cgi" << false;
    QTest::newRow("invalid") << "https://a:b:c" << false;
    addRow("empty", "", false);
}

void HelpWindowTest::onlySecureAddressesBecomeTheKnowledgeBase()
{
    QFETCH(const QString, address);
    QFETCH(const bool, isTaken);
    const QUrl before = HelpWindow::knowledgeBaseUrl();
    const QUrl url(address);
    HelpWindow::setKnowledgeBaseUrl(url);
    QCOMPARE(HelpWindow::knowledgeBaseUrl(), isTaken ? url : before);
    const QString warning =
        QStringLiteral("Knowledge base is not an https address \"%1\"").arg(url.toString());
    QCOMPARE(messages.take(), isTaken ? QStringList() : QStringList(warning));
}

void HelpWindowTest::theKnowledgeBaseIsSchemeHostAndPort()
{
    HelpWindow::setKnowledgeBaseUrl(
        QUrl(QStringLiteral("https://user:word@help.vemo.invalid:444/own/path?query#fragment")));
    QCOMPARE(HelpWindow::knowledgeBaseUrl(), QUrl(QStringLiteral("https://help.vemo.invalid:444")));
}

void HelpWindowTest::aContextIsARecordOfFiveTexts()
{
    const HelpContext context;
    QCOMPARE(context.lang, QString());
    QCOMPARE(context.helpPath, QString());
    QCOMPARE(context.link, QString());
    QCOMPARE(context.section, QString());
    QCOMPARE(context.version, QStringLiteral("1.0"));
    QVERIFY(
        std::is_copy_assignable_v<HelpContext> && std::is_nothrow_move_assignable_v<HelpContext>);
    // The order of the fields.
    QVERIFY(&context.lang < &context.helpPath && &context.helpPath < &context.link);
    QVERIFY(&context.link < &context.section && &context.section < &context.version);
}

void HelpWindowTest::theContextBecomesTheQuery_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("target");
    const QString target =
        QStringLiteral("/cgi/knowledgebase/?action=findHelpFile&section=%1&lang=enu"
                       "&link=%2&unique=kestrava_utility_help&version=%3");
    const auto row = [&target](const char *name, const QString &section, const QString &link,
                         const QString &version, const QString &sent) {
        addRow(name, section, link, version, target.arg(section, sent, version));
    };
    row("plain", "backup", "start.html", "2.1", "start.html");
    row("empty", "", "", "", "");
    row("an ampersand", "s", "a%26b.html", "1", "a%26b.html");
    row("an equals sign", "s", "a%3Db", "1", "a%3Db");
    row("a plus", "s", "a+b", "1", "a+b");
    row("a blank", "s", "a b.html", "1", "a%20b.html");
    row("a percent-encoded blank", "s", "a%20b.html", "1", "a%20b.html");
    row("a letter beyond Latin", "s", QString::fromUtf8("\u5E2E.html"), "1", "%E5%B8%AE.html");
    row("a folder", "s", "topics/a.html", "1", "topics/a.html");
    row("a hash sign", "s", "a#b", "1", "a%23b");
}

void HelpWindowTest::theContextBecomesTheQuery()
{
    QFETCH(const QString, section);
    QFETCH(const QString, link);
    QFETCH(const QString, version);
    HelpContext context;
    context.lang = QStringLiteral("enu");
    context.section = section;
    context.link = link;
    context.version = version;
    const HelpWindow window(context, nullptr);
    QTRY_COMPARE(m_server->requests().size(), 1);
    QTEST(requestTarget(), "target");
    QVERIFY(m_server->requests().first().startsWith("GET "));
}

void HelpWindowTest::theLanguageIsTheHelps_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("sent");
    addRow("deu", "deu", "ger");
    addRow("esn", "esn", "spn");
    addRow("fra", "fra", "fre");
    for (const char *lang : {"dan", "sve", "hun", "trk", "nor", "ptg", "ptb", "tha"})
        addRow(lang, lang, "enu");
    for (const char *lang : {"enu", "jpn", "krn", "ita", "rus", "nld", "plk", "csy", "cht", "chs",
             "ger", "spn", "fre", "Deu", "FRA", "xyz", "de"})
        addRow(lang, lang, lang);
    addRow("empty", "", "");
}

void HelpWindowTest::theLanguageIsTheHelps()
{
    QFETCH(const QString, lang);
    QFETCH(const QString, sent);
    HelpContext context;
    context.lang = lang;
    context.helpPath = m_host.helpPath();
    context.link = QStringLiteral("page.html");
    m_host.addHelpFile(
        sent + QLatin1String("/page.html"), "<html>page in " + sent.toUtf8() + ".</html>");
    const HelpWindow window(context, nullptr);
    QTRY_COMPARE(m_server->requests().size(), 1);
    QCOMPARE(QUrlQuery(QUrl(requestTarget())).queryItemValue(QStringLiteral("lang")), sent);
    // There is no such page on the server: the local one, in the same language.
    QTRY_COMPARE(view(window)->toPlainText(), QStringLiteral("page in %1.").arg(sent));
}

void HelpWindowTest::theAnswerIsThePage()
{
    m_server->setAnswer(
        "/cgi/knowledgebase/", page("<html><title>A page</title>from the server</html>"));
    HelpContext context;
    context.helpPath = m_host.helpPath();
    context.link = QStringLiteral("page.html");
    m_host.addHelpFile(QStringLiteral("page.html"), "the local page");
    const HelpWindow window(context, nullptr);
    QTRY_COMPARE(view(window)->toPlainText(), QStringLiteral("from the server"));
    QCOMPARE(window.windowTitle(), QStringLiteral("A page"));
    QCOMPARE(view(window)->searchPaths(), QStringList());
    QVERIFY(m_server->requests().first().contains("&version=1.0 HTTP/1.1\r\n"));
}

void HelpWindowTest::withoutTheKnowledgeBaseTheLocalPageIsShown_data()
{
    QTest::addColumn<QString>("source");
    addRow("a picture beside it", "a.png");
    addRow("a picture below it", "pictures/a.png");
    addRow("a picture beside its folder", "../shared/a.png");
}

void HelpWindowTest::withoutTheKnowledgeBaseTheLocalPageIsShown()
{
    QFETCH(const QString, source);
    m_server.reset();
    m_host.addHelpFile(QStringLiteral("ger/page.html"),
        "<html><title>Hilfe</title>Hilfe<br><img src=\"" + source.toUtf8() + "\"></html>");
    m_host.addHelpFile(QStringLiteral("ger/") + source, pictureBytes({40, 40}, Qt::red));
    HelpContext context;
    context.lang = QStringLiteral("deu");
    context.helpPath = m_host.helpPath();
    context.link = QStringLiteral("page.html");
    HelpWindow window(context, nullptr);
    window.show();
    QTRY_VERIFY(view(window)->toPlainText().startsWith(QLatin1String("Hilfe")));
    QCOMPARE(view(window)->searchPaths(), QStringList(m_host.helpPath() + QLatin1String("/ger")));
    QCOMPARE(countPixels(&window, Qt::red), 1600);
    QCOMPARE(window.windowTitle(), QStringLiteral("Hilfe"));
}

void HelpWindowTest::theLocalPageIsReadAsUtf8_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    addRow("letters",
        QByteArray("<html>Gr\xC3\xB6\xC3\x9F"
                   "e \xE5\xB8\xAE</html>"),
        QString::fromUtf8("Gr\u00F6\u00DFe \u5E2E"));
    addRow("a byte order mark", QByteArray("\xEF\xBB\xBF<html>text</html>"), "text");
    addRow(
        "two bytes a letter, by their mark", QByteArray("\xFF\xFE<\0h\0t\0m\0l\0>\0x\0", 16), "x");
    addRow("plain text", QByteArray("a < b"), "a < b");
    addRow("empty", QByteArray(), "");
}

void HelpWindowTest::theLocalPageIsReadAsUtf8()
{
    QFETCH(const QByteArray, bytes);
    m_host.addHelpFile(QStringLiteral("enu/utf8.html"), bytes);
    HelpContext context;
    context.lang = QStringLiteral("enu");
    context.helpPath = m_host.helpPath();
    context.link = QStringLiteral("utf8.html");
    const HelpWindow window(context, nullptr);
    QTRY_VERIFY(!view(window)->searchPaths().isEmpty());
    QTEST(view(window)->toPlainText(), "text");
}

void HelpWindowTest::aMissingLocalPageLeavesTheWindowEmpty()
{
    HelpContext context;
    context.helpPath = QStringLiteral("/no/such/folder");
    context.lang = QStringLiteral("cht");
    const HelpWindow window(context, nullptr);
    QTRY_COMPARE(view(window)->searchPaths(), QStringList("/no/such/folder/cht"));
    QCOMPARE(view(window)->toPlainText(), QString());
}

void HelpWindowTest::aLocalPageThatIsNoOrdinaryFileCountsAsMissing_data()
{
    QTest::addColumn<QString>("name");
    addRow("a pipe that nobody writes into", "pipe.html");
    addRow("a link to a device without end", "device.html");
    addRow("a file of 3 GB", "large.html");
    addRow("a folder", "folder.html");
}

void HelpWindowTest::aLocalPageThatIsNoOrdinaryFileCountsAsMissing()
{
    QFETCH(const QString, name);
    const QString folder = m_host.helpPath() + QLatin1String("/odd/");
    QVERIFY(QDir().mkpath(folder + QLatin1String("folder.html")));
    mkfifo(QFile::encodeName(folder + QLatin1String("pipe.html")), S_IRWXU);
    QFile::link(QStringLiteral("/dev/zero"), folder + QLatin1String("device.html"));
    QFile large(folder + QLatin1String("large.html"));
    QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(qint64(3) << 30));
    HelpContext context;
    context.lang = QStringLiteral("odd");
    context.helpPath = m_host.helpPath();
    context.link = name;
    const HelpWindow window(context, nullptr);
    QTRY_VERIFY(!view(window)->searchPaths().isEmpty());
    QCOMPARE(view(window)->toPlainText(), QString());
}

void HelpWindowTest::aLocalPageThatTakesTooLongLeavesTheWindowEmpty_data()
{
    QTest::addColumn<QByteArray>("bytes");
    addRow("a megabyte of zeros", QByteArray(1024 * 1024, '\0'));
    addRow("a line of 30 megabytes", QByteArray(30 * 1024 * 1024, 'w'));
    addRow("a line of 30 megabytes in a page", "<html>" + QByteArray(30 * 1024 * 1024, 'w'));
}

void HelpWindowTest::aLocalPageThatTakesTooLongLeavesTheWindowEmpty()
{
    QFETCH(const QByteArray, bytes);
    m_host.addHelpFile(QStringLiteral("enu/long.html"), bytes);
    HelpContext context;
    context.lang = QStringLiteral("enu");
    context.helpPath = m_host.helpPath();
    context.link = QStringLiteral("long.html");
    const HelpWindow window(context, nullptr);
    QTRY_VERIFY(!view(window)->searchPaths().isEmpty());
    QCOMPARE(view(window)->toPlainText(), QString());
    QCOMPARE(messages.take(),
        QStringList(QStringLiteral("Page takes too long to show \"file://%1/enu/long.html\"")
                        .arg(m_host.helpPath())));
}

void HelpWindowTest::aRefusedLocalPageGivesNoRightsToTheOneShown()
{
    m_server->setAnswer("/cgi/knowledgebase/", page("<html>from the server</html>"));
    m_host.addHelpFile(QStringLiteral("enu/deep.html"), QByteArray("<b>").repeated(2000));
    HelpContext context;
    context.lang = QStringLiteral("enu");
    context.helpPath = m_host.helpPath();
    context.link = QStringLiteral("deep.html");
    HelpWindow window(context, nullptr);
    QTRY_COMPARE(view(window)->toPlainText(), QStringLiteral("from the server"));
    m_server->setAnswer("/cgi/knowledgebase/", status("404 Not Found"));
    window.reload();
    QTRY_VERIFY(!view(window)->searchPaths().isEmpty());
    QCOMPARE(messages.take(),
        QStringList(QStringLiteral("Page is nested too deeply \"file://%1/enu/deep.html\"")
                        .arg(m_host.helpPath())));
    QCOMPARE(view(window)->toPlainText(), QStringLiteral("from the server"));
    const auto *browser = static_cast<HtmlTextBrowser *>(view(window));
    QCOMPARE(browser->pageUrl().host(), m_server->url().host());
    Q_EMIT view(window)->anchorClicked(QUrl(QStringLiteral("file:///etc/hostname")));
    QCOMPARE(messages.take(), QStringList("Link is not opened \"file:///etc/hostname\""));
    QCOMPARE(view(window)->toPlainText(), QStringLiteral("from the server"));
}

void HelpWindowTest::fetchingStartsWithoutTheWindowBeingShown()
{
    const HelpWindow window(HelpContext(), nullptr);
    QVERIFY(!window.isVisible());
    QTRY_COMPARE(m_server->requests().size(), 1);
    QVERIFY(!window.isVisible());
}

void HelpWindowTest::theHostsContextStaysAsItWas()
{
    HelpContext context;
    context.lang = QStringLiteral("deu");
    const HelpWindow window(context, nullptr);
    QCOMPARE(context.lang, QStringLiteral("deu"));
}

VEMO_TEST_MAIN(HelpWindowTest)
#include "tst_helpwindow.moc"
