#include "publisher/stand_in.h"
#include "support/bare_platform.h"

#include <QDirIterator>
#include <QProcess>
#include <QScopeGuard>
#include <QSslKey>
#include <QSslServer>
#include <QTest>
#include <QUrl>

namespace corvena {
namespace {

class Network : public BarePlatform {
protected:
    Network() {
        pilot.ignoreHeldRequests([this] { return server.held(); });
    }

    Answer get(const QString& address) {
        std::optional<Answer> answer;
        platform.http.get(address, [&](const Answer& given) { answer = given; });
        EXPECT_FALSE(answer) << "It was answered from within the call.";
        pilot.settle();
        return answer.value();
    }
    std::optional<Download> download(const QString& address, const File& file) {
        std::optional<Download> outcome;
        platform.http.download(address, file, [&](Download given) { outcome = given; });
        pilot.settle();
        return outcome;
    }
    [[nodiscard]] QStringList storedFiles() const {
        QStringList names;
        for (QDirIterator each(dataDir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             each.hasNext();)
            names.append(each.nextFileInfo().fileName());
        return names;
    }

    publisher::StandIn server;
    const QString root = server.root();
};

TEST_F(Network, DownloadReplacesItsFileOnlyWithACompleteSuccess) {
    server.answer("fine", "new");
    server.redirect("moved", root + "fine");
    server.redirect("circle", root + "circle");
    server.redirect("local", "file:///etc/passwd");
    server.cut("checkDBversion");
    std::vector<std::pair<QString, Download>> cases{
        {root + "fine", Download::Stored},
        {root + "moved", Download::Stored},
        {root + "circle", Download::Failed},
        {root + "local", Download::Failed},
        {root + "apps/v40/php/checkDBversion.php", Download::Failed},
        {"http://127.0.0.1:1/", Download::Failed},
        {"file:///etc/passwd", Download::Failed},
        {"data:,new", Download::Failed},
        {"", Download::Failed}};
    for (const int status : {304, 400, 401, 403, 404, 407, 429, 500, 503}) {
        const QString path = "status" + QString::number(status);
        server.answer(path, status == 304 ? "" : "an error page", status);
        cases.emplace_back(root + path, Download::Refused);
    }

    const File file = File::document("photo.jpg");
    for (const auto& [address, outcome] : cases) {
        SCOPED_TRACE(address.toStdString());
        platform.files.write(file, "old");
        EXPECT_EQ(download(address, file), outcome);
        EXPECT_EQ(platform.files.read(file), outcome == Download::Stored ? "new" : "old");
        EXPECT_THAT(storedFiles(), ElementsAre("photo.jpg"));
    }
}

TEST_F(Network, ReaderOfTheOldFileNeverSeesAMixture) {
    const File file = File::temporary("photo.jpg");
    platform.files.write(file, "the old picture");
    QFile reader(platform.files.path(file));
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
    server.answer("fine", "new");
    EXPECT_EQ(download(root + "fine", file), Download::Stored);
    EXPECT_EQ(reader.readAll(), "the old picture");
}

TEST_F(Network, NameThatIsNotPlainIsNeverReadOrWritten) {
    server.answer("fine", "new");
    platform.files.write(File::temporary("secret"), "old");
    for (const char* name : {"", ".", "..", "../tmp/secret", "a/b", "/etc/passwd", "a\\b", "a\nb"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(download(root + "fine", File::document(name)), Download::Refused);
        EXPECT_FALSE(platform.files.write(File::document(name), "new"));
        EXPECT_FALSE(platform.files.exists(File::document(name)));
        EXPECT_FALSE(platform.files.read(File::document(name)));
    }
    EXPECT_THAT(storedFiles(), ElementsAre("secret"));
    EXPECT_EQ(platform.files.read(File::temporary("secret")), "old");
}

TEST_F(Network, AddressGoesOutByteForByteAndAnyStatusIsAnAnswer) {
    const QString target = "/search.php?s=JW+/fiU=&p=Mw==";
    server.answer("search", "gone", 404);
    const Answer answer = get(root + target.mid(1));
    EXPECT_EQ(server.requests().value(0).target, target);
    EXPECT_FALSE(answer.isError || answer.isSuccess());
    EXPECT_EQ(answer.body, "gone");
}

TEST_F(Network, ThirtySecondsOfSilenceGiveTheErrorFlagOnce) {
    server.hold("silent");
    platform.http.get(root + "silent",
                      [this](const Answer& answer) { log.append(answer.isError ? "error" : "answer"); });
    pilot.wait(29'999ms);
    EXPECT_THAT(log, IsEmpty());
    pilot.wait(1ms);
    EXPECT_THAT(log, ElementsAre("error"));
    server.release();
    pilot.wait(60s);
    EXPECT_THAT(log, ElementsAre("error"));
}

TEST_F(Network, CertificateIsRefusedUntilItIsTrusted) {
    QProcess openssl;
    openssl.start("openssl", QProcess::splitCommand(
                                 u"req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 1"
                                 " -subj /CN=test -addext subjectAltName=IP:127.0.0.1 -keyout -"));
    ASSERT_TRUE(openssl.waitForFinished() && openssl.exitCode() == 0);
    const QByteArray keyAndCertificate = openssl.readAllStandardOutput();

    const QSslConfiguration usual = QSslConfiguration::defaultConfiguration();
    QSslConfiguration serving = usual;
    serving.setLocalCertificate(QSslCertificate(keyAndCertificate));
    serving.setPrivateKey(QSslKey(keyAndCertificate, QSsl::Ec));
    serving.setPeerVerifyMode(QSslSocket::VerifyNone);
    QSslServer secure;
    secure.setSslConfiguration(serving);
    QObject::connect(&secure, &QTcpServer::pendingConnectionAvailable, [&secure] {
        QTcpSocket* client = secure.nextPendingConnection();
        QObject::connect(client, &QIODevice::readyRead,
                         [client] { client->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi"); });
    });
    ASSERT_TRUE(secure.listen(QHostAddress::LocalHost));
    const QString address = QString("https://127.0.0.1:%1/").arg(secure.serverPort());
    EXPECT_TRUE(get(address).isError);

    QSslConfiguration trusting = usual;
    trusting.addCaCertificate(serving.localCertificate());
    QSslConfiguration::setDefaultConfiguration(trusting);
    const auto restore = qScopeGuard([&] { QSslConfiguration::setDefaultConfiguration(usual); });
    Http fresh(platform.clock, platform.files);
    fresh.get(address, [this](const Answer& answer) { log.append(answer.body); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return fresh.inFlight() == 0; }, 20'000)) << "No answer came.";
    EXPECT_THAT(log, ElementsAre("hi"));
}

TEST_F(Network, BlockingCallsTellAnOpenPortFromAClosedOne) {
    server.answer("home", "welcome");
    EXPECT_TRUE(probeHost(QUrl(root).authority()));
    EXPECT_EQ(blockingGet(root + "home"), "welcome");
    for (const QString host : {"127.0.0.1:1", "", "127.0.0.1:99999"}) {
        EXPECT_FALSE(probeHost(host)) << host.toStdString();
        EXPECT_FALSE(blockingGet("http://" + host)) << host.toStdString();
    }
    EXPECT_FALSE(blockingGet("file:///etc/passwd"));
}

} // namespace
} // namespace corvena
