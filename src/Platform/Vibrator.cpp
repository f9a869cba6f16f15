/*
 * Plays rumble pulses through SDL's first haptic device, which is opened at the first pulse and
 * kept until destruction.
 */
#include "Platform/Vibrator.h"

#include <SDL.h>

namespace Platform {
namespace {

class SystemVibrator : public Vibrator {
public:
    ~SystemVibrator() override {
        // Closed by hand, because members are destroyed only after this body, when the haptic
        // subsystem has already quit.
        motor.reset();
        if (started) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    void Vibrate(float strength, float seconds) override {
        if (!searched) FindMotor();
        if (motor) SDL_HapticRumblePlay(motor.get(), strength, static_cast<Uint32>(seconds * 1000));
    }

private:
    void FindMotor() {
        // Set whatever the outcome, so a device without a motor is searched only once.
        searched = true;
        started = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
        if (started && SDL_NumHaptics() > 0) motor.reset(SDL_HapticOpen(0));
        if (motor && SDL_HapticRumbleInit(motor.get()) != 0) motor.reset();
    }

    std::unique_ptr<SDL_Haptic, void (*)(SDL_Haptic*)> motor{nullptr, SDL_HapticClose};
    bool searched = false;
    bool started = false;
};

}  // namespace

std::unique_ptr<Vibrator> MakeSystemVibrator() { return std::make_unique<SystemVibrator>(); }

}  // namespace Platform
