/*
 * Puts the engine's picture in an SDL2 window and turns what SDL reports back into pointers, back
 * keys, pauses and an end flag. Open must succeed before Run, because the loop and the event
 * handlers use the window, renderer and drawer without checking them. Each pass of the desktop
 * loop empties SDL's queue, steps one engine frame between the driver's two hooks, follows a
 * change of orientation and presents. Handlers leave closing to a flag that the loop reads once
 * the queue is empty. Whether a present can be relied on to wait for the display decides if the
 * loop sleeps by itself.
 */
#include "platform/app/window_front_end.h"

#include <algorithm>
#include <string>
#include <thread>

#include "platform/app/app_lifecycle.h"
#include "platform/app/draw_list_renderer.h"
#include "platform/app/run_driver.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/render_system.h"
#include "platform/ui/event_system.h"

namespace engine {

namespace {

// Negative, so it can never meet a touch id, which counts up from kFirstTouchPointerId.
constexpr int kMousePointerId = -1;
constexpr int kFirstTouchPointerId = 1;  // 0 is the scripted finger's
constexpr float kFrameSeconds = 1.0f / 60.0f;
// Bounds the paused sleep, so a quiet paused window still gets about ten chances a second to
// redraw.
constexpr int kPausedWaitMilliseconds = 100;

// Tells mobile systems which ways up the app may be held.
void HintOrientation(ScreenOrientation orientation) {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, orientation == ScreenOrientation::Landscape
                                           ? "LandscapeLeft LandscapeRight"
                                           : "Portrait PortraitUpsideDown");
}

// A window size that fits `design` into most of the display, keeping its shape.
SDL_Point InitialWindowSize(Vec2 design) {
    // These numbers stand in when SDL cannot tell the display's usable area.
    SDL_Rect usable{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &usable);
    // The tighter side decides, and the cap of 1 keeps a small design from being enlarged. A
    // 1600x900 design on a usable 1280x720 gives 0.68 both ways, so a window of about 1088x612.
    const float scale = std::min({0.85f * usable.w / design.x, 0.85f * usable.h / design.y, 1.0f});
    return {std::max(1, static_cast<int>(design.x * scale)),
            std::max(1, static_cast<int>(design.y * scale))};
}

}  // namespace

WindowFrontEnd::WindowFrontEnd(Engine& engine, AppLifecycle& lifecycle)
    : engine_(engine), lifecycle_(lifecycle) {}

WindowFrontEnd::~WindowFrontEnd() {
    drawer_.reset();  // its textures belong to the renderer
    // Either pointer may still be null when Open failed or was never called. The renderer goes
    // before the window it draws into.
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
}

