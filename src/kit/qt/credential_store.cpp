/*
 * Keeps secrets under one service name in the system keychain when built with QtKeychain;
 * otherwise it reports the store as absent and keeps nothing. Every read, write and erase first
 * checks availability, which a probe read learns once per run. Each then runs a single job
 * synchronously through RunJob.
 */
#include "kit/qt/credential_store.h"

#ifdef VESKAR_HAVE_KEYCHAIN
#include <qt6keychain/keychain.h>

#include <QEventLoop>
#endif

namespace kit::qt {

#ifdef VESKAR_HAVE_KEYCHAIN
namespace {

constexpr const char* kService = "veskar-console";

// Keychain jobs finish asynchronously: wait for this one job with a loop of its own, which ends
// as soon as the job reports.
void RunJob(QKeychain::Job& job) {
    // The job lives on the stack, so it must not delete itself when it finishes.
    job.setAutoDelete(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    // User input is held back while waiting, so the operator cannot act on windows during a
    // keychain call.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

int& Availability() {  // -1 unknown, 0 no, 1 yes
    static int known = -1;
    return known;
}

}  // namespace

bool CredentialStoreAvailable() {
    if (Availability() < 0) {
        QKeychain::ReadPasswordJob probe(QString::fromLatin1(kService));
        probe.setKey(QStringLiteral("availability-probe"));
        RunJob(probe);
        auto error = probe.error();
        // A missing probe entry still proves that the store answers. Any other error marks the
        // store unavailable for the rest of the run, because the result is cached.
        Availability() = (error == QKeychain::NoError || error == QKeychain::EntryNotFound) ? 1 : 0;
    }
    return Availability() == 1;
}

std::optional<std::string> ReadCredential(const std::string& key) {
    if (!CredentialStoreAvailable()) return std::nullopt;
    QKeychain::ReadPasswordJob job(QString::fromLatin1(kService));
    job.setKey(QString::fromStdString(key));
    RunJob(job);
    if (job.error() != QKeychain::NoError) return std::nullopt;
    return job.textData().toStdString();
}

bool WriteCredential(const std::string& key, const std::string& secret) {
    if (!CredentialStoreAvailable()) return false;
    QKeychain::WritePasswordJob job(QString::fromLatin1(kService));
    job.setKey(QString::fromStdString(key));
    job.setTextData(QString::fromStdString(secret));
    RunJob(job);
    return job.error() == QKeychain::NoError;
}

void EraseCredential(const std::string& key) {
    if (!CredentialStoreAvailable()) return;
    QKeychain::DeletePasswordJob job(QString::fromLatin1(kService));
    job.setKey(QString::fromStdString(key));
    RunJob(job);
}

#else

bool CredentialStoreAvailable() {
    return false;
}
std::optional<std::string> ReadCredential(const std::string&) {
    return std::nullopt;
}
bool WriteCredential(const std::string&, const std::string&) {
    return false;
}
void EraseCredential(const std::string&) {}

#endif

}  // namespace kit::qt
