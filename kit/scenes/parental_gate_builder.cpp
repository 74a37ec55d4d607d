#include "kit/scenes/parental_gate_builder.h"

#include <string>

#include "kit/parental_gate.h"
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
constexpr Vec2 kNumberSize{400.0f, 300.0f};
constexpr float kNumberSpacing = 270.0f;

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

// Two different two-digit numbers, the bigger first.
std::pair<int, int> PickNumbers(engine::Engine& engine) {
    const int bigger = engine.random().Range(21, 100);
    const int smaller = engine.random().Range(10, bigger - 5);
    return {bigger, smaller};
}

void AddNumber(GameObject& content, ParentalGate& gate, int side, int value) {
    const float x = side == 0 ? -kNumberSpacing : kNumberSpacing;
    GameObject& button =
        Placed(content, side == 0 ? "NumberLeft" : "NumberRight", {x, -30.0f}, kNumberSize);
    auto& face = button.AddComponent<engine::Image>();
    face.sprite =
        ButtonSprite(button.engine(), side == 0 ? palette::kButtonBlue : palette::kButtonOrange);
    face.type = engine::ImageType::Sliced;
    GameObject& digits = Placed(button, "Digits", {0.0f, 20.0f}, {360.0f, 220.0f});
    Label(digits, std::to_string(value), 170, palette::kTextLight).outline = true;
    GameObject& bar = Placed(button, "Progress", {0.0f, -110.0f}, {320.0f, 44.0f});
    auto& fill = bar.AddComponent<engine::Image>();
    fill.sprite = ButtonSprite(bar.engine(), palette::kButtonGreen);
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.fillAmount = 0.0f;
    fill.raycastTarget = false;
    auto& number = button.AddComponent<ParentalGateNumber>();
    number.side = side;
    number.gate = &gate;
    number.progress = &fill;
}

}  // namespace

ParentalGate& BuildParentalGate(engine::Engine& engine) {
    GameObject& root = engine::CreateUIObject(engine, "ParentalGate");
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.sortingOrder = kGateSortingOrder;
    auto& scaler = root.AddComponent<engine::CanvasScaler>();
    scaler.referenceResolution = {1920.0f, 1080.0f};
    scaler.matchWidthOrHeight = 0.5f;

    const TemplateParts parts = GateParts();
    GameObject& popUp = BuildPopUp(root,
                                   {.name = "PopUpParentalGate",
                                    .title = "Grown-ups",
                                    .panel = palette::kCream,
                                    .size = {1300.0f, 860.0f}},
                                   parts);
    auto& gate = popUp.AddComponent<ParentalGate>();
    GameObject& content = RequireChild(popUp, "AnimationHolder/Body/ContentHolder");
    GameObject& prompt = Placed(content, "Prompt", {0.0f, 190.0f}, {1100.0f, 80.0f});
    Label(prompt, "Hold the bigger number for 3 seconds", 52, palette::kTextDark);

    const auto [bigger, smaller] = PickNumbers(engine);
    gate.biggerSide = engine.random().Range(0, 2);
    AddNumber(content, gate, gate.biggerSide, bigger);
    AddNumber(content, gate, 1 - gate.biggerSide, smaller);
    AddPopUpButton(popUp, "ButtonClose", "\xE2\x9D\x8C", popUp, "Cancel", {}, palette::kButtonGrey,
                   parts);

    popUp.SetActive(true);
    if (auto* animator = popUp.GetComponent<engine::Animator>()) {
        animator->SetTrigger("tOpen");
    }
    return gate;
}
