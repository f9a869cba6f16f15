#pragma once

#include <memory>
#include <vector>

#include "Game/SaveData/Stream.h"

template <class T>
class Schema;

namespace Quorvant::SaveData {

/// One stage between a profile's JSON text and its file.
class ADataProcessor {
public:
    virtual ~ADataProcessor() = default;

    /// The stream that reads `input` through this stage. Reading raises an exception on bad data.
    virtual std::unique_ptr<Stream> LoadData(Stream& input) const = 0;
    /// The stream that writes to `output` through this stage.
    virtual std::unique_ptr<Stream> SaveData(Stream& output) const = 0;
    /// Closes a stream that this stage returned.
    virtual void CloseStream(Stream& stream) const { stream.Close(); }
};

/// A chain of stages. The first touches the file and the last the text: [A, B] stores A(B(JSON)).
class DataProcessingBlock {
public:
    using Stages = std::vector<std::shared_ptr<const ADataProcessor>>;

    DataProcessingBlock(Stages stages = {}) { AssignProcessors(std::move(stages)); }

    const Stages& Processors() const { return processors; }
    /// Empty entries are left out.
    void AssignProcessors(Stages stages) {
        processors = std::move(stages);
        std::erase(processors, nullptr);
    }

private:
    Stages processors;
};

}  // namespace Quorvant::SaveData
