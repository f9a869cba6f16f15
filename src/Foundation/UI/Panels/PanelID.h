#pragma once

#include "Engine/Core/NamedEnum.h"

/// Names a screen. The number indexes the panel manager's table.
NAMED_ENUM(PanelID, None = -1, Popups, HUD, MainMenu, Settings, LevelSelect, PencilSelect, EOR,
           SketchbookSelect, Nav, Currency, Jackpot = 11, SeasonSelect, Scratchie, DrawIn, GameSelect,
           DrawInSelect, DailyChallenges, ColourIt, MinigameSelect, ColourItSelect, AdventCalendar);
