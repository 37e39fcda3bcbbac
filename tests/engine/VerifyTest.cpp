/*
 * Checks the wording of engine errors, then the two gates a downloaded program passes: its SHA-256
 * digest and its detached signature. Both gates answer with an optional error, where nullopt means
 * the file passed, and a refusal gives the same error whatever its cause. The tests work on real
 * files in the sandbox. For signatures they write the program first and its ".sig" beside it,
 * because the check gets just the program's path and looks for the signature next to it.
 */
#include "EngineFixtures.h"

#include "engine/EngineError.h"
#include "engine/Verify.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The same sentence must come from the error itself and from the EngineFailure that wraps it, so
// the two can't drift apart in what they show.
TEST(EngineError, DescriptionsAreSentencesNamingTheTool)
{
    const struct {
        EngineError error;
        QString description;
    } cases[] = {
        {EngineError::badDownload(QStringLiteral("yt-dlp checksums")),
         QStringLiteral("Couldn't download yt-dlp checksums. Check your internet connection.")},
        {EngineError::checksum(QStringLiteral("deno")),
         QStringLiteral("deno failed its checksum, so it wasn't installed.")},
        {EngineError::signature(QStringLiteral("ffprobe")),
         QStringLiteral("ffprobe isn't signed by its developer, so it wasn't installed.")},
        {EngineError::unzip(QStringLiteral("ffmpeg")), QStringLiteral("Couldn't unpack ffmpeg.")},
    };
    for (const auto &[error, description] : cases) {
        EXPECT_EQ(error.errorDescription(), description);
        EXPECT_EQ(EngineFailure(error).description(), description);
        // The wrapper hands back the error it was made from. A failure made with described(), as
        // in the next test, has no such error and answers nullopt.
        EXPECT_EQ(EngineFailure(error).engineError(), std::optional<EngineError>(error));
    }
}

TEST(EngineError, PlatformMessagesBecomeSentences)
{
    // The first letter is raised and a full stop added where it's missing, but not doubled: "host
    // not found" becomes "Host not found." while "The request timed out." stays as it is. A text
    // of just spaces has nothing to show and gets the general sentence.
    const struct {
        QString message;
        QString sentence;
    } cases[] = {
        {QStringLiteral("Connection refused"), QStringLiteral("Connection refused.")},
        {QStringLiteral("host not found"), QStringLiteral("Host not found.")},
        {QStringLiteral("The request timed out."), QStringLiteral("The request timed out.")},
        {QStringLiteral("  "), QStringLiteral("Something went wrong.")},
    };
    for (const auto &[message, sentence] : cases) {
        EXPECT_EQ(asSentence(message), sentence);
        EXPECT_EQ(EngineFailure::described(message).description(), sentence);
        EXPECT_EQ(EngineFailure::described(message).engineError(), std::nullopt);
    }
}

class VerifyShaTest : public Sandbox {};

TEST_F(VerifyShaTest, ComparesWithTheExpectedDigestUntrimmed)
{
    const QByteArray content = "Nubito checks what it downloads.\n";
    const QString file = path(QStringLiteral("program"));
    writeFile(file, content);
    const QString digest = sha256Of(content);
    // Letter case in the digest doesn't matter, but surrounding space does, so a line read from a
    // checksum list must be split and stripped before it gets here. The "one digit off" case keeps
    // 63 of the 64 digits and turns a final 0 into 1 and any other final digit into 0, so it
    // differs from the real digest whatever that ends in. The empty text must fail as well, not
    // count as "nothing to compare".
    const struct {
        const char *name;
        QString expected;
        bool passes;
    } cases[] = {
        {"lower case", digest, true},
        {"upper case", digest.toUpper(), true},
        {"mixed case", digest.left(32).toUpper() + digest.mid(32), true},
        {"trailing space", digest + QLatin1Char(' '), false},
        {"trailing line end", digest + QLatin1Char('\n'), false},
        {"leading space", QLatin1Char(' ') + digest, false},
        {"one digit off",
         digest.left(63)
             + (digest.endsWith(QLatin1Char('0')) ? QLatin1Char('1') : QLatin1Char('0')),
         false},
        {"one digit short", digest.left(63), false},
        {"empty", QString(), false},
        {"a digest of other content", sha256Of("other"), false},
    };
    for (const auto &[name, expected, passes] : cases) {
        const auto error = verifySHA(file, expected, QStringLiteral("yt-dlp"));
        if (passes) {
            EXPECT_EQ(error, std::nullopt) << name;
        } else {
            EXPECT_EQ(error, std::optional(EngineError::checksum(QStringLiteral("yt-dlp"))))
                << name;
        }
    }
}

