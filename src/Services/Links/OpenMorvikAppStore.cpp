/*
 * Builds a click address from the host and token in the platform settings and hands it to the
 * opener. The token is escaped because it becomes part of the address's path.
 */
#include "Services/Links/OpenMorvikAppStore.h"

#include "Engine/Assets/Schema.h"
#include "Platform/Host.h"
#include "Platform/Http.h"
#include "Platform/Opener.h"

REGISTER_COMPONENT(OpenMorvikAppStore);

void OpenMorvikAppStore::Describe(Schema<OpenMorvikAppStore>& schema) {
    schema.Operation("OpenAppStore", &OpenMorvikAppStore::OpenAppStore);
}

void OpenMorvikAppStore::OpenAppStore() {
    Platform::Host& host = Platform::Host::Current();
    host.opener->OpenAddress(host.settings.attributionClickHost + "/v0/click/" +
                             Platform::EscapeForAddress(host.settings.attributionClickToken));
}
