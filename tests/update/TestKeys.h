// Ed25519 key pairs and signatures made on the spot for the tests.
#pragma once

#include <string>
#include <string_view>

namespace testkeys {

struct KeyPair {
    std::string privatePem;     // PKCS#8 PEM, as `openssl genpkey` writes it
    std::string publicBase64;   // base64 of the 32 raw public key bytes
};

KeyPair MakeKeyPair();
// Base64 of the 64-byte signature of data, without a line break.
std::string Sign(const KeyPair& key, std::string_view data);

} // namespace testkeys
