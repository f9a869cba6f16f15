#pragma once

#include "Engine/Scene/Component.h"

/// Opens the attribution service's click link, which leads to the store page of Morvik.
class OpenMorvikAppStore : public Component {
public:
    static void Describe(Schema<OpenMorvikAppStore>& schema);

    void OpenAppStore();
};
