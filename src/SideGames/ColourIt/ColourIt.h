#pragma once

#include "Engine/Assets/Template.h"
#include "Engine/Scene/Component.h"

class ColouringInDefinition;

/// One picture to colour. In content it is just the path of its template.
struct ColourItPath {
    std::string path;
};

/// The pictures of the colouring game. A picture's place in the list is its identity.
class ColourIt : public Component {
public:
    static void Describe(Schema<ColourIt>& schema);
    static inline Handle<ColourIt> Inst;

    /// The picture last opened. It reaches the file with the next save.
    static int CurrentLevelIndex();
    static void SetCurrentLevelIndex(int index);

    /// Fails on an index outside the list.
    Template<ColouringInDefinition> LoadPicture(int index) const;

    std::vector<ColourItPath> colouringPaths;

private:
    void OnWake() override { Inst = this; }
};
