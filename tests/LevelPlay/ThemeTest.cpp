/*
 * Loads themed prefabs for each Environment value and checks that the theme's name alone is enough
 * to find its art and animations. NameOf gives that name, which serves both as the `theme` value
 * and as part of the asset paths, so an environment without matching assets fails here under its
 * own name.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Object.h"
#include "Game/Definitions/Environment.h"
#include "Support/TestEngine.h"

namespace {

const auto environments = ValuesOf<Tandrel::Environment>();

TEST(Theme, OneWordChoosesGroundAndBackdrop) {
    TestEngine engine;
    for (auto environment : environments) {
        const std::string theme = NameOf(environment);
        const auto level = engine.Load(fmt::format(
            "{{use: Props/Level, active: false, theme: {}, children: [{{use: Props/Ground}}]}}", theme));
        for (const char* part : {"Ground", "Backdrop"}) {
            // The expected sprite is loaded through its explicit path, so the comparison shows
            // which picture the theme chose and not merely that some picture was found.
            const auto wanted =
                engine.Load(fmt::format("SpriteRenderer: {{sprite: Art/Themes/{}/{}}}", theme, part));
            EXPECT_TRUE(level->Find(part)->Get<SpriteRenderer>()->sprite ==
                        wanted->Get<SpriteRenderer>()->sprite)
                << theme << " " << part;
        }
    }
}

TEST(Theme, EveryCostumePlaysAllOfTheHerosAnimations) {
    TestEngine engine;
    for (auto environment : environments) {
        const std::string theme = NameOf(environment);
        const auto skin = engine.Load("use: Characters/Skins/" + theme);
        engine.Load("use: Characters/Wins/" + theme);
        for (const char* death : {"SwordFall", "Squash", "Explosion", "Abduction"})
            engine.Load(fmt::format("{{use: Characters/Deaths/{}, theme: {}}}", death, theme));
        // Each state gets a run of the engine before the next replaces it, so errors raised while
        // it plays are reported too.
        for (const char* state : {"Idle", "Walk", "Win"}) {
            skin->Get<Animator>()->Play(state);
            engine.Run(10);
        }
        EXPECT_EQ(engine.TakeErrors(), std::vector<std::string>()) << theme;
    }
}

}  // namespace
