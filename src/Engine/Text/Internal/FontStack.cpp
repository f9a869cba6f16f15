/*
 * Chooses a font face for a character by asking fontconfig and testing what it returns. FaceFor
 * tries the listed families in order, then a family suited to the character's script, then a
 * search by the character itself, and falls back to the first family. Fontconfig gives its nearest
 * match rather than an exact one, so each candidate is checked for the character. Answers and
 * opened faces are cached and shared by the stacks.
 */
#include "Engine/Text/Internal/FontStack.h"

#include <fontconfig/fontconfig.h>
#include <unicode/uscript.h>

#include <map>
#include <sstream>
#include <stdexcept>

#include "Engine/Text/Internal/FontFace.h"
#include "Engine/Text/Internal/Owned.h"

namespace {

using Pattern = Owned<FcPattern, FcPatternDestroy>;

/// The machine's fonts. Each question goes to fontconfig once, and each face is opened once.
class InstalledFonts {
public:
    /// The family's face, or the machine's stand-in for it.
    FontFace& OfFamily(const std::string& family) {
        // The slot stays null if BestMatch throws, so a later call asks again.
        FontFace*& face = byFamily[family];
        if (!face) {
            const Pattern wish(FcPatternCreate());
            FcPatternAddString(wish.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
            face = &BestMatch(wish);
        }
        return *face;
    }

    /// A face that has the character, if any has.
    FontFace& WithCharacter(char32_t character) {
        FontFace*& face = byCharacter[character];
        if (!face) {
            const Owned<FcCharSet, FcCharSetDestroy> characters(FcCharSetCreate());
            FcCharSetAddChar(characters.get(), character);
            const Pattern wish(FcPatternCreate());
            FcPatternAddCharSet(wish.get(), FC_CHARSET, characters.get());
            face = &BestMatch(wish);
        }
        return *face;
    }

private:
    // Adds bold and outline to the wish before the substitutions, which fontconfig requires ahead
    // of a match. Wishes that lead to the same file and index get the same face, so faces can be
    // compared by address.
    FontFace& BestMatch(const Pattern& wish) {
        FcPatternAddInteger(wish.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
        FcPatternAddBool(wish.get(), FC_OUTLINE, FcTrue);
        FcConfigSubstitute(config.get(), wish.get(), FcMatchPattern);
        FcDefaultSubstitute(wish.get());
        FcResult result;
        const Pattern match(FcFontMatch(config.get(), wish.get(), &result));
        FcChar8* file = nullptr;
        if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
            throw std::runtime_error("No font is installed");
        }
        int index = 0;
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
        const std::string path = reinterpret_cast<const char*>(file);
        return faces.try_emplace({path, index}, path, index).first->second;
    }

    Owned<FcConfig, FcConfigDestroy> config{FcInitLoadConfigAndFonts()};
    // A map never moves its elements, so the pointers below stay valid as faces are added.
    std::map<std::pair<std::string, int>, FontFace> faces;
    std::map<std::string, FontFace*> byFamily;
    std::map<char32_t, FontFace*> byCharacter;
};

// The character's own script is tested first, then the scripts that share it. The Arabic comma
// counts as common but is used in Arabic, so it gets the Arabic family; hiragana letters are not
// used in Han and reach the Japanese one.
const char* FamilyForScriptOf(char32_t character) {
    UErrorCode status = U_ZERO_ERROR;
    switch (uscript_getScript(static_cast<UChar32>(character), &status)) {
        case USCRIPT_THAI: return "Noto Sans Thai";
        case USCRIPT_HANGUL: return "Noto Sans CJK KR";
        default: break;
    }
    // These tests also take in the punctuation that a script shares with its neighbours.
    const auto usedIn = [&](UScriptCode script) { return uscript_hasScript(character, script); };
    const bool fullWidth = character >= 0xFF00 && character <= 0xFFEF;
    if (usedIn(USCRIPT_ARABIC)) return "Noto Sans Arabic";
    if (usedIn(USCRIPT_HAN) || fullWidth) return "Noto Sans CJK SC";
    if (usedIn(USCRIPT_HIRAGANA) || usedIn(USCRIPT_KATAKANA)) return "Noto Sans CJK JP";
    return "Noto Sans";
}

}  // namespace

const FontStack& FontStack::Named(const std::string& families) {
    static std::map<std::string, FontStack> stacks;
    return stacks.try_emplace(families, families).first->second;
}

FontStack::FontStack(const std::string& list) {
    std::istringstream names(list);
    // Spaces after a comma are skipped: "A, B" gives A and B.
    for (std::string name; std::getline(names >> std::ws, name, ',');) families.push_back(name);
    // Keeps the list from being empty, which FaceFor relies on for its last resort.
    if (families.empty()) families.push_back("sans-serif");
}

FontFace& FontStack::FaceFor(char32_t character) const {
    static InstalledFonts installed;
    for (const std::string& family : families) {
        if (FontFace& face = installed.OfFamily(family); face.Has(character)) return face;
    }
    if (FontFace& face = installed.OfFamily(FamilyForScriptOf(character)); face.Has(character)) return face;
    if (FontFace& face = installed.WithCharacter(character); face.Has(character)) return face;
    return installed.OfFamily(families.front());
}
