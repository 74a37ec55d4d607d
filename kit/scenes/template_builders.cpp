/*
 * Builds the template's user interface in code: canvases, pop-ups with their buttons, and the
 * long-lived manager objects. A pop-up is a hidden object under the canvas's PopUps holder with a
 * fixed tree below it, and later steps find their place in that tree by path, so object names are
 * a contract between the functions. Buttons reach their targets through operation names and
 * arguments. TemplateParts supplies the components that differ between copies of the template, and
 * its copy value picks the matching animator. The Ensure functions create a manager where the
 * engine has none yet, so they can be called again.
 */
#include "kit/scenes/template_builders.h"
#include "kit/more_games_pop_up.h"

#include <algorithm>
#include <cassert>

#include "kit/ad_controller.h"
#include "kit/analytics_manager.h"
#include "kit/attribution_controller.h"
#include "kit/escape_button_manager.h"
#include "kit/menu.h"
#include "kit/menu_manager.h"
#include "kit/rate.h"
#include "kit/relaxed_clock.h"
#include "kit/scenes/template_art.h"
#include "kit/sound_manager.h"
#include "kit/sound_settings.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/render/art_kit.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

constexpr float kOpenSeconds = 0.35f;
constexpr float kCloseSeconds = 0.25f;
constexpr Vec2 kButtonSize{230.0f, 200.0f};
constexpr float kButtonSpacing = 270.0f;

// The object must have a RectTransform, so use this on objects made by Child, Stretched or Placed
// and not on plain ones from CreateObject.
engine::RectTransform& RectOf(GameObject& object) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    assert(rect != nullptr && "template objects are UI objects");
    return *rect;
}

GameObject& Child(GameObject& parent, const std::string& name) {
    return engine::CreateUIObject(parent.engine(), name, &parent.transform());
}

GameObject& Stretched(GameObject& parent, const std::string& name) {
    GameObject& object = Child(parent, name);
    RectOf(object).StretchToParent();
    return object;
}

// The pivot is fixed at the middle, so position runs from the parent's anchor point to the centre
// of the new object. Anchor {0.5, 1} with position {0, -10} puts that centre ten units below the
// parent's top edge.
GameObject& Placed(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                   Vec2 size) {
    GameObject& object = Child(parent, name);
    RectOf(object).Set(anchor, {0.5f, 0.5f}, position, size);
    return object;
}

engine::Image& AddImage(GameObject& object, engine::SpritePtr sprite,
                        Color color = Color::White()) {
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    // The member is tested because the parameter has been moved from. A null sprite is allowed and
    // leaves a plain area of the given colour, as the pop-up's veil uses it.
    if (image.sprite && image.sprite->Sliced()) {
        image.type = engine::ImageType::Sliced;
    }
    return image;
}

engine::Text& AddText(GameObject& object, const std::string& text, int size, Color color,
                      bool outline) {
    auto& label = object.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = size;
    label.color = color;
    label.outline = outline;
    label.outlineWidth = 5.0f;
    return label;
}

// The pop-up's open/close looks: the holder pops in (scale 0 -> 1.1 -> 1) while the pop-up
// fades in, and shrinks away when closing. Trigger pop-ups end with the events MenuOpened /
// MenuClosed that tell their Menu; "IsOpen" panels have none (their manager hides them).
void PopUpStates(engine::AnimatorController::Builder& builder, bool withEvents) {
    // Hidden has the same scale and alpha as the start of Open and the end of Close, so changing
    // between them causes no visible jump.
    builder.State("Hidden", 0.0f)
        .Child("AnimationHolder")
        .Scale(0.0f, 0.0f)
        .Self()
        .Alpha(0.0f, 0.0f);
    // With 0.35 seconds in total, the pop-up is fully opaque at 0.175, the holder overshoots to
    // 1.1 at 0.245 and settles at 1 on the last key.
    builder.State("Open", kOpenSeconds)
        .Child("AnimationHolder")
        .Scale(0.0f, 0.2f, engine::Ease::OutQuad)
        .Scale(kOpenSeconds * 0.7f, 1.1f, engine::Ease::InOutQuad)
        .Scale(kOpenSeconds, 1.0f)
        .Self()
        .Alpha(0.0f, 0.0f)
        .Alpha(kOpenSeconds * 0.5f, 1.0f);
    // The event belongs to the state opened last, so it has to be added before Close begins. It
    // sits on the final key, which means the Menu hears of the opening once the movement is done.
    if (withEvents) {
        builder.Event(kOpenSeconds, "MenuOpened");
    }
    builder.State("Close", kCloseSeconds)
        .Child("AnimationHolder")
        .Scale(0.0f, 1.0f, engine::Ease::InQuad)
        .Scale(kCloseSeconds, 0.0f)
        .Self()
        .Alpha(0.0f, 1.0f)
        .Alpha(kCloseSeconds, 0.0f);
    if (withEvents) {
        builder.Event(kCloseSeconds, "MenuClosed");
    }
}