TEST_F(VerifyShaTest, HashesWholeFilesOfEverySize)
{
    // The sizes cover an empty file, both sides of 4096 bytes, and 3,145,745 bytes, which needs
    // many reads and ends in a partial block.
    for (const qsizetype size : {qsizetype(0), qsizetype(1), qsizetype(4095), qsizetype(4096),
                                 qsizetype(3 * 1024 * 1024 + 17)}) {
        QByteArray content(size, Qt::Uninitialized);
        // The pattern repeats after 251 bytes, which doesn't divide a power-of-two block: 4096
        // bytes further on, the bytes differ. A block that is skipped, read twice or swapped
        // therefore changes the digest. The loop also fills the whole array, which starts
        // uninitialized.
        for (qsizetype i = 0; i < size; ++i)
            content[i] = char((i * 131 + 7) % 251);
        const QString file = path(QStringLiteral("sized"));
        writeFile(file, content);
        EXPECT_EQ(sha256Hex(file), std::optional(sha256Of(content))) << size;
        EXPECT_EQ(verifySHA(file, sha256Of(content), QStringLiteral("deno")), std::nullopt) << size;
    }
    // The published test vector.
    const QString abc = path(QStringLiteral("abc"));
    writeFile(abc, "abc");
    // The digests above come from the helper sha256Of, so a mistake shared with sha256Hex would go
    // unnoticed there. This fixed value doesn't depend on the helper.
    EXPECT_EQ(sha256Hex(abc),
              std::optional(QStringLiteral(
                  "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad")));
}

TEST_F(VerifyShaTest, UnreadableFilesGiveTheChecksumMessage)
{
    const QString folder = path(QStringLiteral("a-folder"));
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString &file : {path(QStringLiteral("missing")), folder}) {
        // The expected digest is that of empty content. Code that took a failed open or read for
        // an empty file would find a match here and pass a file it never read.
        const auto error = verifySHA(file, sha256Of(QByteArray()), QStringLiteral("deno"));
        // The next line dereferences the error, so the test has to stop here when there is none.
        ASSERT_TRUE(error.has_value()) << file.toStdString();
        EXPECT_EQ(error->errorDescription(),
                  QStringLiteral("deno failed its checksum, so it wasn't installed."));
    }
}

TEST_F(VerifyShaTest, AMissingDigestFailsWithoutReadingTheFile)
{
    // A reader of this pipe would release the writer below, which then writes its marker to
    // that reader instead of to ours.
    const QByteArray fifo = QFile::encodeName(path(QStringLiteral("pipe")));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    // Opening a pipe for writing blocks until someone opens it for reading, so the writer waits in
    // open() on its own thread while the check runs.
    std::thread writer([fifo] {
        const int fd = ::open(fifo.constData(), O_WRONLY);
        if (fd >= 0) {
            [[maybe_unused]] const ssize_t written = ::write(fd, "unread", 6);
            ::close(fd);
        }
    });

    const auto error = verifySHA(QFile::decodeName(fifo), std::nullopt, QStringLiteral("yt-dlp"));

    // This is the reader that the writer waits for. With O_NONBLOCK the open returns at once, even
    // if the writer thread hasn't reached its own open yet.
    const int ours = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(ours, 0);
    // Joining before the read matters: a nonblocking read of a pipe that is still empty would
    // return without the marker. The six bytes fit in the pipe's buffer, so the writer can finish
    // without anyone reading, and they stay there after it closes because our end is still open.
    writer.join();
    char marker[16] = {};
    const ssize_t got = ::read(ours, marker, sizeof marker);
    ::close(ours);
    EXPECT_EQ(error, std::optional(EngineError::checksum(QStringLiteral("yt-dlp"))));
    // A failed read gives -1 and an empty pipe 0. Both become an empty array here, which doesn't
    // match the marker, so the test fails rather than building an array with a bad length.
    EXPECT_EQ(QByteArray(marker, got > 0 ? int(got) : 0), QByteArray("unread"));
}

