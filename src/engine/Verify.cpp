#include "engine/Verify.h"

#include "BuildConfig.h"

#include <QCoreApplication>
#include <QFile>
#include <QMetaObject>

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <climits>
#include <coroutine>
#include <memory>
#include <thread>

#include <sys/mman.h>

namespace {

// A whole file in memory: mapped where the file system allows it, read otherwise.
class FileBytes {
public:
    bool load(const QString &path)
    {
        m_file.setFileName(path);
        if (!m_file.open(QIODevice::ReadOnly))
            return false;
        const qint64 size = m_file.size();
        if (size > 0) {
            if (uchar *mapped = m_file.map(0, size)) {
                // The hash walks the mapping once from start to end.
                ::madvise(mapped, static_cast<size_t>(size), MADV_SEQUENTIAL | MADV_WILLNEED);
                m_data = mapped;
                m_size = size;
                return true;
            }
        }
        // Not mappable (empty, or a special file): read it instead.
        m_copy = m_file.readAll();
        if (m_file.error() != QFileDevice::NoError)
            return false;
        m_data = reinterpret_cast<const uchar *>(m_copy.constData());
        m_size = m_copy.size();
        return true;
    }

    const uchar *data() const { return m_data; }
    qint64 size() const { return m_size; }

private:
    QFile m_file; // unmaps when closed
    QByteArray m_copy;
    const uchar *m_data = nullptr;
    qint64 m_size = 0;
};

template <typename T, void (*Free)(T *)>
struct Deleter {
    void operator()(T *p) const { Free(p); }
};
template <typename T, void (*Free)(T *)>
using Owned = std::unique_ptr<T, Deleter<T, Free>>;

void freeBio(BIO *bio)
{
    BIO_free(bio);
}
void freeSigners(STACK_OF(X509) * signers)
{
    sk_X509_free(signers);
}

using BioPtr = Owned<BIO, freeBio>;
using CmsPtr = Owned<CMS_ContentInfo, CMS_ContentInfo_free>;
using X509Ptr = Owned<X509, X509_free>;
using StorePtr = Owned<X509_STORE, X509_STORE_free>;
using SignersPtr = Owned<STACK_OF(X509), freeSigners>;
using DigestContextPtr = Owned<EVP_MD_CTX, EVP_MD_CTX_free>;

// Code-signing use must be named outright; a certificate without the extension doesn't do.
bool allowsCodeSigning(X509 *certificate)
{
    return (X509_get_extension_flags(certificate) & EXFLAG_XKUSAGE)
           && (X509_get_extended_key_usage(certificate) & XKU_CODE_SIGN);
}

// The subject's one organizational unit equals the team; none, or two, never do.
bool belongsToTeam(X509 *certificate, const QByteArray &team)
{
    const X509_NAME *subject = X509_get_subject_name(certificate);
    int found = 0;
    bool matches = false;
    for (int i = X509_NAME_get_index_by_NID(subject, NID_organizationalUnitName, -1); i >= 0;
         i = X509_NAME_get_index_by_NID(subject, NID_organizationalUnitName, i)) {
        ++found;
        unsigned char *text = nullptr;
        const int length =
            ASN1_STRING_to_UTF8(&text, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subject, i)));
        if (length >= 0)
            matches = QByteArray(reinterpret_cast<const char *>(text), length) == team;
        OPENSSL_free(text);
    }
    return found == 1 && matches;
}

// Resumes the awaiting coroutine on the main thread once the check has run on a worker.
class SignatureCheck {
public:
    SignatureCheck(QString program, CodeSigning signing)
        : m_state(std::make_shared<State>(State{std::move(program), std::move(signing), false}))
    {
    }

    bool await_ready()
    {
        if (QCoreApplication::instance())
            return false;
        m_state->passed = signatureHolds(m_state->program, m_state->signing); // no event loop
        return true;
    }
    void await_suspend(std::coroutine_handle<> waiter)
    {
        std::thread([state = m_state, waiter] {
            state->passed = signatureHolds(state->program, state->signing);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [waiter] { waiter.resume(); }, Qt::QueuedConnection);
        }).detach();
    }
    bool await_resume() const { return m_state->passed; }

private:
    struct State {
        QString program;
        CodeSigning signing;
        bool passed;
    };
    std::shared_ptr<State> m_state;
};

} // namespace

CodeSigning CodeSigning::builtIn()
{
    return {QString::fromUtf8(BuildConfig::signingTeam), QByteArray(BuildConfig::trustAnchorPem)};
}

