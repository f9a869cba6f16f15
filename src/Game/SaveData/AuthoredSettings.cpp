// The data manager of a run, and how its settings are written in content.

#include "Engine/Assets/Content.h"
#include "Engine/Assets/Schema.h"
#include "Engine/Core/PerRun.h"
#include "Game/SaveData/CompressionProcessor.h"
#include "Game/SaveData/DataManager.h"
#include "Game/SaveData/EncryptionProcessor.h"
#include "Game/SaveData/ProfileArchive.h"

namespace Quorvant::SaveData {
namespace {

// Empty until Instance is first called; HasInstance looks without creating it.
PerRun<std::optional<DataManager>> instance;

}  // namespace

/// A map with one key, which names the stage and holds its settings.
static void Read(const Node& node, std::shared_ptr<const ADataProcessor>& stage, const ReadContext&) {
    // The key chooses the class, so a map with no key or with two has no single meaning and fails.
    // A sole key CompressionProcessor, holding compression: Fastest, gives a gzip stage at that
    // level.
    if (node.Entries().size() != 1) node.Fail("expected one stage, not '{}'", node.Dump());
    const Node& settings = node.Entries().front();
    if (settings.key == "CompressionProcessor")
        stage = std::make_shared<CompressionProcessor>(ReadAs<CompressionProcessor>(settings));
    else if (settings.key == "EncryptionProcessor")
        stage = std::make_shared<EncryptionProcessor>(ReadAs<EncryptionProcessor>(settings));
    else
        node.Fail("unknown stage '{}'", settings.key);
}

static void Read(const Node& node, DataProcessingBlock& block, const ReadContext&) {
    // The order in content matters: the first stage listed works next to the file, and the last
    // one next to the JSON text.
    block.AssignProcessors(ReadAs<DataProcessingBlock::Stages>(node));
}

/// `type` names the profile's class, and `path` the JSON file that holds it as a save would.
static void Read(const Node& node, std::shared_ptr<DataProfile>& profile, const ReadContext&) {
    BlamingNode(node, [&] {
        // The type comes first, as it creates the object that the JSON then fills. The name is set
        // before reading, so that messages about the profile can name its file.
        DataProfileType type;
        type.SetType(node.At("type").Text());
        profile = type.Type()->create();
        profile->name = node.At("path").Text();
        ProfileArchive::FromJsonOverwrite(Content::ReadFile(profile->name, ".json"), *profile);
    });
}

void CompressionProcessor::Describe(Schema<CompressionProcessor>& schema) {
    // The quoted names here and below are the keys that content uses, so renaming one means
    // changing the content too.
    schema.Field("compression", &CompressionProcessor::compression);
}

void EncryptionProcessor::Describe(Schema<EncryptionProcessor>& schema) {
    schema.Field("primaryKey", &EncryptionProcessor::primaryKey)
        .Field("secondaryKey", &EncryptionProcessor::secondaryKey)
        .Field("paddingMode", &EncryptionProcessor::paddingMode);
}

void DataManager::Settings::Describe(Schema<Settings>& schema) {
    schema.Field("dataStorageSubDirectory", &Settings::dataStorageSubDirectory)
        .Field("dataFileName", &Settings::dataFileName)
        .Field("dataStorageExtension", &Settings::dataStorageExtension)
        .Field("saveActiveOnDestroy", &Settings::saveActiveOnDestroy)
        .Field("processProfileSaves", &Settings::processProfileSaves)
        .Field("processingBlock", &Settings::processingBlock)
        .Field("defaultDataProfile", &Settings::defaultDataProfile)
        .Field("debugOverrideDataProfile", &Settings::debugOverrideDataProfile);
}

DataManager::Settings DataManager::Settings::Authored() {
    // Without an authored file the manager runs on the defaults of the Settings members.
    if (!Content::Locate(RESOURCES_FILE_LOCATION, ".yaml")) return {};
    return ReadAs<Settings>(Content::Document(RESOURCES_FILE_LOCATION));
}

DataManager& DataManager::Instance() {
    // The settings are read on the first call only; later calls return the same manager.
    if (!HasInstance()) instance->emplace(Settings::Authored());
    return **instance;
}

bool DataManager::HasInstance() { return instance->has_value(); }

}  // namespace Quorvant::SaveData