// A false return may leave a window behind, which the destructor then destroys. Call it once per
// object, since it assigns the pointers without releasing earlier ones.
bool WindowFrontEnd::Open(const std::string& title, bool fullscreen) {
    Screen& screen = engine_.GetSystem<Screen>();
    shownOrientation_ = screen.orientation();
    // Given before the window is created, so the system can already respect it when the window
    // appears.
    HintOrientation(shownOrientation_);
    const SDL_Point size = InitialWindowSize(screen.designSize());
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size.x, size.y, flags);
    if (window_ == nullptr) {
        Log::Write(std::string("Cannot open the window: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 180);
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer_ == nullptr) {
        Log::Write(std::string("No hardware renderer (") + SDL_GetError() + "); using software");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer_ == nullptr) {
        Log::Write(std::string("Cannot create a renderer: ") + SDL_GetError());
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    // Taken from what the renderer reports, not from what was asked for: the software fallback is
    // created without asking for vsync, and Run must then pace itself.
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    Log::Write(std::string("Renderer: ") + info.name + (vsync_ ? " with vsync" : " without vsync"));
    // The window's textures keep the pictures' pixels, so the pictures need not (see
    // DrawListRenderer): in a window every picture would otherwise be held twice. A window
    // redraws only what changed, in parts where the renderer cuts copies exactly.
    const bool targets = (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // The target test comes first, so a software renderer without target textures also draws whole
    // frames.
    const auto redrawing = !targets   ? DrawListRenderer::Redrawing::kWholeFrame
                           : software ? DrawListRenderer::Redrawing::kStillLayers
                                      : DrawListRenderer::Redrawing::kWhatChanged;
    drawer_ = std::make_unique<DrawListRenderer>(
        renderer_, DrawListRenderer::UploadedPixels::kReleased, redrawing);
    // Screen needs the real size before the first event, because HandleEvent scales touches by it.
    UpdateWindowSize();
    return true;
}

void WindowFrontEnd::UpdateWindowSize() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    // Pointer positions arrive in window points, so the screen converts from points; the renderer
    // draws in output pixels (more of them on high-DPI displays) with the same letterbox shape.
    engine_.GetSystem<Screen>().SetWindowSize(
        {static_cast<float>(width), static_cast<float>(height)});
}

void WindowFrontEnd::FollowOrientation() {
    Screen& screen = engine_.GetSystem<Screen>();
    // Run calls this after every stepped frame; remembering the shown orientation limits the
    // resizing and centring to the frame where it changes.
    if (screen.orientation() == shownOrientation_) {
        return;
    }
    shownOrientation_ = screen.orientation();
    HintOrientation(shownOrientation_);
    // The desktop fullscreen mask includes the ordinary fullscreen bit, so either mode counts as
    // fullscreen here and the window keeps its size.
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == 0) {
        const SDL_Point size = InitialWindowSize(screen.designSize());
        SDL_SetWindowSize(window_, size.x, size.y);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    // Asks SDL for the size again, as the system may not grant the one requested.
    UpdateWindowSize();
}

void WindowFrontEnd::ToggleFullscreen() {
    // Read from the window itself, so there is no separate flag to fall out of step with it.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    UpdateWindowSize();
}

void WindowFrontEnd::PushPointer(PointerPhase phase, int pointerId, Vec2 windowPoints) {
    engine_.GetSystem<EventSystem>().PushPointer(phase, pointerId, windowPoints);
}

// Gives a finger the same small id from press to lift. If A holds 1 and B holds 2, lifting A frees
// 1 and the next new finger gets 1 while B keeps 2.
int WindowFrontEnd::TouchPointerId(SDL_FingerID finger, bool release) {
    auto it = touchIds_.find(finger);
    int id = 0;
    if (it != touchIds_.end()) {
        id = it->second;
    } else {
        // The lowest id not held by another finger, so ids stay small like on a phone.
        id = kFirstTouchPointerId;
        // The map is ordered by finger, not by id, so one pass is not enough. With held ids met in
        // the order 2, 1, the first pass moves from 1 to 2, the second from 2 to 3, and the third
        // finds 3 free. The id only rises, so the search ends.
        for (bool taken = true; taken;) {
            taken = false;
            for (const auto& [other, otherId] : touchIds_) {
                if (otherId == id) {
                    taken = true;
                    ++id;
                }
            }
        }
        touchIds_[finger] = id;
    }
    // Erased only after the id is read, so the Up event carries the id its Down had.
    if (release) {
        touchIds_.erase(finger);
    }
    return id;
}

void WindowFrontEnd::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateWindowSize();
            // Present skips a frame whose content is unchanged, so a window with a new size or
            // lost content has to ask for a redraw.
            drawer_->AskRedraw();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            drawer_->AskRedraw();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            lifecycle_.Pause();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window may come back maximised, so both events end the minimised state.
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimised_ = false;
            // Play resumes only when the window is both focused and not minimised. The two events
            // may come in either order; whichever arrives last resumes.
            if (focused_) {
                lifecycle_.Resume();
            }
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            lifecycle_.Pause();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            if (!minimised_) {
                lifecycle_.Resume();
            }
            break;
        case SDL_WINDOWEVENT_CLOSE:
            closed_ = true;
            break;
        default:
            break;
    }
}

void WindowFrontEnd::HandleEvent(const SDL_Event& event) {
    const Vec2 windowSize = engine_.GetSystem<Screen>().windowSize();
    // A paused game takes no input: a press on it must not act later, when play resumes.
    const bool input = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ||
                       event.type == SDL_MOUSEMOTION || event.type == SDL_FINGERDOWN ||
                       event.type == SDL_FINGERUP || event.type == SDL_FINGERMOTION ||
                       event.type == SDL_KEYDOWN;
    if (input && lifecycle_.paused()) {
        // A finger lifted during a pause never reaches TouchPointerId, so its id would stay taken.
        // Forgetting them all lets numbering start again from 1.
        touchIds_.clear();
        return;
    }
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            closed_ = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            lifecycle_.Pause();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            lifecycle_.Resume();
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            break;
        case SDL_RENDER_DEVICE_RESET:
            // A device reset costs every texture, while a targets reset costs only what was drawn
            // into target textures, so the two are handled apart.
            drawer_->ForgetTextures();
            break;
        case SDL_RENDER_TARGETS_RESET:
            drawer_->ForgetTargets();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                break;
            }
            PushPointer(event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                        kMousePointerId,
                        {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) {
                break;
            }
            PushPointer(PointerPhase::Move, kMousePointerId,
                        {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const PointerPhase phase = event.type == SDL_FINGERDOWN ? PointerPhase::Down
                                       : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                                    : PointerPhase::Move;
            const int id = TouchPointerId(event.tfinger.fingerId, phase == PointerPhase::Up);
            // Touch positions are 0..1 across the window.
            PushPointer(phase, id,
                        {event.tfinger.x * windowSize.x, event.tfinger.y * windowSize.y});
            break;
        }
        case SDL_KEYDOWN:
            // Holding a key makes SDL repeat it; without this a held Escape would go back many
            // times and a held F11 would flicker between modes.
            if (event.key.repeat != 0) {
                break;
            }
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK ||
                event.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
                engine_.GetSystem<EventSystem>().PushBackKey();
            } else if (event.key.keysym.sym == SDLK_F11) {
                ToggleFullscreen();
            }
            break;
        default:
            break;
    }
}

