#pragma once

#include "Engine/Scene/Component.h"

namespace Quorvant {

/// Stands its rectangle on the other side of its parent while the language reads from right to left, so
/// that an icon which leads a word in English leads it in Arabic too. Pictures are not flipped.
class ReadingOrderMirror : public Component {
public:
    static void Describe(Schema<ReadingOrderMirror>& schema);

    /// Follows the current language.
    void Refresh();

private:
    void OnEnable() override { Refresh(); }

    bool mirrored = false;
};

}  // namespace Quorvant
