#pragma once

#include "Engine/Assets/Asset.h"
#include "Foundation/UI/Panels/BasicPanel.h"
#include "SideGames/ColourIt/FloodFill.h"
#include "SideGames/PopupWatch.h"

class Camera;
class ColouringInDefinition;
class ParticleEmitter;
class Sprite;
class UiRect;
class UI_ColourButton;

/// The colouring screen: a tap floods a region of the picture with the chosen colour.
class PNL_ColourIt : public BasicPanel {
public:
    /// Every colour needs some red and some green, or a region that has it cannot be coloured again.
    struct ColourPalette {
        static void Describe(Schema<ColourPalette>& schema);

        std::string colourName;
        Color wheelColour;
        /// For each shade button: its colour, and the one with which its gradient starts.
        std::vector<Color> paletteColours, gradientInnerColours;
    };

    static void Describe(Schema<PNL_ColourIt>& schema);
    static inline Handle<PNL_ColourIt> Inst;
    /// The picture on the screen, if any.
    static inline Handle<ColouringInDefinition> CurrentDrawing;

    static bool ColourItTutorialShown();
    static void SetColourItTutorialShown(bool shown);

    /// Replaces the picture with the one at `ColourIt::CurrentLevelIndex()`.
    void SpawnDrawing();
    /// Stops all fills and starts the picture afresh. Taps do nothing for the two frames that this takes.
    void PrepareForDraw();
    /// Builds the picture's two layers and the lookup of its region groups.
    virtual void PrepareTextures();
    /// Brings the region of the last fill back to the colour that was under that tap.
    void Undo();
    void BtnBack();

    /// Paints the region at a texel outwards over about ten frames, from `InnerColour()` to `colour`.
    /// An undo paints flat and is not recorded.
    Routine FillTextureCR(Vec2i touchPoint, Color colour, bool fromUndo);
    /// What a rectangle covers on the screen, in pixels.
    static Rect SpriteToScreenRect(const UiRect& rectangle, const Camera& camera);
    int Vec2ToPixelIndex(Vec2i point) const { return point.x + textureWidth * point.y; }
    bool IsDrawingInBounds(Vec2 screenPoint) const { return textureScreenBounds.Contains(screenPoint); }

    // The palette (ColourItPalette.cpp).
    /// Gives the shade buttons that button's palette, and selects the first of them.
    void SetColour(UI_ColourButton& colourButton);
    void SetShade(UI_ColourButton& shadeButton);
    void ToggleGradient();
    /// The next fill's colours at the tap and at its far edge; the same unless gradients are on.
    Color InnerColour() const;
    Color OuterColour() const;

    float colourButtonSelectSizeMultiplier = 1.75f;
    float colourButtonSelectSizeTime = 0.25f;  // seconds
    /// Stamped onto exported pictures.
    AssetRef<Sprite> logo;

private:
    struct UndoData {
        Vec2i touchCoord;
        Color pixelColour;
    };

    void OnLoaded() override { CheckPalettes(); }
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

    Routine PrepareOnceLaidOut();
    Routine UndoAfter(RoutineHandle earlier, UndoData record);
    void FillAt(Vec2 screenPoint);
    Vec2i TexelAt(Vec2 screenPoint) const;
    void CheckPalettes() const;
    void StartPalette();

    std::vector<Handle<UI_ColourButton>> colourButtons, shadeButtons;
    std::vector<ColourPalette> colourPalettes;  // one for each colour button
    // Each shows while a press of the toggle would lead to its mode.
    Handle<Object> flatColourIndicator, gradientIndicator;
    Handle<Object> colouringInHolder;
    float blackOutlineThreshold = 0.2f;
    Handle<ParticleEmitter> splash;  // thrown from a tap, in its colour

    std::vector<Texel> texturePixels;  // empty until the picture is prepared
    std::shared_ptr<Texture> drawTexture;
    int textureWidth = 0, textureHeight = 0;
    FloodFill::RegionLookup otherRegionPixelLookup;
    bool textureDirty = false;
    std::vector<UndoData> undoStack;
    RoutineHandle lastFill;  // or undo
    Rect textureScreenBounds;
    Handle<Camera> uiCam;
    PopupWatch popup;

    bool gradientMode = false;
    Handle<UI_ColourButton> previousColourButton, previousShadeButton;
};
