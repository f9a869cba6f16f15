/*
 * Declares the save stage that gzips data on its way to the file and unpacks it on the way back,
 * with a level that affects saving only.
 */
#pragma once

#include "Engine/Core/NamedEnum.h"
#include "Game/SaveData/DataProcessor.h"

namespace Quorvant::SaveData {

NAMED_ENUM(CompressionLevel, Optimal, Fastest, NoCompression);

/// The gzip stage (RFC 1952).
class CompressionProcessor : public ADataProcessor {
public:
    static void Describe(Schema<CompressionProcessor>& schema);

    std::unique_ptr<Stream> LoadData(Stream& input) const override;
    std::unique_ptr<Stream> SaveData(Stream& output) const override;

    CompressionLevel compression = CompressionLevel::Fastest;
};

}  // namespace Quorvant::SaveData
