/*
 * Gives fixed numbers to the text-table rows that code asks for by name, and declares how content
 * reaches the same rows. A value is the row's place in the table, counted from 1 for the header
 * with blank lines left out, so Play = 6 reads the sixth row kept, allText[5] in LocTable. None is
 * 0, just below the first row, so looking it up by number gives an empty text. Inserting or
 * removing a row above a listed one shifts the text that each later number shows, so new rows
 * belong at the bottom.
 */
#pragma once

#include "Engine/Core/NamedEnum.h"

// Node and ReadContext appear below only by reference, so declaring them is enough; a source file
// that looks inside a node includes the definition itself. They are declared at global scope
// because the same lines inside Quorvant would name different types. A LocIDs value need not be
// one of the names below: LocIDNamed casts whatever row it finds, so an ID that stands only in the
// table, say in row 63, comes back as a LocIDs holding 63. Code that switches on a value has to
// allow for that. Where a name is both here and in the ID column, the number here wins.
struct Node;
struct ReadContext;

/// A row number of the text table. Saved games hold these numbers, so they never change meaning. Texts that
/// only content uses have no name here: content finds any row by its ID column.
NAMED_ENUM(
    LocIDs, None = 0, Confirm_Yes = 2, Confirm_No = 3, Confirm_Ok = 4, Confirm_Cancel = 5, Play = 6,
    Language = 7, RateUs_Review = 8, RateUs_Enjoying = 9, RateUs_Later = 10, RateUs_Rate = 11,
    Current_Language_Name = 12, Haptics = 14, Privacy_Policy = 15, Terms_Of_Service = 16, Credits = 17,
    Achievements = 19, New = 20, Free = 21, Settings = 22, Pencil = 23, Pen = 24, Rainbow = 25, Failed = 26,
    Success = 28, Aqua_Pencil = 31, Blue_Pen = 32, Green_Highlighter = 33, Grey_Pencil = 34,
    Orange_Pencil = 35, Paintbrush = 36, Pink_Pen = 37, Purple_Pen = 38, Sunset = 39, Yellow_Highlighter = 40,
    Carrot = 41, Cloud = 42, Crayon = 43, Fairy = 44, Glitter = 45, Glue = 46, Gold = 47, Heart = 48,
    Honey = 49, Icing = 50, Rocket = 51, Snowman = 52, Star = 53, Sword = 54, Syringe = 55, TNT = 56,
    Train = 57, Feather = 58, Unicorn = 59, UseHint = 60, HintPrompt = 61, LevelComplete = 136, Level = 137,
    AdUnavailable = 140, Unavailable = 141, NoCoinsEarned = 142, MustEarnCoins = 143, EORStarAd = 153,
    Popup_Quit = 154, Generic_Quit = 155, Snake = 157, Piranha = 158, Wizard = 159, Icicle = 160, Laser = 161,
    ComingSoon = 162, Season = 163, Notifications = 168, NotificationsPrompt = 169, LocalNotification1 = 170,
    LocalNotification2 = 171, LocalNotification3 = 172, LocalNotification4 = 173, LocalNotification5 = 174,
    LocalNotification6 = 175, LocalNotification7 = 176, LocalNotification8 = 177, American = 178,
    Hotdog = 179, UnlockSeason3 = 180, ChallengeLevel = 191, ChallengeLevelComplete = 192,
    HalloweenPen1 = 193, HalloweenPen2 = 194, HalloweenPen3 = 195, HalloweenPen4 = 196, HalloweenPen5 = 197,
    HalloweenPen6 = 198, HalloweenPen7 = 199, HalloweenPen8 = 200, HalloweenPen9 = 201, HalloweenPen10 = 202,
    Minigames = 203, ShareText = 225, DaysLeft = 238, HrsLeft = 239, MinsLeft = 240, SecsLeft = 241,
    Koalapen = 244, Vegemitepen = 245, Kangaroopen = 246, Meatpiepen = 247, Halloween = 254, DiskFull = 255,
    GenericError = 256, Locked = 257, EarnRareRewards = 258, EarnAwards = 259, Get = 260, TapToContinue = 261,
    PendingAttempts = 262, GetNow = 263, LuckyPen = 264, NewPenProgress = 265, NoThanks = 266,
    LuckyPickReward = 267, PenObtainedDiscount = 268, LuckyPenLoading = 269, ChalkBoardTap = 270,
    Christmas = 271, Reindeer = 272, CandyCane = 273, Mistletoe = 274, Santa = 275, LimitedTimeOnly = 276,
    PlayNow = 277, LimitedChristmasMessage = 278, UnlockNewPens = 279, DrawALine = 280, StopTheHazard = 281,
    StopTheWind = 282, DrawARamp = 283, Erase = 284, TurnCharacterAround = 285, LunarNewYear = 286,
    SaveDataLoadFail = 287, Reset = 288, LimitedLNYMessage = 289, Easter = 290, LimitedEasterMessage = 291,
    IndependenceDay = 292, LimitedIndependenceMessage = 293, LimitedHalloweenMessage = 294,
    LimitedChristmasMessage2021 = 296, pencil_gray = 297, pencil_green = 298, pencil_pink = 299,
    pencil_crayon = 300, pencil_fountian_red = 301, pencil_fountain_blue = 302, pencil_fountain_yellow = 303,
    pencil_highlighter_orange = 304, pencil_highlighter_pink = 305, pencil_highlighter_green = 306,
    pencil_brush_pink = 307, pencil_brush_cyan = 308, pencil_sparkler = 309, pencil_flower = 310,
    pencil_star = 311, pencil_log = 312, pencil_maple = 313, pencil_hammer = 314, pencil_axe = 315,
    pencil_shovel = 316, pencil_drumstick = 317, pencil_corn = 318, pencil_blower = 319, pencil_toxic = 320,
    pencil_cactus = 321, pencil_umbrella = 322, pencil_bear = 323, pencil_chicken = 324,
    pencil_wateringcan = 325, pencil_toothpaste = 326, pencil_snail = 327, pencil_snowglobe = 328,
    pencil_caterpillar = 329, pencil_butterfly = 330, pencil_dolphin = 331, pencil_mustard = 332,
    pencil_lava = 333, pencil_watermelon = 334, pencil_jewel = 335, pencil_cutlass = 336,
    pencil_penguin = 337, pencil_satellite = 338, pencil_squid = 339, pencil_spyglass = 340,
    pencil_planet = 341, pencil_bee = 342, pencil_christmas = 343, pencil_icecream = 344, pencil_pie = 345,
    pencil_conch = 346, pencil_lightning = 347, pencil_flamingo = 348, Coming_Soon = 354);

/// The value of that name, or the row that has it in the table's ID column. Fails when there is none.
LocIDs LocIDNamed(std::string_view name);
/// Content gives such a name, or a row number.
void Read(const Node& node, LocIDs& value, const ReadContext& context);