// The controller is built on the first call and shared by the pop-ups that use triggers. Open and
// Close are entered from any state, so a close request need not wait for the opening to finish.
engine::AnimatorControllerPtr TriggerPopUpController() {
    static const engine::AnimatorControllerPtr controller = [] {
        engine::AnimatorController::Builder builder("PopUp");
        builder.Trigger("tOpen").Trigger("tClose");
        PopUpStates(builder, true);
        return builder.Default("Hidden")
            .AnyState("Open")
            .If("tOpen")
            .AnyState("Close")
            .If("tClose")
            .Build();
    }();
    return controller;
}

// No transition leads back to Hidden. After Close the pop-up rests on that state's last key, which
// looks the same, and setting IsOpen again goes from Close straight to Open.
engine::AnimatorControllerPtr FlagPopUpController() {
    static const engine::AnimatorControllerPtr controller = [] {
        engine::AnimatorController::Builder builder("Panel");
        builder.Bool("IsOpen");
        PopUpStates(builder, false);
        return builder.Default("Hidden")
            .Transition("Hidden", "Open")
            .If("IsOpen")
            .Transition("Open", "Close")
            .IfNot("IsOpen")
            .Transition("Close", "Open")
            .If("IsOpen")
            .Build();
    }();
    return controller;
}

// The answer must agree with the menu component that the same TemplateParts adds: one controller
// knows tOpen and tClose, the other knows just IsOpen.
bool UsesTriggers(TemplateCopy copy) {
    return copy == TemplateCopy::HouseHub || copy == TemplateCopy::BabySitter;
}

// Centres the row around x = 0 at a spacing of 270: one button sits at 0, two at -135 and 135,
// three at -270, 0 and 270. All children are placed afresh, so a position set by hand is lost when
// this runs again.
void LayOutButtons(GameObject& holder) {
    const auto& buttons = holder.transform().children();
    const float count = static_cast<float>(buttons.size());
    float x = -(count - 1.0f) * kButtonSpacing / 2.0f;
    for (engine::Transform* button : buttons) {
        if (auto* rect = button->gameObject().GetComponent<engine::RectTransform>()) {
            rect->SetAnchoredPosition({x, 0.0f});
        }
        // The step is taken even for a child without a RectTransform, which therefore leaves a gap
        // in the row.
        x += kButtonSpacing;
    }
}

// Finds the holder or creates it, so a pop-up can also be built on a canvas that did not come from
// BuildTemplateCanvas.
GameObject& PopUpsOf(GameObject& canvas) {
    if (engine::Transform* popUps = canvas.transform().Find("PopUps")) {
        return popUps->gameObject();
    }
    return Stretched(canvas, "PopUps");
}

GameObject& Slot(GameObject& manager, const std::string& name, const std::string& clip, bool loop,
                 float volume) {
    GameObject& object = manager.engine().CreateObject(name, &manager.transform());
    auto& source = object.AddComponent<engine::AudioSource>();
    source.clip = engine::ClipLibrary::Of(manager.engine()).Get(clip);
    source.loop = loop;
    source.volume = volume;
    return object;
}

