#pragma once

#include "engine/EngineError.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <optional>

// Who must have signed ffmpeg and ffprobe: the organizational unit of the signer's
// certificate, and the one root certificate its chain must end in.
struct CodeSigning {
    QString team;
    QByteArray anchorPem;

    // The team and the anchor that this build of Nubito trusts.
    static CodeSigning builtIn();
};

// Passes (no error) when the file's SHA-256 digest equals the expected one, which may be
// written in either case but is not trimmed. Without an expected digest the file is not read.
std::optional<EngineError> verifySHA(const QString &file, const std::optional<QString> &expected,
                                     const QString &label);

// The SHA-256 digest of a whole file as 64 lower-case hexadecimal digits, read once from a
// mapping of the file; none when it cannot be read.
std::optional<QString> sha256Hex(const QString &file);

// Passes when the detached CMS signature beside the program (program + ".sig", DER) is valid
// over the program's bytes, its signer chains to the anchor and to nothing else, may sign
// code, and names the team as its subject's organizational unit. The check runs on a worker
// thread; the caller resumes on its own.
QCoro::Task<std::optional<EngineError>> verifySignature(QString program, CodeSigning signing,
                                                        QString label);

// The same check, run on the calling thread.
bool signatureHolds(const QString &program, const CodeSigning &signing);
