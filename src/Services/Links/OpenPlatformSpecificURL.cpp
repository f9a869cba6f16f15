/*
 * Chooses between two addresses set in the component's data and hands one to the opener. Android's
 * address also serves desktop, since only iOS is tested for.
 */
#include "Services/Links/OpenPlatformSpecificURL.h"

#include "Engine/Assets/Schema.h"
#include "Platform/Host.h"
#include "Platform/Opener.h"

REGISTER_COMPONENT(OpenPlatformSpecificURL);

void OpenPlatformSpecificURL::Describe(Schema<OpenPlatformSpecificURL>& schema) {
    schema.Field("urlIOS", &OpenPlatformSpecificURL::urlIOS)
        .Field("urlAndroid", &OpenPlatformSpecificURL::urlAndroid)
        .Operation("OpenURL", &OpenPlatformSpecificURL::OpenURL);
}

void OpenPlatformSpecificURL::OpenURL() {
    Platform::Host& host = Platform::Host::Current();
    host.opener->OpenAddress(host.device.kind == Platform::Kind::IOS ? urlIOS : urlAndroid);
}