// Existence is decided by what live returns, not by the object's name. An instance that is already
// there is left as it is.
template <class T>
void EnsureSingleton(engine::Engine& engine, const std::string& name, T* (*live)(engine::Engine&)) {
    if (live(engine) != nullptr) {
        return;
    }
    GameObject& object = engine.CreateObject(name);
    object.AddComponent<T>();
}

}  // namespace

const TemplateParts& HouseHubParts() {
    static const TemplateParts parts = [] {
        TemplateParts p;
        p.copy = TemplateCopy::HouseHub;
        p.addManager = [](GameObject& canvas) { canvas.AddComponent<MenuManager>(); };
        p.addMenu = [](GameObject& popUp) { popUp.AddComponent<Menu>(); };
        p.addRate = [](GameObject& popUp) { popUp.AddComponent<Rate>(); };
        p.playClick = [](engine::Engine& engine) {
            // The manager is looked up at the moment of the click. A button built before the
            // SoundManager still finds it later, and without one the click is silent.
            if (SoundManager* sounds = SoundManager::Instance(engine)) {
                sounds->Play_ButtonClick();
            }
        };
        return p;
    }();
    return parts;
}

GameObject& BuildTemplateCanvas(engine::Engine& engine, const CanvasOptions& options,
                                const TemplateParts& parts) {
    GameObject& canvas = engine::CreateUIObject(engine, "Canvas");
    auto& root = canvas.AddComponent<engine::Canvas>();
    root.sortingOrder = options.sortingOrder;
    auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
    scaler.referenceResolution = options.portrait ? Vec2{1080.0f, 1920.0f} : Vec2{1920.0f, 1080.0f};
    scaler.matchWidthOrHeight = 0.5f;
    // The callback is optional. With none set, the canvas has no manager, and operations such as
    // ClosePopUpMenu that buttons send to the canvas need another component there to answer them.
    if (parts.addManager) {
        parts.addManager(canvas);
    }
    // The holder is made even if no pop-up follows, so the path "PopUps" exists on the canvas from
    // the start.
    PopUpsOf(canvas);
    return canvas;
}

// Looks up a path below root and returns a reference in any case. When the path is missing it logs
// both names and asserts; in a build without asserts it goes on with a new empty child that has
// the whole path as its name.
GameObject& RequireChild(GameObject& root, std::string_view path) {
    if (engine::Transform* found = root.transform().Find(path)) {
        return found->gameObject();
    }
    const std::string message =
        "Scene builder: '" + root.name() + "' has no '" + std::string(path) + "'";
    engine::Log::Write(message);
    assert(false && "a scene builder needs an object its own code did not build (see the log)");
    return root.engine().CreateObject(std::string(path), &root.transform());
}

GameObject& BuildBlockAll(GameObject& canvas, const std::string& name) {
    GameObject& blocker = Stretched(canvas, name);
    // The image is fully transparent. It shows nothing but gives touches something to land on once
    // the group starts to block them.
    AddImage(blocker, nullptr, Color{0.0f, 0.0f, 0.0f, 0.0f});
    auto& group = blocker.AddComponent<engine::CanvasGroup>();
    group.blocksRaycasts = false;  // the panels switch it on while they animate
    // Call this after the last BuildPopUp. That function moves the PopUps holder to the end again,
    // which would put the pop-ups above the blocker.
    blocker.transform().SetAsLastSibling();
    return blocker;
}

