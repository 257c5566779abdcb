#include "platform/host/MD5.h"

// OpenSSL's own digest routines, not its EVP interface: EVP fetches each algorithm from a
// provider on its first use, about a millisecond that every start paid for the settings
// file's digest. The routines are deprecated in OpenSSL 3 but compute the same digests.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/md5.h>
#include <openssl/sha.h>

#include "platform/host/Sha256.h"

namespace platform {

namespace {

std::string hexOf(const unsigned char* digest, unsigned int length) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 15]);
    }
    return out;
}

}  // namespace

std::string MD5::EncodeString(std::string_view text) {
    MD5_CTX ctx;
    unsigned char digest[MD5_DIGEST_LENGTH];
    if (MD5_Init(&ctx) != 1 || MD5_Update(&ctx, text.data(), text.size()) != 1 ||
        MD5_Final(digest, &ctx) != 1) {
        return {};
    }
    return hexOf(digest, MD5_DIGEST_LENGTH);
}

Sha256::Sha256() : ctx_(new SHA256_CTX) {
    if (SHA256_Init(static_cast<SHA256_CTX*>(ctx_)) != 1) {
        delete static_cast<SHA256_CTX*>(ctx_);
        ctx_ = nullptr;
    }
}

Sha256::~Sha256() { delete static_cast<SHA256_CTX*>(ctx_); }

void Sha256::update(std::string_view bytes) {
    if (ctx_ && SHA256_Update(static_cast<SHA256_CTX*>(ctx_), bytes.data(), bytes.size()) != 1) {
        delete static_cast<SHA256_CTX*>(ctx_);
        ctx_ = nullptr;
    }
}

std::string Sha256::hexDigest() {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    if (!ctx_ || SHA256_Final(digest, static_cast<SHA256_CTX*>(ctx_)) != 1) return {};
    delete static_cast<SHA256_CTX*>(ctx_);
    ctx_ = nullptr;  // called once
    return hexOf(digest, SHA256_DIGEST_LENGTH);
}

std::string Sha256::of(std::string_view bytes) {
    Sha256 sum;
    sum.update(bytes);
    return sum.hexDigest();
}

}  // namespace platform
