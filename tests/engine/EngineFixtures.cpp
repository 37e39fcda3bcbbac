/*
 * Builds what the installer tests download and check: certificates signed by a test root, detached
 * CMS signatures, zip archives written byte by byte, and checksum lists. Publishers combines these
 * into four tools and puts them on a local TestServer, under the paths the installer asks for.
 * InstallerTest starts that server for each test, points the source overrides at it and hands the
 * manager options whose root certificate and team match the signatures. Signatures are made once
 * in the Publishers constructor, while checksums and archives are computed whenever they are
 * served, so a changed program needs a new signature as well as another publish().
 */
#include "EngineFixtures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtEndian>

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <array>

namespace {

// value is in OpenSSL's configuration syntax, such as "critical,CA:TRUE". The context carries both
// certificates for extensions that refer to them; a self-signed root passes itself twice. A value
// OpenSSL can't parse adds nothing and reports nothing.
void addExtension(X509 *certificate, X509 *issuer, int nid, const QByteArray &value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION *extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.constData());
    if (extension) {
        X509_add_ext(certificate, extension, -1);
        X509_EXTENSION_free(extension);
    }
}

// Counts up from 1 for the whole process. CMS names a signer by issuer and serial number, so two
// certificates from one root must not share a number.
long nextSerial()
{
    static long serial = 1;
    return serial++;
}

// The memory behind data belongs to the BIO, so the bytes are copied here and callers may free the
// BIO afterwards.
QByteArray bioBytes(BIO *bio)
{
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return QByteArray(data, size);
}

// The CRC-32 that zip uses, in its reflected form. For "123456789" it gives 0xCBF43926; for empty
// input the two inversions cancel out and it gives 0.
quint32 crc32(const QByteArray &bytes)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    // char may be signed, and without the cast a byte such as 0xFF would be widened with its sign
    // before the table index is formed.
    for (const char byte : bytes)
        crc = table[(crc ^ static_cast<quint8>(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Callers name T outright, since the type decides how many bytes are written: put<quint16>(out,
// 20) appends 14 00, while a bare 20 would take the four bytes of an int.
template <typename T>
void put(QByteArray &out, T value)
{
    const T little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&little), sizeof little);
}

} // namespace

std::shared_ptr<TestCertificate> TestCertificate::unsignedCertificate(const QString &commonName,
                                                                      const QStringList &units)
{
    std::shared_ptr<TestCertificate> made(new TestCertificate);
    made->m_key = EVP_EC_gen("P-256");
    X509 *certificate = X509_new();
    made->m_certificate = certificate;
    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), nextSerial());
    // The start lies an hour in the past, so the certificate is already valid when it is used.
    // issue() overwrites both dates for an expired one.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600L * 24 * 365);
    X509_set_pubkey(certificate, made->m_key);
    X509_NAME *name = X509_get_subject_name(certificate);
    const auto addEntry = [name](const char *field, const QString &value) {
        const QByteArray utf8 = value.toUtf8();
        // The first -1 lets OpenSSL measure the text up to its terminating zero, the second
        // appends the entry at the end, and 0 puts it in a name component of its own. Several
        // units therefore become several separate OU entries.
        X509_NAME_add_entry_by_txt(name, field, MBSTRING_UTF8,
                                   reinterpret_cast<const unsigned char *>(utf8.constData()), -1,
                                   -1, 0);
    };
    addEntry("CN", commonName);
    for (const QString &unit : units)
        addEntry("OU", unit);
    return made;
}