// Builds the frame that the ready-made pop-ups share and returns it inactive, for the caller to
// fill. The names AnimationHolder, Body, ContentHolder and ButtonsHolder are used in paths further
// down, and AnimationHolder also in the animation states, so a rename has to be made in all those
// places.
GameObject& BuildPopUp(GameObject& canvas, const PopUpOptions& options,
                       const TemplateParts& parts) {
    GameObject& popUps = PopUpsOf(canvas);
    // Pop-ups lie over everything the scene built before them (BuildBlockAll then goes on top).
    popUps.transform().SetAsLastSibling();
    GameObject& popUp = Stretched(popUps, options.name);
    // A soft veil over the scene: it dims what lies behind and takes the touches meant for it.
    AddImage(popUp, nullptr, Color{0.16f, 0.1f, 0.3f, 0.55f});
    popUp.AddComponent<engine::CanvasGroup>();
    popUp.AddComponent<engine::Animator>(UsesTriggers(parts.copy) ? TriggerPopUpController()
                                                                  : FlagPopUpController());
    // At this point the object has its image, canvas group and animator but no children. A menu
    // component must not look for the holder or the buttons while it is being added.
    if (parts.addMenu) {
        parts.addMenu(popUp);
    }

    GameObject& holder = Stretched(popUp, "AnimationHolder");
    GameObject& body = Placed(holder, "Body", {0.5f, 0.5f}, {0.0f, 20.0f}, options.size);
    AddImage(body, PanelSprite(body.engine()), options.panel);

    // The header straddles the body's top edge: with its centre 10 below the edge and a height of
    // 160, it stands 70 above and reaches 90 into the body. A body 1400 wide gets a header of
    // 1008.
    GameObject& header = Placed(body, "HeaderHolder", {0.5f, 1.0f}, {0.0f, -10.0f},
                                {options.size.x * 0.72f, 160.0f});
    AddImage(header, ButtonSprite(header.engine(), engine::palette::kButtonPurple));
    GameObject& title = Stretched(header, "TextHeader");
    AddText(title, options.title, 76, engine::palette::kTextLight, true);

    GameObject& content = Stretched(body, "ContentHolder");
    // The insets keep the content clear of its neighbours. The button row reaches 160 up from the
    // bottom, 40 short of the 200 left here, and the header comes down 90 of the 110 left at the
    // top. A body of 1000 by 760 leaves 880 by 450.
    RectOf(content).SetOffsetMin({60.0f, 200.0f});
    RectOf(content).SetOffsetMax({-60.0f, -110.0f});
    if (!options.emoji.empty()) {
        GameObject& picture =
            Placed(content, "Picture", {0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 300.0f});
        auto& image = AddImage(picture, EmojiSprite(picture.engine(), options.emoji, 300));
        image.preserveAspect = true;
        image.raycastTarget = false;
    }
    GameObject& textBG = Stretched(content, "TextBG");
    GameObject& message = Stretched(textBG, "TextMessage");
    AddText(message, options.message, 60, engine::palette::kTextDark, false);

    // The row starts empty. AddPopUpButton finds it by path and spaces the buttons out as they
    // come.
    Placed(body, "ButtonsHolder", {0.5f, 0.0f}, {0.0f, 60.0f}, {options.size.x, kButtonSize.y});
    // Switched off once the tree is complete, so the scene starts with the pop-up closed. Callers
    // go on adding to the inactive object.
    popUp.SetActive(false);
    return popUp;
}

GameObject& AddPopUpButton(GameObject& popUp, const std::string& name, const std::string& emoji,
                           GameObject& target, const std::string& operation, engine::MessageArg arg,
                           Color color, const TemplateParts& parts) {
    // Neither a face nor an icon is passed on, so the button gets the drawn face in this colour,
    // the standard size and the emoji as its icon.
    return AddPopUpButton(popUp,
                          {.name = name,
                           .emoji = emoji,
                           .color = color,
                           .target = &target,
                           .operation = operation,
                           .arg = std::move(arg)},
                          parts);
}

