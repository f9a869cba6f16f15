#pragma once

#include <gtest/gtest.h>

#include "Platform/Host.h"
#include "Platform/Opener.h"
#include "Support/TestEngine.h"

/// The game's real scene, which a test starts once it has put its stand-ins in place.
class ServicesFixture : public testing::Test {
protected:
    static Platform::Host& Host() { return Platform::Host::Current(); }
    static Platform::RecordingOpener& Opened() {
        return dynamic_cast<Platform::RecordingOpener&>(*Host().opener);
    }
    static bool Holds(const std::string& text, std::string_view part) { return text.find(part) != text.npos; }

    template <class StandIn, class Service>
    static StandIn& Replace(std::unique_ptr<Service>& service) {
        service = std::make_unique<StandIn>();
        return static_cast<StandIn&>(*service);
    }

    void Start() {
        scene = engine.Load("use: Scenes/Main");
        SetFocus(true);
    }
    void SetFocus(bool focused) {
        using enum Platform::InputEvent::Kind;
        engine.Send({focused ? FocusGained : FocusLost});
    }
    std::string DataFile(const std::string& name) const {
        return Platform::Files::Read(engine.DataFolder() + "/" + name).value_or("");
    }
    /// The errors logged since they were last taken, a line each.
    std::string Errors() {
        std::string lines;
        for (const std::string& error : engine.TakeErrors()) lines += error + "\n";
        return lines;
    }

    TestEngine engine;
    Handle<Object> scene;
};