std::shared_ptr<TestCertificate> TestCertificate::root(const QString &commonName)
{
    auto made = unsignedCertificate(commonName, {});
    X509 *certificate = made->m_certificate;
    // Issuer and subject being the same name is what marks the certificate as self-signed. The
    // signature comes last because it covers the names and extensions set before it.
    X509_set_issuer_name(certificate, X509_get_subject_name(certificate));
    addExtension(certificate, certificate, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(certificate, certificate, NID_key_usage, "critical,keyCertSign,cRLSign");
    X509_sign(certificate, made->m_key, EVP_sha256());
    return made;
}

std::shared_ptr<TestCertificate> TestCertificate::issue(const Subject &subject) const
{
    auto made = unsignedCertificate(subject.commonName, subject.organizationalUnits);
    X509 *certificate = made->m_certificate;
    X509_set_issuer_name(certificate, X509_get_subject_name(m_certificate));
    if (subject.expired) {
        // From 366 days ago until one day ago: a full year that is already over.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -3600L * 24 * 366);
        X509_gmtime_adj(X509_getm_notAfter(certificate), -3600L * 24);
    }
    if (subject.authority) {
        addExtension(certificate, m_certificate, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(certificate, m_certificate, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        addExtension(certificate, m_certificate, NID_basic_constraints, "critical,CA:FALSE");
        addExtension(certificate, m_certificate, NID_key_usage, "critical,digitalSignature");
    }
    // Left out altogether when empty, which is not the same as a certificate that lists some other
    // use.
    if (!subject.extendedKeyUsage.isEmpty())
        addExtension(certificate, m_certificate, NID_ext_key_usage,
                     subject.extendedKeyUsage.toUtf8());
    // Signed with the key of this certificate, the issuer, and not with the new one's own. Any
    // field changed after this line would make the signature wrong.
    X509_sign(certificate, m_key, EVP_sha256());
    return made;
}

TestCertificate::~TestCertificate()
{
    // X509_set_pubkey took its own reference to the key, so the certificate and the key are each
    // released once here.
    X509_free(m_certificate);
    EVP_PKEY_free(m_key);
}

QByteArray TestCertificate::pem() const
{
    BIO *bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, m_certificate);
    QByteArray text = bioBytes(bio);
    BIO_free(bio);
    return text;
}

QByteArray TestCertificate::sign(const QByteArray &content,
                                 const QList<std::shared_ptr<TestCertificate>> &extra,
                                 bool embed) const
{
    STACK_OF(X509) *chain = sk_X509_new_null();
    // The stack only borrows these pointers. That is why it is released with sk_X509_free below,
    // which frees the stack and leaves the certificates to their owners.
    for (const auto &certificate : extra)
        sk_X509_push(chain, certificate->m_certificate);
    BIO *data = BIO_new_mem_buf(content.constData(), int(content.size()));
    // CMS_BINARY signs the bytes as they are; without it OpenSSL would translate line endings as
    // for mail text, and the signature would no longer be over the exact program.
    const unsigned int flags = CMS_BINARY | (embed ? 0u : unsigned(CMS_DETACHED));
    CMS_ContentInfo *cms = CMS_sign(m_certificate, m_key, chain, data, flags);
    BIO *out = BIO_new(BIO_s_mem());
    QByteArray der;
    // If signing or encoding fails, der stays empty and the caller gets an empty signature.
    if (cms && i2d_CMS_bio(out, cms) == 1)
        der = bioBytes(out);
    BIO_free(out);
    CMS_ContentInfo_free(cms);
    BIO_free(data);
    sk_X509_free(chain);
    return der;
}

// Writes local entries into one buffer and their directory records into another, which is appended
// at the end. Sizes and offsets have 32 bits and the entry count 16, with no zip64 records, so
// this is for small archives. Names are written exactly as given, including "../" and absolute
// ones, which the tests for refused archives need.
QByteArray makeZip(const QList<ZipEntry> &entries)
{
    QByteArray archive;
    QByteArray directory;
    for (const ZipEntry &entry : entries) {
        // Taken before the header is written, as the directory must point at the header's first
        // byte. A first entry "deno" with 10 bytes of content fills 30 + 4 + 10 bytes, so the
        // second entry has offset 44.
        const quint32 offset = quint32(archive.size());
        const quint32 crc = crc32(entry.content);
        const quint32 size = quint32(entry.content.size());
        // Local header.
        put<quint32>(archive, 0x04034b50);
        put<quint16>(archive, 20);     // version needed
        put<quint16>(archive, 0x0800); // names in UTF-8
        put<quint16>(archive, 0);      // stored
        put<quint16>(archive, 0);      // time
        put<quint16>(archive, 0x21);   // 1 January 1980
        put<quint32>(archive, crc);
        // Compressed and uncompressed size are equal because the content is stored.
        put<quint32>(archive, size);
        put<quint32>(archive, size);
        put<quint16>(archive, quint16(entry.name.size()));
        put<quint16>(archive, 0);
        archive += entry.name;
        archive += entry.content;
        // Its central directory record, made on Unix so the mode counts.
        put<quint32>(directory, 0x02014b50);
        // The high byte 3 says Unix, which makes readers take the mode from the external
        // attributes; the low byte 30 stands for version 3.0 of the format.
        put<quint16>(directory, (3 << 8) | 30);
        put<quint16>(directory, 20);
        put<quint16>(directory, 0x0800);
        put<quint16>(directory, 0);
        put<quint16>(directory, 0);
        put<quint16>(directory, 0x21);
        put<quint32>(directory, crc);
        put<quint32>(directory, size);
        put<quint32>(directory, size);
        put<quint16>(directory, quint16(entry.name.size()));
        put<quint16>(directory, 0); // extra
        put<quint16>(directory, 0); // comment
        put<quint16>(directory, 0); // disk
        put<quint16>(directory, 0); // internal attributes
        // The Unix mode sits in the upper 16 bits: 0100755 is 0x81ED, so the field holds
        // 0x81ED0000. A link differs from a plain file only here.
        put<quint32>(directory, entry.mode << 16);
        put<quint32>(directory, offset);
        directory += entry.name;
    }
    // Has to be read before the directory is appended, or it would point past the directory.
    const quint32 directoryOffset = quint32(archive.size());
    archive += directory;
    put<quint32>(archive, 0x06054b50);
    put<quint16>(archive, 0);
    put<quint16>(archive, 0);
    put<quint16>(archive, quint16(entries.size()));
    put<quint16>(archive, quint16(entries.size()));
    put<quint32>(archive, quint32(directory.size()));
    put<quint32>(archive, directoryOffset);
    put<quint16>(archive, 0);
    return archive;
}

QString sha256Of(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

Publishers::Publishers()
{
    const QString team = QString::fromLatin1(testTeam);
    root = TestCertificate::root(QStringLiteral("Nubito Test Root"));
    teamLeaf = root->issue({QStringLiteral("Builds"), {team}});
    otherTeamLeaf = root->issue({QStringLiteral("Someone Else"), {QStringLiteral("OTHERTEAM1")}});
    emailLeaf = root->issue({QStringLiteral("Mail"), {team}, QStringLiteral("emailProtection")});
    noUsageLeaf = root->issue({QStringLiteral("Anything"), {team}, QString()});
    // Tells a check of the key from a check of the name: a chain to this root looks right by name
    // alone.
    otherRoot = TestCertificate::root(QStringLiteral("Nubito Test Root")); // same name, other key
    otherRootLeaf = otherRoot->issue({QStringLiteral("Builds"), {team}});

    ytdlp.program = "#!/bin/sh\necho 2099.12.31\n";
    deno.program = "#!/bin/sh\necho deno 9.9.9\n";
    ffmpeg.program = "#!/bin/sh\necho 'ffmpeg stand-in'\n";
    ffprobe.program = "#!/bin/sh\necho 'ffprobe stand-in'\n";
    // These cover the programs as they are now. A test that changes a program afterwards has a
    // signature that no longer fits, unless it signs again.
    ffmpeg.signature = teamLeaf->sign(ffmpeg.program);
    ffprobe.signature = teamLeaf->sign(ffprobe.program);
}

QString Publishers::ytdlpPath()
{
    return ytdlpBase() + QStringLiteral("/yt-dlp/yt-dlp/releases/latest/download/")
           + QLatin1String(EngineManager::ytdlpRelease);
}

QString Publishers::ytdlpSumsPath()
{
    return ytdlpBase() + QStringLiteral("/yt-dlp/yt-dlp/releases/latest/download/SHA2-256SUMS");
}

QString Publishers::denoPath()
{
    return denoBase() + QStringLiteral("/denoland/deno/releases/latest/download/")
           + EngineManager::denoArchiveName();
}

QString Publishers::denoSumPath()
{
    return denoPath() + QStringLiteral(".sha256sum");
}

QString Publishers::ffmpegPath(const QString &tool)
{
    return ffmpegBase() + QStringLiteral("/redirect/latest/linux/")
           + QLatin1String(EngineManager::ffArch) + QStringLiteral("/release/") + tool
           + QStringLiteral(".zip");
}

// The line to be found is the first one whose name is exactly the release. The .zip and _aarch64
// lines before it catch a match by prefix, the empty line a parser that expects two fields, and
// the later line one that lets the last match win.
QByteArray Publishers::ytdlpSums() const
{
    const QByteArray release(EngineManager::ytdlpRelease);
    // Neighbours that must not be taken: other builds, and a later line for the same name.
    return sha256Of("zipped").toLatin1() + "  " + release + ".zip\n" + sha256Of("arm").toLatin1()
           + "  " + release + "_aarch64\n\n" + sha256Of(ytdlp.program).toLatin1() + "  " + release
           + "\n" + sha256Of("later").toLatin1() + "  " + release + "\n"
           + sha256Of("mac").toLatin1() + "  yt-dlp_macos\n";
}

QByteArray Publishers::denoArchive() const
{
    QList<ZipEntry> entries{{"deno", deno.program}};
    entries += extraDenoEntries;
    return makeZip(entries);
}

QByteArray Publishers::toolArchive(const Tool &tool, const QString &name) const
{
    QList<ZipEntry> entries;
    if (tool.includeProgram)
        entries.append({name.toUtf8(), tool.program});
    if (tool.includeSignature)
        entries.append({name.toUtf8() + ".sig", tool.signature, 0100644});
    entries.append({"LICENSE.txt", "GPL\n", 0100644});
    return makeZip(entries);
}

void Publishers::publish(TestServer &server) const
{
    server.serve(ytdlpPath(), ytdlp.program);
    server.serve(ytdlpSumsPath(), ytdlpSums(), "text/plain");
    // Built once, so the checksum served below belongs to the very bytes served here.
    const QByteArray archive = denoArchive();
    server.serve(denoPath(), archive, "application/zip");
    server.serve(denoSumPath(),
                 sha256Of(archive).toLatin1() + "  " + EngineManager::denoArchiveName().toLatin1()
                     + "\n",
                 "text/plain");
    // The ffmpeg builds' service answers through a redirect, as the real one does.
    for (const auto &[tool, name] : {std::pair{&ffmpeg, QStringLiteral("ffmpeg")},
                                     std::pair{&ffprobe, QStringLiteral("ffprobe")}}) {
        TestServer::Route redirect;
        redirect.status = 302;
        // The archive itself lives under ".real". A test that wants to break the archive has to
        // replace that path, since the plain one only redirects.
        redirect.location = server.url(ffmpegPath(name) + QStringLiteral(".real")).toUtf8();
        server.serve(ffmpegPath(name), redirect);
        server.serve(ffmpegPath(name) + QStringLiteral(".real"), toolArchive(*tool, name),
                     "application/zip");
    }
}

void Publishers::pointAt(TestServer &server, Preferences &preferences) const
{
    preferences.setString(Preferences::Key::ytdlpSourceOverride, server.url(ytdlpBase()));
    // Only this override ends in a slash, so the installer has to join paths correctly both with
    // and without one.
    preferences.setString(Preferences::Key::denoSourceOverride,
                          server.url(denoBase()) + QLatin1Char('/'));
    preferences.setString(Preferences::Key::ffmpegSourceOverride, server.url(ffmpegBase()));
}

void InstallerTest::SetUp()
{
    // The sandbox comes first, as the preferences and paths used below belong to it. The server
    // must exist before pointAt(), which asks it for its URLs.
    Sandbox::SetUp();
    hideSystemTools();
    Engine::setInstallsFFmpegForTesting(true); // the options hand a trust anchor
    QDir().mkpath(workRoot());
    server = std::make_unique<TestServer>();
    network = std::make_unique<QNetworkAccessManager>();
    publishers.publish(*server);
    publishers.pointAt(*server, *preferences);
}

void InstallerTest::TearDown()
{
    // Taken down in the reverse order of SetUp(): the client goes before the server it talks to,
    // and the sandbox last.
    network.reset();
    server.reset();
    Sandbox::TearDown();
}

EngineManagerOptions InstallerTest::options() const
{
    EngineManagerOptions options;
    // The anchor is the PEM of root, so a signature passes only if it chains to that root and
    // names testTeam.
    options.signing = {QString::fromLatin1(testTeam), publishers.root->pem()};
    options.transferTimeout = std::chrono::milliseconds(10000);
    options.workRoot = workRoot();
    // A fixed time lets tests compare the stored time of the last update exactly.
    options.clock = [] { return installTime; };
    return options;
}

std::unique_ptr<EngineManager> InstallerTest::makeManager(EngineManagerOptions options)
{
    return std::make_unique<EngineManager>(*preferences, *network, std::move(options));
}

// True means that the install ended within 60 s, not that it succeeded; callers look at error()
// for that.
bool InstallerTest::installAndWait(EngineManager &manager)
{
    manager.install();
    return waitUntil([&] { return !manager.installing(); }, 60000);
}

QMap<QString, QByteArray> InstallerTest::binContents() const
{
    QMap<QString, QByteArray> contents;
    const QDir dir(binDir());
    // QDir::System also lists broken links. Such a link can't be opened and shows up as "?", so it
    // is noticed rather than skipped. A missing folder gives an empty map.
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile file(dir.filePath(name));
        contents.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?"));
    }
    return contents;
}

QStringList InstallerTest::workLeftovers() const
{
    return QDir(workRoot()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}
