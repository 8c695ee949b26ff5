// The publisher signs each new program file with Ed25519; the update package
// carries the signature beside the file as base64 on one line. The updater
// starts the new program only when the signature verifies against the
// publisher's public key compiled into the build.
#pragma once

#include <string>
#include <string_view>

namespace update {

// Standard base64 with padding, nothing else allowed (no line breaks, no
// blanks). False on any other text.
bool DecodeBase64(std::string_view text, std::string& bytes);
std::string EncodeBase64(std::string_view bytes);

// Checks an Ed25519 signature over data. signatureText is the content of a
// signature file: base64 of exactly 64 bytes, optionally followed by one line
// break. publicKeyBase64 is base64 of the 32 raw key bytes.
bool VerifySignature(std::string_view data, std::string_view signatureText,
                     std::string_view publicKeyBase64, std::string* error = nullptr);

// The same for a file and its signature file (UTF-8 paths).
bool VerifyFileSignature(const std::string& filePath, const std::string& signaturePath,
                         std::string_view publicKeyBase64, std::string* error = nullptr);

} // namespace update