// The pop-up must come from BuildPopUp, as the row is found by its path. A definition can bring
// its own face and icon sprites; where they are missing, a coloured button and an emoji are drawn.
GameObject& AddPopUpButton(GameObject& popUp, const PopUpButtonDef& def,
                           const TemplateParts& parts) {
    GameObject& holder = RequireChild(popUp, "AnimationHolder/Body/ButtonsHolder");
    // The size in the definition counts only together with a face sprite. Without one the button
    // is 230 by 200, whatever size was given.
    const Vec2 size = def.face ? def.size : kButtonSize;
    GameObject& button = Placed(holder, def.name, {0.5f, 0.5f}, {0.0f, 0.0f}, size);
    AddImage(button, def.face ? def.face : ButtonSprite(button.engine(), def.color));
    auto& press = button.AddComponent<engine::Button>();
    if (parts.playClick) {
        // The listener outlives this call, so it keeps the engine's address and its own copy of
        // the callback and does not refer to parts, which may be a temporary.
        engine::Engine* engine = &popUp.engine();
        auto click = parts.playClick;
        press.onClick.AddListener([engine, click] { click(*engine); });
    }
    // A null target is allowed and gives a button that at most plays the click.
    if (def.target != nullptr) {
        press.onClick.AddListener(engine::Ref<GameObject>(def.target), def.operation, def.arg);
    }
    // The icon takes 0.7 of the shorter side, so it fits wide and tall faces alike: 230 by 200
    // gives 140.
    const float iconSide = std::min(size.x, size.y) * 0.7f;
    GameObject& icon = Placed(button, "Icon", {0.5f, 0.5f}, {0.0f, 8.0f}, {iconSide, iconSide});
    auto& image = AddImage(icon, def.icon ? def.icon : EmojiSprite(icon.engine(), def.emoji, 160));
    image.preserveAspect = true;
    image.raycastTarget = false;
    // Adding a button changes the centre of the row, so the earlier ones have to move as well.
    LayOutButtons(holder);
    return button;
}

GameObject& BuildMessagePopUp(GameObject& canvas, const TemplateParts& parts) {
    GameObject& popUp =
        BuildPopUp(canvas, {.name = "PopUpMessage", .panel = engine::palette::kPanel}, parts);
    // The argument is the pop-up's path as seen from the canvas. It repeats the name given above,
    // and the two must change together.
    AddPopUpButton(popUp, "ButtonOk", "\xF0\x9F\x91\x8D", canvas, "ClosePopUpMenu",
                   std::string("PopUps/PopUpMessage"), engine::palette::kButtonGreen, parts);
    return popUp;
}

GameObject& BuildRatePopUp(GameObject& canvas, const TemplateParts& parts) {
    GameObject& popUp = BuildPopUp(canvas,
                                   {.name = "PopUpRate",
                                    .title = "Rate us!",
                                    .emoji = "",
                                    .panel = engine::palette::kCream,
                                    .size = {1400.0f, 760.0f}},
                                   parts);
    // The rating component goes on before the face and the stars exist, so it has to find them
    // later than the moment it is added.
    if (parts.addRate) {
        parts.addRate(popUp);
    }
    GameObject& content = RequireChild(popUp, "AnimationHolder/Body/ContentHolder");
    GameObject& face = Placed(content, "Face", {0.5f, 1.0f}, {0.0f, -90.0f}, {190.0f, 190.0f});
    AddImage(face, EmojiSprite(face.engine(), "\xF0\x9F\x98\x8D", 200)).raycastTarget = false;
    GameObject& stars =
        Placed(content, "StarsHolder", {0.5f, 0.0f}, {0.0f, 110.0f}, {1200.0f, 220.0f});
    for (int i = 1; i <= 5; ++i) {
        const std::string index = std::to_string(i);
        // Index 3 is the middle star: the five sit at -460, -230, 0, 230 and 460. At 210 wide they
        // are 20 apart and span 1130 of the holder's 1200.
        GameObject& slot = Placed(stars, "StarBG" + index, {0.5f, 0.5f}, {(i - 3) * 230.0f, 0.0f},
                                  {210.0f, 210.0f});
        AddImage(slot, StarSprite(slot.engine(), false));
        auto& button = slot.AddComponent<engine::Button>();
        // The message goes to the pop-up itself, where addRate put its component, and carries the
        // star's number from 1 to 5.
        button.onClick.AddListener(engine::Ref<GameObject>(popUp), "RateClicked", i);
        // The gold star covers the pale slot completely, so it must not take touches, or the
        // slot's button would miss them. Only its image is disabled; the object stays active and
        // can be found by name.
        GameObject& star = Stretched(slot, "Star" + index);
        auto& lit = AddImage(star, StarSprite(star.engine(), true));
        lit.raycastTarget = false;
        lit.SetEnabled(false);  // lit by the answer
    }
    AddPopUpButton(popUp, "ButtonNoThanks", "\xE2\x9D\x8C", popUp, "NoThanks", {},
                   engine::palette::kButtonGrey, parts);
    return popUp;
}

