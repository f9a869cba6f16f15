/*
 * Encrypts and decrypts a profile's bytes with OpenSSL as they pass through a converting stream.
 * Saving pads the data to whole 16-byte blocks and then encrypts it; loading decrypts and then
 * checks and strips the padding. Each conversion needs the complete data in one call, because the
 * padding sits at its end and every call starts again from the same IV. The key and the IV are
 * derived anew from the stage's two texts each time.
 */
#include "Game/SaveData/EncryptionProcessor.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace Quorvant::SaveData {
namespace {

constexpr std::size_t blockSize = 16;
enum class Direction { Decrypt, Encrypt };

// A type of its own, so that `CloseStream` can recognise this stage's streams.
class CryptoStream : public ConvertingStream {
public:
    using ConvertingStream::ConvertingStream;
};

void Require(bool holds, const char* otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// `Hash` must be as large as the algorithm's output, since EVP_Digest writes all of it: 32 bytes
// for SHA-256, 16 for MD5.
template <class Hash>
Hash Digest(std::string_view text, const EVP_MD* algorithm) {
    Hash hash{};
    Require(EVP_Digest(text.data(), text.size(), hash.data(), nullptr, algorithm, nullptr),
            "the cipher's key could not be derived");
    return hash;
}

/// The filler that PKCS #7 or ANSI X9.23 prescribes; both end in its length.
std::string CountedPadding(std::size_t length, PaddingMode mode) {
    // The length must be at least 1 for `back` to be valid. For 3, PKCS7 gives the bytes 3, 3, 3
    // and ANSIX923 gives 0, 0, 3.
    std::string padding(length, mode == PaddingMode::PKCS7 ? static_cast<char>(length) : '\0');
    padding.back() = static_cast<char>(length);
    return padding;
}

std::string Padded(std::string text, PaddingMode mode) {
    // From 1 to 16: 20 bytes lack 12, and 32 bytes get a full extra block, so that the last byte
    // is a length even then. `Zeros` adds nothing to whole blocks.
    const std::size_t missing = blockSize - text.size() % blockSize;
    if (mode == PaddingMode::None) return text;
    if (mode == PaddingMode::Zeros) return text.append(missing % blockSize, '\0');
    std::string padding = CountedPadding(missing, mode);
    if (mode == PaddingMode::ISO10126) RAND_bytes(Bytes(padding), static_cast<int>(missing) - 1);
    return text + padding;
}

/// Zeros cannot be told from data, so they stay; both gzip and JSON end before them.
std::string Unpadded(std::string text, PaddingMode mode) {
    if (mode == PaddingMode::None || mode == PaddingMode::Zeros) return text;
    const std::size_t length = text.empty() ? 0 : static_cast<unsigned char>(text.back());
    // The filler of `ISO10126` is random, so its length byte is all that can be checked.
    Require(length >= 1 && length <= blockSize &&
                (mode == PaddingMode::ISO10126 || text.ends_with(CountedPadding(length, mode))),
            "the cipher's padding is invalid: the file is damaged or has another key");
    text.resize(text.size() - length);
    return text;
}

std::string Crypt(std::string blocks, const EncryptionProcessor& stage, Direction direction) {
    // When saving, this stops data that `PaddingMode::None` left at an uneven length.
    Require(blocks.size() % blockSize == 0, "the data is not a whole number of cipher blocks");
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                             EVP_CIPHER_CTX_free);
    // OpenSSL's own padding is switched off below, so the output is as long as the input, can
    // overwrite it in place and needs no final call.
    int length = static_cast<int>(blocks.size());
    Require(context &&
                EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, stage.GetEncryptionKey().data(),
                                  stage.GetIVData().data(), direction == Direction::Encrypt) &&
                EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
                EVP_CipherUpdate(context.get(), Bytes(blocks), &length, Bytes(blocks), length),
            "the cipher failed");
    return blocks;
}

}  // namespace

std::unique_ptr<Stream> EncryptionProcessor::LoadData(Stream& input) const {
    // The stream's callback keeps `this`, so the stage must outlive the stream.
    return std::make_unique<CryptoStream>(input, [this](std::string_view bytes) {
        return Unpadded(Crypt(std::string(bytes), *this, Direction::Decrypt), paddingMode);
    });
}

std::unique_ptr<Stream> EncryptionProcessor::SaveData(Stream& output) const {
    return std::make_unique<CryptoStream>(output, [this](std::string_view bytes) {
        return Crypt(Padded(std::string(bytes), paddingMode), *this, Direction::Encrypt);
    });
}

void EncryptionProcessor::CloseStream(Stream& stream) const {
    if (!dynamic_cast<CryptoStream*>(&stream)) {
        throw std::invalid_argument("EncryptionProcessor can't close a non CryptoStream object");
    }
    stream.Close();
}

EncryptionProcessor::Key EncryptionProcessor::GetEncryptionKey() const {
    return Digest<Key>(primaryKey, EVP_sha256());
}

// In CBC the IV affects only the first block, so a changed `secondaryKey` spoils the first 16
// bytes of an existing file while the rest still decrypts.
EncryptionProcessor::IV EncryptionProcessor::GetIVData() const { return Digest<IV>(secondaryKey, EVP_md5()); }

}  // namespace Quorvant::SaveData
