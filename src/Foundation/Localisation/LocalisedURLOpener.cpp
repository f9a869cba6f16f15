/*
 * Opens the address that was last passed to SetTextContent: the row's text in the current
 * language, or fallbackUrlToOpen when that text is empty.
 */
#include "Foundation/Localisation/LocalisedURLOpener.h"

#include "Engine/Assets/Schema.h"
#include "Platform/Host.h"
#include "Platform/Opener.h"

namespace Quorvant {

REGISTER_COMPONENT(LocalisedURLOpener);

void LocalisedURLOpener::Describe(Schema<LocalisedURLOpener>& schema) {
    schema.Inherit<UILocLabelBase>()
        .Field("fallbackUrlToOpen", &LocalisedURLOpener::fallbackUrlToOpen)
        .Operation("OpenURL", &LocalisedURLOpener::OpenURL);
}

void LocalisedURLOpener::OpenURL() { Platform::Host::Current().opener->OpenAddress(urlToOpen); }

}  // namespace Quorvant