GameObject& BuildSoundSettingsPopUp(GameObject& canvas) {
    GameObject& popUp = BuildPopUp(
        canvas, {.name = "PopUpSettings", .title = "Sounds", .panel = engine::palette::kWallBlue});
    // Both components sit on the pop-up because the switches below send their operations there.
    // They are added before the buttons and marks are built.
    popUp.AddComponent<SoundSettings>();
    popUp.AddComponent<RelaxedClockToggle>();
    GameObject& content = RequireChild(popUp, "AnimationHolder/Body/ContentHolder");
    // One row per switch. The button and mark columns become object names and the operation column
    // is the message sent, so these strings have to match what the receiving components look for.
    const struct {
        const char* button;
        const char* mark;
        const char* emoji;
        const char* markEmoji;  // shown while the switch is in its unusual state
        const char* operation;
        float x;
        Color color;
    } toggles[] = {
        {"ButtonSound", "SoundOnOff", "\xF0\x9F\x94\x8A", "\xE2\x9D\x8C", "SoundOnOff", -330.0f,
         engine::palette::kButtonBlue},
        {"ButtonMusic", "MusicOnOff", "\xF0\x9F\x8E\xB5", "\xE2\x9D\x8C", "MusicOnOff", 0.0f,
         engine::palette::kButtonOrange},
        // The grown-ups' relaxed clock (behind the parental gate): paused while on.
        {"ButtonRelaxedClock", "RelaxedClockOn", "\xE2\x8F\xB0", "\xE2\x8F\xB8\xEF\xB8\x8F",
         "RelaxedClockOnOff", 330.0f, engine::palette::kButtonGreen},
    };
    for (const auto& toggle : toggles) {
        // Buttons 300 wide at -330, 0 and 330 leave gaps of 30. They are children of ContentHolder
        // and not of ButtonsHolder, so adding the close button does not rearrange them.
        GameObject& button =
            Placed(content, toggle.button, {0.5f, 0.5f}, {toggle.x, 0.0f}, {300.0f, 260.0f});
        AddImage(button, ButtonSprite(button.engine(), toggle.color));
        button.AddComponent<engine::Button>().onClick.AddListener(engine::Ref<GameObject>(popUp),
                                                                  toggle.operation);
        GameObject& icon = Placed(button, "Icon", {0.5f, 0.5f}, {0.0f, 8.0f}, {170.0f, 170.0f});
        AddImage(icon, EmojiSprite(icon.engine(), toggle.emoji, 180)).raycastTarget = false;
        // The switch's mark on the icon's corner, shown in its unusual state (sound or music
        // off, the relaxed clock on).
        GameObject& mark =
            Placed(button, toggle.mark, {0.5f, 0.5f}, {70.0f, -55.0f}, {130.0f, 130.0f});
        auto& cross = AddImage(mark, EmojiSprite(mark.engine(), toggle.markEmoji, 200));
        cross.raycastTarget = false;
        // The marks start disabled, which stands for sound and music on and the relaxed clock off.
        // A saved setting that differs has to be shown by the components.
        cross.SetEnabled(false);
    }
    AddPopUpButton(popUp, "ButtonClose", "\xE2\x9C\x85", canvas, "ClosePopUpMenu",
                   std::string("PopUps/PopUpSettings"));
    return popUp;
}

GameObject& BuildMoreGamesPopUp(GameObject& canvas, const std::string& name,
                                const TemplateParts& parts, const std::string& closeEmoji) {
    // The body is the grid's own panel (1000 x 760, just above the screen centre, where the grid
    // is drawn); the close button sits beside its top-right corner, clear of the grid.
    constexpr Vec2 kBodySize{1000.0f, 760.0f};
    GameObject& popUp = BuildPopUp(
        canvas, {.name = name, .panel = engine::palette::kWallBlue, .size = kBodySize}, parts);
    popUp.AddComponent<MoreGamesPopUp>();
    // The grid needs no title, so the header is hidden but stays in the tree, where its path still
    // resolves. A missing header is simply passed over.
    if (engine::Transform* header = popUp.transform().Find("AnimationHolder/Body/HeaderHolder")) {
        header->gameObject().SetActive(false);
    }
    // The button is first placed in the row and then moved out of it by hand. Its centre goes to x
    // = 625, which leaves 10 between it and the body's right edge at 500, and to y = 600 above the
    // row's centre, so its top is level with the body's top at 760. Adding another button
    // afterwards would lay out the row again and undo this.
    GameObject& close = AddPopUpButton(popUp, "ButtonClose", closeEmoji, canvas, "ClosePopUpMenu",
                                       "PopUps/" + name, engine::palette::kButtonGrey, parts);
    // From the button row's centre (60 above the body's bottom).
    RectOf(close).SetAnchoredPosition(
        {(kBodySize.x + kButtonSize.x) * 0.5f + 10.0f, kBodySize.y - 60.0f - kButtonSize.y * 0.5f});
    return popUp;
}

