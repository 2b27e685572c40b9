/*
 * Runs the service behind a real HTTP server and checks what only shows over the wire: password
 * mails and their links, refused bodies, port conflicts and certificates. The mail tests point the
 * service's mailer at a loopback socket, on which a small scripted SMTP server can answer. The
 * others talk to the server through the game's transport or a plain HTTP client. Settings have to
 * be complete before the service is built from them.
 */
#include <httplib.h>

#include <future>

#include "Listener.h"
#include "ServiceFixture.h"

namespace driftline::backend {
namespace {

using HttpServerTest = BackendTest;

/// Plays a mail server for one mail, and returns all that it was told.
std::string ReceiveMail(Listener& smtp) {
    std::string heard;
    smtp.Accept();
    smtp.Say("220 ready\r\n");
    // An empty line means that the peer hung up or went quiet, and ends the loop just as QUIT
    // does.
    for (std::string line; line = smtp.ReadUntil("\r\n"), !line.empty() && line != "QUIT\r\n";) {
        heard += line;
        // The text of a mail ends with a dot alone on its line. It is read here in one go, so its
        // lines aren't answered as commands, and the 250 below then accepts the whole mail.
        if (line == "DATA\r\n") {
            smtp.Say("354 go on\r\n");
            heard += smtp.ReadUntil("\r\n.\r\n");
        }
        smtp.Say("250 ok\r\n");
    }
    smtp.HangUp();
    return heard;
}

// Returns only the path and query, up to the carriage return. The public address in the mail
// doesn't exist here, so the browser has to send the link to the test server instead.
std::string LinkIn(const std::string& mail) {
    const std::size_t start = mail.find("/reset?token=");
    return mail.substr(start, mail.find('\r', start) - start);
}

TEST_F(HttpServerTest, AResetMailArrivesAndItsLinkWorksOnceWithinTheHour) {
    Listener smtp;
    settings.mailer = MakeSmtpMailer("smtp://" + smtp.host, "no-reply@surf.example");
    settings.publicUrl = "https://surf.example";
    OnlineService service(settings);
    HttpServer server(service, {});
    Caller kai{MakeHttpTransport(server.Url())};
    kai.Join(kKai);
    httplib::Client browser(server.Url());
    const auto submit = [&](const std::string& link, const std::string& password) {
        return browser.Post(link, httplib::Params{{"password", password}})->status;
    };
    // The mail server runs on a thread of its own because it must answer while the request is
    // being handled. Waiting for its result also makes sure that the mail is complete.
    const auto askForMail = [&] {
        std::future<std::string> mail = std::async(std::launch::async, ReceiveMail, std::ref(smtp));
        kai.Ask(RequestPasswordReset{"kai@example.com"});
        return mail.get();
    };

    const std::string stale = LinkIn(askForMail());
    // One second past the hour for which a link is valid.
    now += 3601;
    EXPECT_EQ(submit(stale, "too-late"), 401);

    const std::string mail = askForMail();
    EXPECT_NE(mail.find("RCPT TO:<kai@example.com>"), std::string::npos);
    EXPECT_NE(mail.find("https://surf.example/reset?token="), std::string::npos);
    const std::string link = LinkIn(mail);
    EXPECT_NE(browser.Get(link)->body.find("<form"), std::string::npos);
    // A password that is refused must not use up the link, which still works on the next line.
    EXPECT_EQ(submit(link, "tiny"), 400);
    // The space and the ampersand would come out wrong if the form weren't decoded properly, and
    // the login at the end would fail.
    EXPECT_EQ(submit(link, "new pass&word"), 200);
    EXPECT_EQ(submit(link, "second-try"), 401);

    // The reset ends the open session and replaces the account's secret as well as the password,
    // so each of the old ways in fails with its own code.
    EXPECT_EQ(kai.Code(GetInventory{}), 1004);
    EXPECT_EQ(kai.Code(LogInWithId{kai.account.chilliConnectId, kai.account.chilliConnectSecret}), 1007);
    EXPECT_EQ(kai.Code(LogInWithEmail{"kai@example.com", "barrel-9"}), 1005);
    EXPECT_EQ(kai.Code(LogInWithEmail{"kai@example.com", "new pass&word"}), 0);
}

TEST_F(HttpServerTest, AMailThatCannotBeSentIsAnError) {
    // The temporary listener is gone by the end of this statement, which leaves an address where
    // nobody answers.
    settings.mailer = MakeSmtpMailer("smtp://" + Listener().host, "no-reply@surf.example");
    settings.logError = [](const std::string&) {};
    Caller kai{MakeEmbeddedTransport(settings)};
    kai.Join(kKai);
    EXPECT_EQ(kai.Code(RequestPasswordReset{"kai@example.com"}), 1008);
}

TEST_F(HttpServerTest, BodiesOfUnboundedSizeAreRefusedUnread) {
    OnlineService service(settings);
    HttpServer server(service, {});
    const std::pair<std::string, std::string> headers[] = {
        {"Content-Length", "99999999999"}, {"Transfer-Encoding", "chunked"}, {"Content-Encoding", "gzip"}};
    // Each request has one of these headers and no body, so the refusal has to come from the
    // headers alone.
    for (const auto& header : headers) {
        httplib::Request request;
        request.method = "POST";
        request.path = "/v1/CreatePlayer";
        request.headers = {header};
        const httplib::Result result = httplib::Client(server.Url()).send(request);
        ASSERT_TRUE(result) << header.first;
        EXPECT_NE(result->body.find("The body must be plain"), std::string::npos) << header.first;
    }
}

TEST_F(HttpServerTest, ASecondServerCannotShareThePort) {
    OnlineService service(settings);
    HttpServer server(service, {});
    // Searches from the end, since the first colon belongs to the scheme.
    const int port = std::stoi(server.Url().substr(server.Url().rfind(':') + 1));
    EXPECT_THROW(HttpServer(service, {"127.0.0.1", port, {}, {}}), std::runtime_error);
}

TEST_F(HttpServerTest, TheClientSpeaksHttpsOnlyWithACertificateThatItTrusts) {
    // Port 0 lets the system pick a free one, which is read back from the server's URL below.
    const Endpoint endpoint{"127.0.0.1", 0, folder / "cert.pem", folder / "key.pem"};
    const std::string makeCertificate =
        "openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext subjectAltName=IP:127.0.0.1 -out '" +
        endpoint.certificate.string() + "' -keyout '" + endpoint.privateKey.string() + "' 2>/dev/null";
    ASSERT_EQ(std::system(makeCertificate.c_str()), 0);
    OnlineService service(settings);
    HttpServer server(service, endpoint);
    const std::string port = server.Url().substr(server.Url().rfind(':'));

    EXPECT_EQ(Caller{MakeHttpTransport(server.Url())}.Code(CreatePlayer{}), -2);
    // OpenSSL takes its trusted certificates from this file. Every check builds a new transport,
    // so the change applies to the next one.
    setenv("SSL_CERT_FILE", endpoint.certificate.c_str(), 1);
    EXPECT_EQ(Caller{MakeHttpTransport(server.Url())}.Code(CreatePlayer{}), 0);
    // Reaches for the same server under a name that the certificate doesn't carry, so trust in the
    // certificate alone isn't enough.
    EXPECT_EQ(Caller{MakeHttpTransport("https://localhost" + port)}.Code(CreatePlayer{}), -2) << "another name";
    // The environment belongs to the whole process and would otherwise carry over into later
    // tests.
    unsetenv("SSL_CERT_FILE");
}

}  // namespace
}  // namespace driftline::backend
