/*
 * Builds the parental gate on a canvas of its own and returns it already running. The shared
 * template supplies the pop-up frame; the prompt, number line, dots, keypad and lock picture are
 * then added under its content holder, and the pieces the gate drives are stored in the
 * ParentalGate component. That wiring has to be complete before Begin is called, and the opening
 * animation is triggered last, once the pop-up is active.
 */
#include "kit/scenes/parental_gate_builder.h"

#include <string>

#include "kit/parental_gate.h"
#include "kit/parental_gate_words.h"
#include "kit/scenes/template_art.h"
#include "kit/scenes/template_builders.h"
#include "kit/sound_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/transform.h"
#include "platform/render/art_kit.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace palette = engine::palette;

namespace {

// Over every game canvas (their pop-ups included) and the advert placements (30000).
constexpr int kGateSortingOrder = 32000;
constexpr Vec2 kKeySize{210.0f, 190.0f};
// Steps run from centre to centre: 235 less the key width of 210 leaves a gap of 25 units, and the
// row step of 215 less the height of 190 leaves the same.
constexpr float kKeyStep = 235.0f;
constexpr float kKeypadTop = -10.0f;
constexpr float kRowStep = 215.0f;

// Anchor and pivot are both the centre, so each position here is the offset from the parent's
// centre to the object's own.
GameObject& Placed(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    GameObject& object = engine::CreateUIObject(parent.engine(), name, &parent.transform());
    object.GetComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    return object;
}

engine::Text& Label(GameObject& object, const std::string& text, int size, Color color) {
    auto& label = object.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = size;
    label.color = color;
    // The text ignores touches, so a tap on a digit reaches the key face behind it.
    label.raycastTarget = false;
    return label;
}

// The gate's template copy: no pop-up manager (the gate opens and closes itself), the house
// button click.
TemplateParts GateParts() {
    TemplateParts parts = HouseHubParts();
    parts.addManager = nullptr;
    parts.addMenu = nullptr;
    parts.addRate = nullptr;
    return parts;
}

// Key k (0..9) sits in the phone order: 1 to 5 on the top row, 6 to 9 then 0 below.
Vec2 KeyPosition(int digit) {
    // Digit 0 takes the last slot. It gives slot 9, column 4, row 1 and so (470, -225), while
    // digit 1 gives slot 0 and so (-470, -10).
    const int slot = digit == 0 ? 9 : digit - 1;
    const int column = slot % 5;
    const int row = slot / 5;
    return {(static_cast<float>(column) - 2.0f) * kKeyStep,
            kKeypadTop - static_cast<float>(row) * kRowStep};
}

void AddKey(GameObject& keypad, ParentalGate& gate, int digit) {
    GameObject& key = Placed(keypad, "Key" + std::to_string(digit), KeyPosition(digit), kKeySize);
    auto& face = key.AddComponent<engine::Image>();
    face.sprite = ButtonSprite(key.engine(), palette::kButtonBlue);
    face.type = engine::ImageType::Sliced;
    GameObject& label = Placed(key, "Digit", {0.0f, 6.0f}, kKeySize);
    Label(label, std::to_string(digit), 120, palette::kTextLight).outline = true;
    // The key stores the gate's address, so the gate component has to exist before the keypad is
    // built.
    auto& handler = key.AddComponent<ParentalGateKey>();
    handler.digit = digit;
    handler.gate = &gate;
}

void AddEnteredDots(GameObject& content, ParentalGate& gate) {
    GameObject& row = Placed(content, "Entered", {0.0f, 128.0f}, {300.0f, 60.0f});
    // Offsets are -80, 0 and 80 for the three dots. Subtracting 1 centres a row of exactly three,
    // so another digit count needs another value here.
    for (int i = 0; i < kParentalGateDigits; ++i) {
        GameObject& dot = Placed(row, "Dot" + std::to_string(i),
                                 {(static_cast<float>(i) - 1.0f) * 80.0f, 0.0f}, {54.0f, 54.0f});
        auto& image = dot.AddComponent<engine::Image>();
        image.sprite = RoundSprite(dot.engine(), palette::kButtonGreen);
        image.raycastTarget = false;
        gate.entered[i] = &image;
    }
}

// What a locked gate shows instead of its keypad: a padlock beside a clock face that empties as
// the minute runs out.
void AddLockPicture(GameObject& content, ParentalGate& gate) {
    GameObject& locked = Placed(content, "Locked", {0.0f, -80.0f}, {900.0f, 420.0f});
    GameObject& padlock = Placed(locked, "Padlock", {-200.0f, 0.0f}, {360.0f, 360.0f});
    auto& lockImage = padlock.AddComponent<engine::Image>();
    lockImage.sprite = EmojiSprite(padlock.engine(), "🔒", 300);
    lockImage.preserveAspect = true;
    lockImage.raycastTarget = false;
    GameObject& clock = Placed(locked, "Clock", {220.0f, 0.0f}, {320.0f, 320.0f});
    auto& clockImage = clock.AddComponent<engine::Image>();
    clockImage.sprite = RoundSprite(clock.engine(), palette::kButtonOrange);
    // A radial fill lets the face empty like a clock as fillAmount drops from 1; it starts full.
    clockImage.type = engine::ImageType::Filled;
    clockImage.fillMethod = engine::FillMethod::Radial360;
    clockImage.fillAmount = 1.0f;
    clockImage.raycastTarget = false;
    gate.locked = engine::Ref<GameObject>(&locked);
    gate.lockClock = &clockImage;
    // Starts hidden, because the picture takes up the same area as the keypad.
    locked.SetActive(false);
}

}  // namespace