// Signature checks over a program in the sandbox, with the certificates the publishers use.
class VerifySignatureTest : public Sandbox {
protected:
    Publishers pki;

    // Writes the program and, unless signature is empty, its ".sig".
    QString place(const QByteArray &program, const QByteArray &signature)
    {
        QString file = path(QStringLiteral("ffmpeg"));
        // The cases in the table share this one path. Without the removal, "no signature file"
        // would run against the signature left by the case before it.
        QFile::remove(file + QStringLiteral(".sig"));
        writeFile(file, program);
        // Empty means no file at all, so this helper can't place a ".sig" of zero bytes.
        if (!signature.isEmpty()) {
            writeFile(file + QStringLiteral(".sig"), signature);
        }
        return file;
    }

    // Only the anchor's certificate goes into the settings, not its key. The team can be replaced
    // to test a wrong spelling or an empty one.
    CodeSigning trusting(const std::shared_ptr<TestCertificate> &anchor,
                         const QString &team = QString::fromLatin1(testTeam)) const
    {
        return {team, anchor->pem()};
    }
};

TEST_F(VerifySignatureTest, PassesOnlyForTheTeamUnderTheAnchor)
{
    const QByteArray program = "#!/bin/sh\necho ffmpeg\n";
    const QString team = QString::fromLatin1(testTeam);
    auto intermediate = pki.root->issue({QStringLiteral("Intermediate"), {}, QString(), true});
    // This leaf signs twice in the table. With the intermediate packed into the signature, the
    // chain reaches the root and passes. Without it there is nothing to link the leaf to the root,
    // since the settings name just the root, and it fails.
    auto intermediateLeaf = intermediate->issue({QStringLiteral("Builds"), {team}});
    // A certificate with two organizational units is refused even if one is the right team. The
    // two orders are both tried, so reading just the first or just the last unit would be caught.
    auto twoUnitsLeaf =
        pki.root->issue({QStringLiteral("Builds"), {team, QStringLiteral("EXTRA")}});
    auto teamSecondLeaf =
        pki.root->issue({QStringLiteral("Builds"), {QStringLiteral("EXTRA"), team}});
    // Signed last year by a certificate that has expired since.
    auto expiredLeaf = pki.root->issue(
        {QStringLiteral("Builds"), {team}, QStringLiteral("codeSigning"), false, true});
    // An expired signer is accepted, but that leniency covers the dates alone. This certificate
    // and the next one, and the expired one under another root, show that the team, the
    // code-signing use and the anchor are still checked.
    auto expiredOtherTeam = pki.root->issue({QStringLiteral("Builds"),
                                             {QStringLiteral("OTHERTEAM1")},
                                             QStringLiteral("codeSigning"),
                                             false,
                                             true});
    auto expiredEmail = pki.root->issue(
        {QStringLiteral("Mail"), {team}, QStringLiteral("emailProtection"), false, true});
    QByteArray changed = program;
    // Index 3 is the "b" of "/bin", so the length stays the same and just the content differs. The
    // array is a copy, and program keeps its bytes for the other cases.
    changed[3] = '!';

    // Neighbouring cases differ in as little as possible, so a failure points to one rule. The
    // chain to another root is refused under the usual anchor and passes when that root is the
    // anchor: carrying a root inside the signature doesn't make it trusted. An empty program with
    // a valid signature passes, since emptiness is not an error in itself. A signature with the
    // program embedded fails, as it has to be detached. An empty team or a missing anchor refuses
    // an otherwise good signature instead of switching that check off.
    const struct {
        const char *name;
        QByteArray program;
        QByteArray signature;
        CodeSigning signing;
        bool passes;
    } cases[] = {
        {"the right team", program, pki.teamLeaf->sign(program), trusting(pki.root), true},
        {"through an intermediate it carries", program,
         intermediateLeaf->sign(program, {intermediate}), trusting(pki.root), true},
        {"an empty program", QByteArray(), pki.teamLeaf->sign(QByteArray()), trusting(pki.root),
         true},
        {"a signer that has expired since", program, expiredLeaf->sign(program), trusting(pki.root),
         true},
        {"an expired signer of another team", program, expiredOtherTeam->sign(program),
         trusting(pki.root), false},
        {"an expired signer without code-signing use", program, expiredEmail->sign(program),
         trusting(pki.root), false},
        {"an expired signer under another root", program,
         pki.otherRoot
             ->issue({QStringLiteral("Builds"), {team}, QStringLiteral("codeSigning"), false, true})
             ->sign(program),
         trusting(pki.root), false},
        {"another team", program, pki.otherTeamLeaf->sign(program), trusting(pki.root), false},
        {"no signature file", program, QByteArray(), trusting(pki.root), false},
        {"one byte changed", changed, pki.teamLeaf->sign(program), trusting(pki.root), false},
        {"one byte added", program + ' ', pki.teamLeaf->sign(program), trusting(pki.root), false},
        {"no code-signing use", program, pki.emailLeaf->sign(program), trusting(pki.root), false},
        {"no extended use at all", program, pki.noUsageLeaf->sign(program), trusting(pki.root),
         false},
        {"a chain to another root", program, pki.otherRootLeaf->sign(program, {pki.otherRoot}),
         trusting(pki.root), false},
        {"that other root as the anchor", program,
         pki.otherRootLeaf->sign(program, {pki.otherRoot}), trusting(pki.otherRoot), true},
        {"an intermediate it doesn't carry", program, intermediateLeaf->sign(program),
         trusting(pki.root), false},
        {"the team in other letters", program, pki.teamLeaf->sign(program),
         trusting(pki.root, team.toLower()), false},
        {"two organizational units", program, twoUnitsLeaf->sign(program), trusting(pki.root),
         false},
        {"two organizational units, the team second", program, teamSecondLeaf->sign(program),
         trusting(pki.root), false},
        {"no team", program, pki.teamLeaf->sign(program), trusting(pki.root, QString()), false},
        {"no anchor", program, pki.teamLeaf->sign(program), CodeSigning{team, QByteArray()}, false},
        {"an anchor that isn't a certificate", program, pki.teamLeaf->sign(program),
         CodeSigning{team, "-----BEGIN CERTIFICATE-----\nAAAA\n-----END CERTIFICATE-----\n"},
         false},
        {"the program embedded in the signature", program, pki.teamLeaf->sign(program, {}, true),
         trusting(pki.root), false},
        {"a signature of junk", program, "0123456789", trusting(pki.root), false},
    };
    for (const auto &[name, content, signature, signing, passes] : cases) {
        const QString file = place(content, signature);
        // verifySignature is a coroutine. waitFor runs an event loop until it finishes, so the
        // next case doesn't replace the files while this one is still being checked.
        const auto error = QCoro::waitFor(verifySignature(file, signing, QStringLiteral("ffmpeg")));
        if (passes) {
            EXPECT_EQ(error, std::nullopt) << name;
        } else {
            EXPECT_EQ(error, std::optional(EngineError::signature(QStringLiteral("ffmpeg"))))
                << name;
        }
        // The plain yes-or-no function must agree with the coroutine on the same files.
        EXPECT_EQ(signatureHolds(file, signing), passes) << name;
    }
}

TEST_F(VerifySignatureTest, ASignatureFileThatIsAFolderFails)
{
    const QByteArray program = "#!/bin/sh\n";
    // An empty signature keeps the ".sig" name free, so that the folder can be made under it.
    const QString file = place(program, QByteArray());
    ASSERT_TRUE(QDir().mkpath(file + QStringLiteral(".sig")));
    EXPECT_FALSE(signatureHolds(file, trusting(pki.root)));
}

TEST_F(VerifySignatureTest, ABuildWithoutAnAnchorTrustsNoSignature)
{
    if (!CodeSigning::builtIn().anchorPem.isEmpty())
        GTEST_SKIP() << "this build has a trust anchor; the test covers builds without one";
    const QByteArray program = "#!/bin/sh\n";
    const QString file = place(program, pki.teamLeaf->sign(program));
    CodeSigning builtIn = CodeSigning::builtIn();
    // The program is signed by a leaf of this team, so with the team set the missing anchor is the
    // one thing left to refuse it. With another team the test would pass for the wrong reason.
    builtIn.team = QString::fromLatin1(testTeam);
    EXPECT_FALSE(signatureHolds(file, builtIn));
}
