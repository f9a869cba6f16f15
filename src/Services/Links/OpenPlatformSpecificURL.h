#pragma once

#include "Engine/Scene/Component.h"

/// Opens one address on Apple phones and another everywhere else.
class OpenPlatformSpecificURL : public Component {
public:
    static void Describe(Schema<OpenPlatformSpecificURL>& schema);

    void OpenURL();

private:
    std::string urlIOS, urlAndroid;
};
