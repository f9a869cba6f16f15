#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

class SpriteRenderer;
namespace Tandrel {
enum class Environment : int;
}

/// The letterbox bars around a level.
class ViewportBars : public Component {
public:
    static void Describe(Schema<ViewportBars>& schema);

    static inline Handle<ViewportBars> Inst;

    /// Gives every bar the theme's colour. Fails on a theme that has none.
    void UpdateBarColors(Tandrel::Environment environment);
    void UpdateBarColors(Color color);

private:
    void OnWake() override { Inst = this; }

    std::vector<Handle<SpriteRenderer>> barRenderers;
    std::vector<Color> colorPerEnvironment;
};