ParentalGate& BuildParentalGate(engine::Engine& engine) {
    GameObject& root = engine::CreateUIObject(engine, "ParentalGate");
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.sortingOrder = kGateSortingOrder;
    auto& scaler = root.AddComponent<engine::CanvasScaler>();
    scaler.referenceResolution = {1920.0f, 1080.0f};
    // Gives width and height equal weight when the 1920x1080 layout is scaled to the screen.
    scaler.matchWidthOrHeight = 0.5f;

    const TemplateParts parts = GateParts();
    GameObject& popUp = BuildPopUp(root,
                                   {.name = "PopUpParentalGate",
                                    .title = "Grown-ups",
                                    .panel = palette::kCream,
                                    .size = {1300.0f, 860.0f}},
                                   parts);
    auto& gate = popUp.AddComponent<ParentalGate>();
    // This path has to match the hierarchy BuildPopUp creates, since everything below is parented
    // to it.
    GameObject& content = RequireChild(popUp, "AnimationHolder/Body/ContentHolder");
    const ParentalGateWords& words = ParentalGateWordsFor(kBuildLanguage);
    GameObject& prompt = Placed(content, "Prompt", {0.0f, 270.0f}, {1200.0f, 70.0f});
    Label(prompt, std::string(words.prompt), 48, palette::kTextDark);
    gate.prompt = engine::Ref<GameObject>(&prompt);
    GameObject& number = Placed(content, "Words", {0.0f, 198.0f}, {1240.0f, 100.0f});
    // Starts empty: the builder only supplies the text object, and the number is the gate's
    // business.
    gate.words = &Label(number, "", 80, palette::kTextDark);
    AddEnteredDots(content, gate);
    GameObject& keypad = Placed(content, "Keypad", {0.0f, 0.0f}, {1200.0f, 500.0f});
    for (int digit = 0; digit < 10; ++digit) {
        AddKey(keypad, gate, digit);
    }
    gate.keypad = engine::Ref<GameObject>(&keypad);
    AddLockPicture(content, gate);
    // The message goes to the pop-up object because that is where the ParentalGate component sits.
    AddPopUpButton(popUp, "ButtonClose", "\xE2\x9D\x8C", popUp, "Cancel", {}, palette::kButtonGrey,
                   parts);

    gate.Begin();
    popUp.SetActive(true);
    // The animator is optional; without one the pop-up is simply active, with no opening
    // animation.
    if (auto* animator = popUp.GetComponent<engine::Animator>()) {
        animator->SetTrigger("tOpen");
    }
    return gate;
}