bool WindowFrontEnd::Present() {
    int width = 0;
    int height = 0;
    // Asked at each present, because output pixels can differ from window points and change with
    // the window.
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const RenderSystem& renderSystem = engine_.GetSystem<RenderSystem>();
    // An unchanged frame is not presented: the window still shows it.
    if (!drawer_->Draw(renderSystem.drawList(), engine_.GetSystem<Screen>(),
                       renderSystem.clearColor(),
                       {static_cast<float>(width), static_cast<float>(height)})) {
        return false;
    }
    SDL_RenderPresent(renderer_);
    return true;
}

// The first call only notes the time, and the 60th measures the 59 gaps since then. The limit is
// 60 / 60 * 0.4 = 0.4 s: 120 Hz takes about 0.49 s and passes, 240 Hz takes about 0.25 s and turns
// vsync_ off. Pauses and unchanged frames only lengthen the measured time. The count then
// restarts, so the check goes on while vsync_ holds.
void WindowFrontEnd::CheckVsyncWaits(std::chrono::steady_clock::time_point now) {
    constexpr int kPresentsChecked = 60;
    if (vsyncPresents_++ == 0) {
        vsyncSince_ = now;
        return;
    }
    if (vsyncPresents_ < kPresentsChecked) {
        return;
    }
    const float seconds = std::chrono::duration<float>(now - vsyncSince_).count();
    vsyncPresents_ = 0;
    // A display at 60 Hz or less needs about a second; even one at 120 Hz half a second.
    if (seconds < kPresentsChecked * kFrameSeconds * 0.4f) {
        vsync_ = false;
        Log::Write("Renderer: presents do not wait for vsync; keeping to 60 frames a second");
    }
}

// A page's loop is driven by the browser instead (web/window_front_end_web.cpp).
#ifndef __EMSCRIPTEN__
void WindowFrontEnd::Run(RunDriver& driver, std::chrono::steady_clock::time_point started) {
    using Clock = std::chrono::steady_clock;
    bool firstPresented = false;
    long long frames = 0;
    const Clock::time_point begun = Clock::now();
    Clock::time_point last = begun;
    while (!closed_ && !driver.Done()) {
        SDL_Event event;
        if (lifecycle_.paused()) {
            // Paused: sleep until something happens, redrawing what is shown now and then.
            if (SDL_WaitEventTimeout(&event, kPausedWaitMilliseconds) != 0) {
                HandleEvent(event);
            }
        }
        while (SDL_PollEvent(&event) != 0) {
            HandleEvent(event);
        }
        // The queue may just have closed the window, and no further frame should be stepped then.
        if (closed_) {
            break;
        }
        const Clock::time_point now = Clock::now();
        const float delta = std::chrono::duration<float>(now - last).count();
        // Updated on paused passes too, so the first delta after a long pause covers only the last
        // short wait and not the whole pause.
        last = now;
        if (lifecycle_.paused()) {
            Present();
            continue;
        }
        driver.BeforeFrame(delta);
        engine_.Frame(delta);
        driver.AfterFrame(delta);
        // Comes before Present, so the frame is drawn for the window's new shape.
        FollowOrientation();
        const bool presented = Present();
        ++frames;
        if (!firstPresented) {
            firstPresented = true;
            const auto ms =
                std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);
            Log::Write("First frame presented after " + std::to_string(ms.count()) + " ms");
        }
        if (vsync_ && presented) {
            CheckVsyncWaits(now);
        }
        // An unchanged frame is not presented and so waits for nothing, even with vsync. The end
        // is counted from the start of the pass: after 6 ms of work the sleep is about 11 ms, and
        // a late frame does not sleep at all.
        if (!vsync_ || !presented) {
            // Without a present waiting for vsync, keep to about 60 frames a second instead of
            // spinning.
            const auto frameEnd = now + std::chrono::duration_cast<Clock::duration>(
                                            std::chrono::duration<float>(kFrameSeconds));
            std::this_thread::sleep_until(frameEnd);
        }
    }
    // The time includes pauses while the count holds only stepped frames, so a paused run shows a
    // lower rate.
    const float seconds = std::chrono::duration<float>(Clock::now() - begun).count();
    Log::Write("Window loop ran " + std::to_string(frames) + " frames in " +
               std::to_string(seconds) + " s");
}
#endif

}  // namespace engine