std::optional<QString> sha256Hex(const QString &file)
{
    FileBytes bytes;
    if (!bytes.load(file))
        return std::nullopt;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    const DigestContextPtr context(EVP_MD_CTX_new());
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1
        || EVP_DigestUpdate(context.get(), bytes.data(), static_cast<size_t>(bytes.size())) != 1
        || EVP_DigestFinal_ex(context.get(), digest, &length) != 1)
        return std::nullopt;
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(digest), static_cast<qsizetype>(length)).toHex());
}

std::optional<EngineError> verifySHA(const QString &file, const std::optional<QString> &expected,
                                     const QString &label)
{
    if (!expected)
        return EngineError::checksum(label);
    const auto digest = sha256Hex(file);
    if (!digest || *digest != expected->toLower())
        return EngineError::checksum(label);
    return std::nullopt;
}

namespace {

bool checkSignature(const QString &program, const CodeSigning &signing)
{
    if (signing.team.isEmpty() || signing.anchorPem.isEmpty())
        return false; // a build without an anchor trusts no signature

    QFile signatureFile(program + QStringLiteral(".sig"));
    if (!signatureFile.open(QIODevice::ReadOnly))
        return false;
    // A detached signature is a few kilobytes; anything this large is not one.
    const QByteArray signature = signatureFile.read(1 << 20);
    FileBytes content;
    if (signature.isEmpty() || !signatureFile.atEnd() || !content.load(program)
        || content.size() > INT_MAX)
        return false;

    const BioPtr signatureBio(BIO_new_mem_buf(signature.constData(), int(signature.size())));
    const CmsPtr cms(signatureBio ? d2i_CMS_bio(signatureBio.get(), nullptr) : nullptr);
    if (!cms || OBJ_obj2nid(CMS_get0_type(cms.get())) != NID_pkcs7_signed
        || CMS_is_detached(cms.get()) != 1)
        return false;

    const BioPtr anchorBio(
        BIO_new_mem_buf(signing.anchorPem.constData(), int(signing.anchorPem.size())));
    const X509Ptr anchor(anchorBio ? PEM_read_bio_X509(anchorBio.get(), nullptr, nullptr, nullptr)
                                   : nullptr);
    const StorePtr store(X509_STORE_new());
    if (!anchor || !store || X509_STORE_add_cert(store.get(), anchor.get()) != 1)
        return false;
    // Only the anchor is trusted: no default paths, no system store. The S/MIME purpose that
    // CMS would check by default is replaced; code-signing use is checked below instead.
    X509_STORE_set_purpose(store.get(), X509_PURPOSE_ANY);
    // A program signed last year stays valid after its signer's certificate has expired:
    // the chain, the code-signing use and the team decide, not today's date.
    X509_STORE_set_flags(store.get(), X509_V_FLAG_NO_CHECK_TIME);

    static const char nothing = 0; // an empty program still needs a readable buffer
    const BioPtr contentBio(content.size() > 0
                                ? BIO_new_mem_buf(content.data(), int(content.size()))
                                : BIO_new_mem_buf(&nothing, 0));
    if (!contentBio)
        return false;
    // Binary: the program's bytes as they are on disk, no text canonicalisation.
    if (CMS_verify(cms.get(), nullptr, store.get(), contentBio.get(), nullptr, CMS_BINARY) != 1)
        return false;

    const SignersPtr signers(CMS_get0_signers(cms.get()));
    const int count = signers ? sk_X509_num(signers.get()) : 0;
    if (count == 0)
        return false;
    const QByteArray team = signing.team.toUtf8();
    for (int i = 0; i < count; ++i) {
        X509 *signer = sk_X509_value(signers.get(), i);
        if (!allowsCodeSigning(signer) || !belongsToTeam(signer, team))
            return false;
    }
    return true;
}

} // namespace

bool signatureHolds(const QString &program, const CodeSigning &signing)
{
    const bool passed = checkSignature(program, signing);
    ERR_clear_error(); // what a failed check left on this thread's error queue
    return passed;
}

QCoro::Task<std::optional<EngineError>> verifySignature(QString program, CodeSigning signing,
                                                        QString label)
{
    SignatureCheck check(std::move(program), std::move(signing));
    const bool passed = co_await check;
    if (!passed)
        co_return EngineError::signature(label);
    co_return std::nullopt;
}
