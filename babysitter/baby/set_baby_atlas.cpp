/*
 * Puts one baby's sprites on a figure and switches its clothes, dirt and rash on or off. Both jobs
 * find their parts by object name under this component's own object, and skip a name that is not
 * there. SetBaby changes only sprites and SetMinigame changes only active flags, so neither undoes
 * the other and they can run in either order.
 */
#include "babysitter/baby/set_baby_atlas.h"

#include "platform/core/game_object.h"
#include "platform/ui/image.h"

namespace BabySitter {

namespace {

// Minigame -> clothes, bib, rash, diaper, dirt, nose to wipe, poop.
constexpr bool kDress[8][7] = {
    {true, false, false, true, true, false, false},    // dressing
    {false, false, false, true, false, false, false},  // bathing
    {true, false, false, false, false, false, false},  // sleeping
    {false, false, true, true, false, true, true},     // diaper
    {false, true, false, true, false, false, false},   // feeding
    {true, false, false, true, false, false, false},   // toys
    {false, false, false, true, false, false, false},  // mosquitoes
    {true, false, false, false, false, false, false},  // music
};

}  // namespace

const std::vector<std::string>& ImagesOfBabyEntry(int entry) {
    // The row number is the sprite's index in a BabySpriteSet, so the empty row must stay to keep
    // the mouths at 10 to 17. Names in one row share one sprite.
    static const std::vector<std::vector<std::string>> table = {
        {"Head"},
        {"Body"},
        {"EyeBallLeft", "EyeBallRight"},
        {"EyebrowLeft", "EyebrowRight"},
        {"EyeLidlLeft3", "EyeLidlRight3"},
        {"EyeLidlLeft4", "EyeLidlRight4"},
        {"EyeLidlLeft1", "EyeLidlRight1"},
        {"EyeLidlLeft2", "EyeLidlRight2"},
        {"EyeWhiteLeft", "EyeWhiteRight"},
        {},
        {"EatMouth1", "IdleMouth1"},
        {"EatMouth2", "MouthBT2"},
        {"IdleMouth3"},
        {"EatMouth4", "MouthBT1"},
        {"CryMouth1"},
        {"EatMouth6"},
        {"CryMouth0"},
        {"CryMouth2"},
        {"Nose"},
        {"BabyDiaper"},
        {"BabyClothes"},
        {"Bib"},
    };
    static const std::vector<std::string> none;
    // The sign is tested before the cast, since a negative entry would turn into a huge index.
    return entry >= 0 && entry < static_cast<int>(table.size())
               ? table[static_cast<std::size_t>(entry)]
               : none;
}

// Searches depth first, a parent before its children. When two parts share a name, only the first
// one met is found.
engine::GameObject* FindInFigure(engine::GameObject& root, const std::string& name) {
    if (root.name() == name) {
        return &root;
    }
    for (engine::Transform* child : root.transform().children()) {
        if (engine::GameObject* found = FindInFigure(child->gameObject(), name)) {
            return found;
        }
    }
    return nullptr;
}

void SetBabyAtlas::SetBaby(int babyIndex) {
    // Indexed by baby, hence Baby4 in front: baby 0 takes Baby4 and baby 1 takes Baby1.
    const BabySpriteSet* sets[] = {&Baby4, &Baby1, &Baby2, &Baby3};
    if (babyIndex < 0 || babyIndex > 3) {
        return;
    }
    // Stored after the range check, so an ignored index leaves the former baby in place.
    baby_ = babyIndex;
    const BabySpriteSet& set = *sets[babyIndex];
    for (int entry = 0; entry < kBabySpriteCount; ++entry) {
        for (const std::string& name : ImagesOfBabyEntry(entry)) {
            engine::GameObject* object = FindInFigure(gameObject(), name);
            engine::Image* image = object ? object->GetComponent<engine::Image>() : nullptr;
            if (image != nullptr) {
                image->sprite = set[static_cast<std::size_t>(entry)];
            }
        }
    }
}

void SetBabyAtlas::SetShown(const std::string& name, bool shown) {
    if (engine::GameObject* object = FindInFigure(gameObject(), name)) {
        object->SetActive(shown);
    }
}

// Writes every listed part, shown or hidden, so nothing stays over from the minigame before. Index
// 4, for example, shows bib and diaper and hides the rest.
void SetBabyAtlas::SetMinigame(int mgIndex) {
    if (mgIndex < 0 || mgIndex > 7) {
        return;
    }
    const bool* dress = kDress[mgIndex];
    SetShown("BabyClothes", dress[0]);
    SetShown("Bib", dress[1]);
    SetShown("RedSpots1", dress[2]);
    SetShown("RedSpots2", dress[2]);
    SetShown("BabyDiaper", dress[3]);
    SetShown("Dirt", dress[4]);
    SetShown("CleanNose", dress[5]);
    SetShown("Poop", dress[6]);
}

}  // namespace BabySitter