// An existing manager is returned untouched, so its clips and volumes stay as they were. Otherwise
// one is created with a child object per sound, so that clip, volume and looping can be set
// separately for them.
GameObject& EnsureSoundManager(engine::Engine& engine) {
    if (SoundManager* live = SoundManager::Instance(engine)) {
        return live->gameObject();
    }
    GameObject& object = engine.CreateObject("SoundManager");
    auto& manager = object.AddComponent<SoundManager>();
    manager.buttonClick =
        Slot(object, "ButtonClick", "sfx/click", false, 1.0f).GetComponent<engine::AudioSource>();
    manager.toolClick = Slot(object, "ToolClick", "sfx/tool_click", false, 1.0f)
                            .GetComponent<engine::AudioSource>();
    manager.error =
        Slot(object, "Error", "sfx/error", false, 1.0f).GetComponent<engine::AudioSource>();
    manager.taskCompleted = Slot(object, "TaskCompleted", "sfx/success", false, 1.0f)
                                .GetComponent<engine::AudioSource>();
    manager.timeCountdown = Slot(object, "TimeCountdown", "sfx/last_seconds_tick", false, 1.0f)
                                .GetComponent<engine::AudioSource>();
    manager.popup =
        Slot(object, "PopUp", "sfx/popup_show", false, 1.0f).GetComponent<engine::AudioSource>();
    // The two tunes loop at half volume, under the effects at full volume. They have separate
    // sources, so one can be stopped without touching the other.
    manager.gameplayMusic = Slot(object, "GameplayMusic", "music/frere_jacques", true, 0.5f)
                                .GetComponent<engine::AudioSource>();
    manager.menuMusic =
        Slot(object, "MenuMusic", "music/twinkle", true, 0.5f).GetComponent<engine::AudioSource>();
    return object;
}

void EnsureEscapeButtonManager(engine::Engine& engine) {
    if (engine.FindObjectOfType<EscapeButtonManager>(true) == nullptr) {
        engine.CreateObject("EscapeButtonManager").AddComponent<EscapeButtonManager>();
    }
}

// Creates those of the hub's shared managers that are not there yet. The sound manager is not
// among them and needs its own call to EnsureSoundManager.
void EnsureHubSingletons(engine::Engine& engine) {
    EnsureSingleton<AnalyticsManager>(engine, "AnalyticsManager", &AnalyticsManager::instance);
    EnsureSingleton<AttributionController>(engine, "AttributionController",
                                           &AttributionController::instance);
    // Ads do not go through EnsureSingleton because the facade needs three child controllers
    // connected to it. The facade is added first and its fields are filled afterwards, so it
    // cannot use them while it is being added. If an instance exists, the whole block is skipped
    // and its connections stay as they are.
    if (AdController::instance(engine) == nullptr) {
        GameObject& ads = engine.CreateObject("AdController");
        auto& facade = ads.AddComponent<AdController>();
        facade.banner_Ad =
            &engine.CreateObject("Banner", &ads.transform()).AddComponent<BannerViewController>();
        facade.interstitial_Ad = &engine.CreateObject("Interstitial", &ads.transform())
                                      .AddComponent<InterstitialAdController>();
        facade.reward_Ad =
            &engine.CreateObject("Reward", &ads.transform()).AddComponent<RewardedAdController>();
    }
    EnsureEscapeButtonManager(engine);
}
