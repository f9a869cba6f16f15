#pragma once

#include <optional>
#include <vector>

#include "Foundation/UI/Panels/BasicPanel.h"

class Animator;
class Label;

/// The wheel that multiplies a round's coins. It spins as it opens, and again for each advert watched; the
/// last result is paid when it closes.
class PNL_Jackpot : public BasicPanel {
public:
    /// A prize, on one or more of the wheel's segments.
    struct MultiplierSpec {
        static void Describe(Schema<MultiplierSpec>& schema);
        float Probability() const { return probability; }

        float multiplier = 1;
        float probability = 0;
        std::vector<float> wheelRotations;  // degrees at which it stands under the pointer
    };

    static void Describe(Schema<PNL_Jackpot>& schema);
    static inline Handle<PNL_Jackpot> Inst;

    /// Spins again after an advert. The first `respin` also takes the first prize out of play.
    void BtnSpin(bool respin = false);
    /// The wheel has come to rest.
    void ShowSpin();
    void BtnClose();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnQuit() override;

    void Spin();
    void CollectPrize();

    std::vector<MultiplierSpec> multipliers;
    Handle<Animator> anim, characterAnim;
    Handle<Object> spinTransform;
    Handle<Label> coinsCollectedText, coinsWonText;

    bool spun = false;
    std::optional<MultiplierSpec> currentMulti;  // drawn and not yet paid
    std::vector<MultiplierSpec> currentMultis;   // still in play
};
