#pragma once

#include "Fixtures.h"
#include "TestServer.h"

#include "engine/EngineManager.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QNetworkAccessManager>
#include <QString>
#include <QStringList>

#include <openssl/types.h>

#include <memory>
#include <optional>

// Certificates and keys made at test time with OpenSSL.
class TestCertificate {
public:
    struct Subject {
        QString commonName;
        QStringList organizationalUnits;
        // "codeSigning", "emailProtection", …; empty: no extended key usage at all.
        QString extendedKeyUsage = QStringLiteral("codeSigning");
        bool authority = false;
        bool expired = false; // valid for a year that ended yesterday
    };

    // A self-signed root.
    static std::shared_ptr<TestCertificate> root(const QString &commonName);
    // A certificate for subject, signed by this one.
    std::shared_ptr<TestCertificate> issue(const Subject &subject) const;

    ~TestCertificate();
    TestCertificate(const TestCertificate &) = delete;
    TestCertificate &operator=(const TestCertificate &) = delete;

    QByteArray pem() const;

    // A DER CMS SignedData over content by this certificate's key, carrying this certificate
    // and the extra ones; the content is left out unless embed is true.
    QByteArray sign(const QByteArray &content,
                    const QList<std::shared_ptr<TestCertificate>> &extra = {},
                    bool embed = false) const;

private:
    TestCertificate() = default;
    // A fresh key and the subject's names; the issuer, extensions and signature come after.
    static std::shared_ptr<TestCertificate> unsignedCertificate(const QString &commonName,
                                                                const QStringList &units);
    X509 *m_certificate = nullptr;
    EVP_PKEY *m_key = nullptr;
};

// One entry of a zip archive made at test time (stored, not compressed).
struct ZipEntry {
    QByteArray name;
    QByteArray content;
    quint32 mode = 0100755; // a symbolic link: 0120777, content its target
};
QByteArray makeZip(const QList<ZipEntry> &entries);

QString sha256Of(const QByteArray &bytes);

// Runs a task to its end on a local event loop; for results that have no empty state, which
// QCoro::waitFor needs.
template <typename T>
QCoro::Task<> storeResult(QCoro::Task<T> task, std::optional<T> &out)
{
    out.emplace(co_await task);
}
template <typename T>
T waitForResult(QCoro::Task<T> task)
{
    std::optional<T> out;
    QCoro::waitFor(storeResult(std::move(task), out));
    return std::move(*out);
}

inline constexpr char testTeam[] = "NUBITOTEST";

// The suite's stand-ins for the three publishers, all served by one local server under
// three different base paths, so that each source override is seen to count.
class Publishers {
public:
    struct Tool {
        QByteArray program;
        QByteArray signature; // ffmpeg and ffprobe only
        bool includeProgram = true;
        bool includeSignature = true;
    };

    Publishers();

    // The certificates the tests sign with.
    std::shared_ptr<TestCertificate> root, teamLeaf, otherTeamLeaf, emailLeaf, noUsageLeaf,
        otherRoot, otherRootLeaf;

    Tool ytdlp, deno, ffmpeg, ffprobe;
    QList<ZipEntry> extraDenoEntries;

    // Puts everything on the server as it stands now; call again after changing a part.
    void publish(TestServer &server) const;
    // Points the three source overrides at the server.
    void pointAt(TestServer &server, Preferences &preferences) const;

    static QString ytdlpBase() { return QStringLiteral("/github"); }
    static QString denoBase() { return QStringLiteral("/deno-releases"); }
    static QString ffmpegBase() { return QStringLiteral("/ffmpeg-builds"); }
    static QString ytdlpPath();
    static QString ytdlpSumsPath();
    static QString denoPath();
    static QString denoSumPath();
    static QString ffmpegPath(const QString &tool);

    QByteArray ytdlpSums() const;
    QByteArray denoArchive() const;
    QByteArray toolArchive(const Tool &tool, const QString &name) const;
};

// A sandbox with the publishers on a local server and an installer pointed at them.
class InstallerTest : public Sandbox {
protected:
    void SetUp() override;
    void TearDown() override;

    QString workRoot() const { return path(QStringLiteral("work")); }
    EngineManagerOptions options() const;
    std::unique_ptr<EngineManager> makeManager(EngineManagerOptions options);
    std::unique_ptr<EngineManager> makeManager() { return makeManager(options()); }
    // Installs and waits until the install has ended.
    bool installAndWait(EngineManager &manager);
    // Name → content of every file in the tools folder.
    QMap<QString, QByteArray> binContents() const;
    QStringList workLeftovers() const;

    Publishers publishers;
    std::unique_ptr<TestServer> server;
    std::unique_ptr<QNetworkAccessManager> network;
    static constexpr double installTime = 1'700'000'000.5;
};
