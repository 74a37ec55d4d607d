// AttributionController: the catalogue of attribution event tokens and the one sender of them.
//
// Every catalogue field holds a six-character token of lowercase letters and digits. The tokens
// are settings of the attribution account: each has a default here and can be overridden with the
// setting "attribution.<field>" (for example "attribution.first_app_open"); an override that is not
// six lowercase letters or digits is refused with a log line and the default stays. The tokens of
// an engine are read from its settings on first use and kept for its lifetime.
//
// The first controller created becomes the instance and survives scene loads; a later duplicate
// destroys its own object. Sending needs no controller object: SendEvent hands the token to the
// engine's attribution client without any check.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/core/component.h"

// The tokens of one engine, one text per attribution event of the catalogue.
struct AttributionTokens {
    std::string app_load, app_open, first_app_laod, first_app_open;
    std::array<std::string, 20> Load_level;  // [0] is `Load_level_01` ... [19] `Load_level_20`
    std::array<std::string, 20> Win_level;   // [0] is `Win_level_01` ... [19] `Win_level_20`
    std::string tutorial_finish, tutorial_start;
    std::string first_cross_ad, first_item_unlock_ad_baby, first_level_unlock_ad_garden;
    std::string cross_ad, item_unlock_ad_baby, level_unlock_ad_garden;
    std::string first_house_open, House_open, first_baby_open, baby_open;
    std::string first_fish_open, fish_open, first_garden_open, garden_open;
    // Held in the catalogue, sent by no operation.
    std::string ad_complete, first_level_unlock_ad_house, level_unlock_ad_house;
    std::string first_item_unlock_ad_house, item_unlock_ad_house, first_coin_ad_fish,
        coin_ad_ad_fish;
    std::string first_item_unlock_ad_garden, item_unlock_ad_garden;
};

// Whether a once-only sender flushes the store right after writing its marker.
enum class MarkerFlush { Flush, NoFlush };

class AttributionController : public engine::Component {
  public:
    // The tokens of `engine` (defaults overridden by its settings).
    static const AttributionTokens& Tokens(engine::Engine& engine);
    // The token of the catalogue field `field` ("first_app_open", "Load_level_07", ...), or ""
    // (with a log line) for a name the catalogue does not hold.
    static std::string Token(engine::Engine& engine, std::string_view field);
    // The token of `Load_level_NN` / `Win_level_NN` for garden map level 1..20; "" otherwise.
    static std::string LoadLevelToken(engine::Engine& engine, int level);
    static std::string WinLevelToken(engine::Engine& engine, int level);
    // True for six characters, each a lowercase letter or a digit.
    static bool IsValidToken(std::string_view token);

    // Asks the attribution client to track the event `tokenID`. Never fails.
    static void SendEvent(engine::Engine& engine, std::string_view tokenID);
    // The once-only pattern: when the Preferences string `markerKey` is empty, stores `firstToken`
    // under it (flushing when asked) and sends it; then sends `everyToken` unless it is empty.
    static void SendFirstTimeThenEvery(engine::Engine& engine, std::string_view markerKey,
                                       std::string_view firstToken, std::string_view everyToken,
                                       MarkerFlush flush);

    // The live controller of `engine`, or null.
    static AttributionController* instance(engine::Engine& engine);

    void Awake() override;
    void OnDestroy() override;

    // Cross-promotion taps: first tap ever sends `first_cross_ad` (marker "first_cross_ad",
    // flushed), every tap sends `cross_ad`.
    void OnIconClicked();
    void OnBannerClicked();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "AttributionController"; }

  private:
    bool isInstance_ = false;
};
