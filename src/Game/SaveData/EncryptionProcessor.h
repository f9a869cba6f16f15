#pragma once

#include <array>

#include "Engine/Core/NamedEnum.h"
#include "Game/SaveData/DataProcessor.h"

namespace Quorvant::SaveData {

NAMED_ENUM(PaddingMode, None = 1, PKCS7, Zeros, ANSIX923, ISO10126);

/// The AES-256-CBC stage. It keeps casual editors out of the file; it keeps no secrets, since the key
/// texts ship with the game, and the file format has one IV for every save.
class EncryptionProcessor : public ADataProcessor {
public:
    using Key = std::array<unsigned char, 32>;
    using IV = std::array<unsigned char, 16>;

    static void Describe(Schema<EncryptionProcessor>& schema);

    std::unique_ptr<Stream> LoadData(Stream& input) const override;
    std::unique_ptr<Stream> SaveData(Stream& output) const override;
    /// Raises `std::invalid_argument` for a stream that is no cipher stream.
    void CloseStream(Stream& stream) const override;

    /// SHA-256 of `primaryKey`.
    Key GetEncryptionKey() const;
    /// MD5 of `secondaryKey`.
    IV GetIVData() const;

    std::string primaryKey = "Quartzline";
    std::string secondaryKey = "PebbleOx";
    PaddingMode paddingMode = PaddingMode::PKCS7;
};

}  // namespace Quorvant::SaveData
