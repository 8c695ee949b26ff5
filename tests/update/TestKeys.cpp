/*
 * Makes throwaway Ed25519 key pairs through OpenSSL and signs with them, so a KeyPair carries only
 * strings. MakeKeyPair exports the public key as base64 of its 32 raw bytes and the private key as
 * PEM. Sign reads that PEM back before each signature. Every OpenSSL object is held in a
 * unique_ptr with its matching free function, so the throws on failure leak nothing.
 */
#include "TestKeys.h"

#include "update/Signature.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>
#include <stdexcept>

namespace testkeys {
namespace {

using PKey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

PKey LoadPrivate(const std::string& pem)
{
    const std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.data(), int(pem.size())), &BIO_free);
    // No password callback or passphrase is given, which matches the unencrypted PEM that
    // MakeKeyPair writes.
    PKey key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr), &EVP_PKEY_free);
    if (!key)
        throw std::runtime_error("cannot read test key");
    return key;
}

} // namespace

KeyPair MakeKeyPair()
{
    const std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(
        EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), &EVP_PKEY_CTX_free);
    EVP_PKEY* raw = nullptr;
    if (!ctx || EVP_PKEY_keygen_init(ctx.get()) != 1 || EVP_PKEY_keygen(ctx.get(), &raw) != 1)
        throw std::runtime_error("cannot make test key");
    const PKey key(raw, &EVP_PKEY_free);

    KeyPair pair;
    unsigned char pub[32];
    std::size_t pubLen = sizeof pub;
    if (EVP_PKEY_get_raw_public_key(key.get(), pub, &pubLen) != 1 || pubLen != 32)
        throw std::runtime_error("cannot read test public key");
    pair.publicBase64 = update::EncodeBase64(std::string_view(reinterpret_cast<char*>(pub), pubLen));

    const std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    // A null cipher and null password write the private key as plain, unencrypted PEM.
    if (PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
        throw std::runtime_error("cannot write test key");
    char* data = nullptr;
    const long len = BIO_get_mem_data(bio.get(), &data);
    // BIO_get_mem_data points into the BIO's own buffer, so the bytes are copied out before bio is
    // freed.
    pair.privatePem.assign(data, std::size_t(len));
    return pair;
}

std::string Sign(const KeyPair& key, std::string_view data)
{
    const PKey pkey = LoadPrivate(key.privatePem);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned char sig[64];
    std::size_t sigLen = sizeof sig;
    // Ed25519 signs the whole message in one pass, hence the null digest at init and the single
    // EVP_DigestSign call; sigLen returns as 64.
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1
        || EVP_DigestSign(ctx.get(), sig, &sigLen, reinterpret_cast<const unsigned char*>(data.data()),
                          data.size()) != 1)
        throw std::runtime_error("cannot sign");
    return update::EncodeBase64(std::string_view(reinterpret_cast<char*>(sig), sigLen));
}

} // namespace testkeys
