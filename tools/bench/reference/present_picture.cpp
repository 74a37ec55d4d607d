// The reference the game's frame costs are measured against: an SDL window of the game's size
// and renderer that presents one full-screen picture per frame at 60 frames a second, what
// drawing every frame again costs. With --clear-only it only clears and presents, the least any
// program showing a window of that size costs. With --frames 1 it opens, presents once and quits
// (the start-up reference). Built and run by the window benchmarks (tools/bench/*.sh).
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <thread>
#include <vector>

int main(int argc, char** argv) {
    int frames = 60 * 30;
    bool clearOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            frames = std::atoi(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--clear-only") == 0) {
            clearOnly = true;
        }
    }
    const auto started = std::chrono::steady_clock::now();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::cerr << "SDL: " << SDL_GetError() << "\n";
        return 1;
    }
    // The game's window: its 1920x1080 picture fitted into 85% of the display, never enlarged.
    SDL_Rect usable{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &usable);
    const float scale = std::min({0.85f * usable.w / 1920.0f, 0.85f * usable.h / 1080.0f, 1.0f});
    SDL_Window* window =
        SDL_CreateWindow("reference", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(1, static_cast<int>(1920 * scale)),
                         std::max(1, static_cast<int>(1080 * scale)), SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    std::vector<Uint32> pixels(1920 * 1080);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = 0xFF000000u | static_cast<Uint32>(i * 2654435761u >> 8);
    }
    SDL_Texture* picture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1920, 1080);
    SDL_UpdateTexture(picture, nullptr, pixels.data(), 1920 * 4);
    for (int frame = 0; frame < frames; ++frame) {
        const auto now = std::chrono::steady_clock::now();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        SDL_RenderClear(renderer);
        if (!clearOnly) {
            SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        }
        SDL_RenderPresent(renderer);
        if (frame == 0) {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - started);
            // Flushed at once: a pipe would otherwise hold the line until the program ends.
            std::cout << "First frame presented after " << ms.count() << " ms" << std::endl;
        }
        if (!vsync) {
            std::this_thread::sleep_until(now + std::chrono::microseconds(16667));
        }
    }
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
