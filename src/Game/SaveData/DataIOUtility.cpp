/*
 * Carries profiles between objects, JSON text and file bytes. Loading reads the whole file into
 * memory, draws the text through the stacked stages and fills a new profile from it. Saving sends
 * the text through the same stack the other way, and touches the file only after the last stage
 * has closed. Cloning is a JSON round trip without stages or file.
 */
#include "Game/SaveData/DataIOUtility.h"

#include <algorithm>
#include <system_error>

#include "Game/SaveData/ProfileArchive.h"
#include "Platform/Files.h"
#include "Platform/Host.h"
#include "Platform/Log.h"

namespace Quorvant::SaveData::DataIOUtility {
namespace {

/// The streams of a block's stages, stacked on the file's bytes.
class StreamStack {
public:
    using Open = std::unique_ptr<Stream> (ADataProcessor::*)(Stream&) const;

    // Each stage opens on the one before: with stages A and B, A opens on the file and B on A. A
    // save therefore passes B and then A, and a load undoes A before B. The file and the block
    // must outlive the stack.
    StreamStack(Stream& file, const DataProcessingBlock& block, Open open)
        : file(file), stages(block.Processors()) {
        for (const auto& stage : stages) streams.push_back((*stage.*open)(Top()));
    }

    Stream& Top() { return streams.empty() ? file : *streams.back(); }

    void Close() {
        // Closes from the top down, B before A, so that the stream below is still open for
        // whatever closing writes.
        for (; !streams.empty(); streams.pop_back()) stages[streams.size() - 1]->CloseStream(Top());
    }

private:
    Stream& file;
    const DataProcessingBlock::Stages& stages;
    std::vector<std::unique_ptr<Stream>> streams;
};

}  // namespace

std::string GetStoragePath(std::string_view name, std::string_view extension, std::string_view subDirectory) {
    std::string folder(subDirectory);
    std::replace(folder.begin(), folder.end(), '\\', '/');
    std::string fileName = fmt::format("{0}.{1}", name, extension);
    std::replace(fileName.begin(), fileName.end(), '\\', '/');
    using Platform::Files::Join;
    // Folder a\b, name slot and extension dat give a/b/slot.dat under the data folder.
    return Join(Join(Platform::Host::Current().device.dataFolder, folder), fileName);
}

std::shared_ptr<DataProfile> LoadProfile(const std::string& filePath, const ProfileClass& profileType,
                                         const DataProcessingBlock& processingBlock) {
    std::shared_ptr<DataProfile> profile;
    try {
        std::optional<std::string> bytes = Platform::Files::Read(filePath, largestProfileBytes);
        // Null means a missing file only; damage raises, so a caller can tell a new player from a
        // broken save.
        if (!bytes) return nullptr;
        // Plain JSON that is empty changes nothing, but no stage writes nothing.
        if (bytes->empty() && !processingBlock.Processors().empty())
            throw std::runtime_error("the file is empty");

        MemoryStream file(std::move(*bytes));
        StreamStack streams(file, processingBlock, &ADataProcessor::LoadData);
        const std::string text = streams.Top().ReadToEnd();
        streams.Close();

        profile = profileType.create();
        profile->name = filePath;
        ProfileArchive::FromJsonOverwrite(text, *profile);
    } catch (const std::system_error& failure) {
        // system_error is itself a std::exception, so it has to be caught before the general case.
        throw UnreadableFile(fmt::format("{} cannot be read: {}", filePath, failure.code().message()));
    } catch (const std::exception& failure) {
        throw UnreadableFile(fmt::format("{} cannot be read: {}", filePath, failure.what()));
    }
    // Outside the try, so what this step throws is not reported as an unreadable file.
    profile->ProcessPostDeserialisation();
    return profile;
}

void SaveProfile(const std::string& filePath, DataProfile& profile,
                 const DataProcessingBlock& processingBlock) {
    profile.ProcessPreSerialisation();
    MemoryStream file;
    StreamStack streams(file, processingBlock, &ADataProcessor::SaveData);
    streams.Top().Write(ProfileArchive::ToJson(profile));
    // Must come before the bytes are taken, as a stage may write its last output on closing.
    streams.Close();
    Platform::Files::Replace(filePath, file.ReadToEnd());
}

std::shared_ptr<DataProfile> CloneProfileFromBase(DataProfile& base, const ProfileClass& profileType) {
    if (!profileType.includes(&base)) {
        Log::Error(
            "DataIOUtility is unable to clone the base profile '{0}' for use as type '{1}' as they are "
            "non-compatible",
            base.name, profileType.name);
        return nullptr;
    }
    // Made in the base's own class, which may derive from the requested one, so the members of the
    // derived class are copied too.
    std::shared_ptr<DataProfile> clone = ProfileClass::OfProfile(base).create();
    ProfileArchive::FromJsonOverwrite(ProfileArchive::ToJson(base), *clone);
    return clone;
}

}  // namespace Quorvant::SaveData::DataIOUtility
