#pragma once

#include "Engine/UI/Label.h"
#include "Foundation/UI/Binding/UiHookup.h"
#include "Foundation/Utilities/DateTime.h"

NAMED_ENUM(TimeFieldKey, CoinBoostTimer = 1, LimitedSeason = 5);

/// Shows a published time span as a countdown.
class TimeField : public ElementField<TimeFieldKey, Label, TimeSpan> {
public:
    static void Describe(Schema<TimeField>& schema);

    /// Starts at the largest unit in use, days only from four up: 4:00:00:00, 95:59:59, 59:59, 45.
    static std::string CountdownText(TimeSpan span);

private:
    void UpdateField(const TimeSpan& value) override;
};
