/*
 * Holds the attribution event tokens and sends them to the engine's attribution client. The tokens
 * are built on first use from defaults plus valid settings overrides, then kept in state looked up
 * by engine, so the static lookups work without a controller in the scene. Events meant to be told
 * apart the first time go through a marker in the preferences. The controller component itself is
 * a scene-surviving single instance that turns icon and banner clicks into such events.
 */
#include "kit/attribution_controller.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "kit/per_engine_state.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/service_access.h"

namespace {

using Field = std::string AttributionTokens::*;

// Ties a field's text name to its pointer-to-member, so one table serves both loading and lookup
// by name.
struct NamedField {
    const char* name;
    Field field;
    const char* token;  // default
};

// The account's default tokens; each may be overridden by the setting "attribution.<name>".
const std::vector<NamedField>& PlainFields() {
    // The name strings are looked up exactly as spelled here, both as setting keys and in Token(),
    // so "first_app_laod" must keep its spelling or existing settings and callers stop matching.
    static const std::vector<NamedField> fields = {
        {"app_load", &AttributionTokens::app_load, "a7kq2m"},
        {"app_open", &AttributionTokens::app_open, "b3xw9p"},
        {"first_app_laod", &AttributionTokens::first_app_laod, "c5nd1r"},
        {"first_app_open", &AttributionTokens::first_app_open, "d8fj4t"},
        {"tutorial_finish", &AttributionTokens::tutorial_finish, "e2hs6v"},
        {"tutorial_start", &AttributionTokens::tutorial_start, "f9gu3y"},
        {"first_cross_ad", &AttributionTokens::first_cross_ad, "g4kz7b"},
        {"first_item_unlock_ad_baby", &AttributionTokens::first_item_unlock_ad_baby, "h6mc2e"},
        {"first_level_unlock_ad_garden", &AttributionTokens::first_level_unlock_ad_garden,
         "j1pv8k"},
        {"cross_ad", &AttributionTokens::cross_ad, "k7rb5n"},
        {"item_unlock_ad_baby", &AttributionTokens::item_unlock_ad_baby, "m3td9q"},
        {"level_unlock_ad_garden", &AttributionTokens::level_unlock_ad_garden, "n8wf2s"},
        {"first_house_open", &AttributionTokens::first_house_open, "p5yh6u"},
        {"House_open", &AttributionTokens::House_open, "q2zj4w"},
        {"first_baby_open", &AttributionTokens::first_baby_open, "r9al3x"},
        {"baby_open", &AttributionTokens::baby_open, "s4cn7z"},
        {"first_fish_open", &AttributionTokens::first_fish_open, "t6eq1a"},
        {"fish_open", &AttributionTokens::fish_open, "u1gs8c"},
        {"first_garden_open", &AttributionTokens::first_garden_open, "v7iu5d"},
        {"garden_open", &AttributionTokens::garden_open, "w3kw9f"},
        {"ad_complete", &AttributionTokens::ad_complete, "x8my2g"},
        {"first_level_unlock_ad_house", &AttributionTokens::first_level_unlock_ad_house, "y5oa6h"},
        {"level_unlock_ad_house", &AttributionTokens::level_unlock_ad_house, "z2qc4j"},
        {"first_item_unlock_ad_house", &AttributionTokens::first_item_unlock_ad_house, "a9se3k"},
        {"item_unlock_ad_house", &AttributionTokens::item_unlock_ad_house, "b4ug7l"},
        {"first_coin_ad_fish", &AttributionTokens::first_coin_ad_fish, "c6wi1m"},
        {"coin_ad_ad_fish", &AttributionTokens::coin_ad_ad_fish, "d1yk8n"},
        {"first_item_unlock_ad_garden", &AttributionTokens::first_item_unlock_ad_garden, "e7am5o"},
        {"item_unlock_ad_garden", &AttributionTokens::item_unlock_ad_garden, "f3co9p"},
    };
    return fields;
}

// Levels run from 1 to this number and are stored at level - 1, so both level arrays need at least
// this many entries.
constexpr int kLevelFields = 20;

// "Load_level_07" for (prefix "Load_level_", level 7).
std::string LevelFieldName(const char* prefix, int level) {
    char digits[8];
    // Pads to two digits, so level 7 gives "07" and level 20 gives "20". snprintf cuts off text
    // that does not fit instead of writing past the buffer.
    std::snprintf(digits, sizeof digits, "%02d", level);
    return std::string(prefix) + digits;
}

// "lv07ld" / "lv07wn": distinct defaults for the level events.
std::string LevelDefault(int level, const char* suffix) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", level);
    // Two letters, two digits and a two-letter suffix make the six characters that IsValidToken
    // requires; a three-digit level would make seven.
    return std::string("lv") + digits + suffix;
}

// Changes the token only when the setting exists and is valid, so the caller must put the default
// in place first.
void ApplySetting(const engine::Settings& settings, const std::string& name, std::string& token) {
    const std::string key = "attribution." + name;
    if (!settings.Has(key)) {
        return;
    }
    const std::string value = settings.GetString(key);
    // A malformed value is logged and ignored, so a typing error in the settings cannot replace a
    // working default.
    if (!AttributionController::IsValidToken(value)) {
        engine::Log::Write("Attribution token setting " + key +
                           " is not six lowercase letters or digits; keeping the default");
        return;
    }
    token = value;
}

AttributionTokens LoadTokens(engine::Engine& engine) {
    const engine::Settings& settings = engine::SettingsOf(engine);
    AttributionTokens tokens;
    for (const NamedField& field : PlainFields()) {
        // The default goes in first because ApplySetting leaves the token untouched when there is
        // no usable override.
        tokens.*field.field = field.token;
        ApplySetting(settings, field.name, tokens.*field.field);
    }
    for (int level = 1; level <= kLevelFields; ++level) {
        std::string& load = tokens.Load_level[level - 1];
        std::string& win = tokens.Win_level[level - 1];
        load = LevelDefault(level, "ld");
        win = LevelDefault(level, "wn");
        // For level 7 the key is "attribution.Load_level_07" and the target is Load_level[6].
        ApplySetting(settings, LevelFieldName("Load_level_", level), load);
        ApplySetting(settings, LevelFieldName("Win_level_", level), win);
    }
    return tokens;
}

struct AttributionStatics {
    bool loaded = false;
    AttributionTokens tokens;
    engine::Ref<AttributionController> instance;
};

AttributionStatics& StaticsOf(engine::Engine& engine) {
    return PerEngineState<AttributionStatics>(engine);
}

}  // namespace

const AttributionTokens& AttributionController::Tokens(engine::Engine& engine) {
    AttributionStatics& statics = StaticsOf(engine);
    // Settings are read once per engine state; a setting changed after the first call has no
    // effect on the tokens.
    if (!statics.loaded) {
        statics.tokens = LoadTokens(engine);
        statics.loaded = true;
    }
    return statics.tokens;
}

std::string AttributionController::Token(engine::Engine& engine, std::string_view field) {
    const AttributionTokens& tokens = Tokens(engine);
    // Searches the plain names first, then builds the two names of each level until one matches.
    for (const NamedField& named : PlainFields()) {
        if (field == named.name) {
            return tokens.*named.field;
        }
    }
    for (int level = 1; level <= kLevelFields; ++level) {
        // The match needs the padded form: "Load_level_07" is found, "Load_level_7" is not and
        // ends up in the unknown-field log.
        if (field == LevelFieldName("Load_level_", level)) {
            return tokens.Load_level[level - 1];
        }
        if (field == LevelFieldName("Win_level_", level)) {
            return tokens.Win_level[level - 1];
        }
    }
    engine::Log::Write("Unknown attribution event field: " + std::string(field));
    // An unknown field gives an empty string, so callers have to expect a result that is not a
    // valid token.
    return {};
}

std::string AttributionController::LoadLevelToken(engine::Engine& engine, int level) {
    // The range is tested before indexing: level 1 reads entry 0 and level 20 entry 19, while 0 or
    // 21 gives an empty string without a log line.
    return level >= 1 && level <= kLevelFields ? Tokens(engine).Load_level[level - 1]
                                               : std::string();
}

std::string AttributionController::WinLevelToken(engine::Engine& engine, int level) {
    return level >= 1 && level <= kLevelFields ? Tokens(engine).Win_level[level - 1]
                                               : std::string();
}

bool AttributionController::IsValidToken(std::string_view token) {
    if (token.size() != 6) {
        return false;
    }
    for (char c : token) {
        // Compares against plain character ranges, so the result does not depend on the locale;
        // uppercase letters are refused.
        const bool lower = c >= 'a' && c <= 'z';
        const bool digit = c >= '0' && c <= '9';
        if (!lower && !digit) {
            return false;
        }
    }
    return true;
}

void AttributionController::SendEvent(engine::Engine& engine, std::string_view tokenID) {
    engine::AttributionOf(engine).TrackEvent(tokenID);
}

void AttributionController::SendFirstTimeThenEvery(engine::Engine& engine,
                                                   std::string_view markerKey,
                                                   std::string_view firstToken,
                                                   std::string_view everyToken, MarkerFlush flush) {
    engine::Preferences& preferences = engine::PreferencesOf(engine);
    // Any non-empty marker means the first event was already sent. The first token must therefore
    // not be empty, or the stored marker would still read as unset and the first event would go
    // out again on the next call.
    if (preferences.GetString(markerKey).empty()) {
        preferences.SetString(markerKey, firstToken);
        // Without the flush the marker is set but not saved here, leaving that to a later Save.
        if (flush == MarkerFlush::Flush) {
            preferences.Save();
        }
        SendEvent(engine, firstToken);
    }
    // Not an else branch: the first call sends both tokens and later calls just this one. An empty
    // token here means there is no repeating event.
    if (!everyToken.empty()) {
        SendEvent(engine, everyToken);
    }
}

AttributionController* AttributionController::instance(engine::Engine& engine) {
    return StaticsOf(engine).instance.Get();
}

void AttributionController::Awake() {
    AttributionStatics& statics = StaticsOf(engine());
    // A duplicate destroys its whole object and returns without claiming the instance, so
    // isInstance_ stays false and its OnDestroy does not clear the slot.
    if (statics.instance && statics.instance.Get() != this) {
        engine().Destroy(&gameObject());
        return;
    }
    statics.instance = engine::Ref<AttributionController>(this);
    isInstance_ = true;
    engine().DontDestroyOnLoad(gameObject());
}

void AttributionController::OnDestroy() {
    AttributionStatics& statics = StaticsOf(engine());
    // Clears the slot only if it still points to this controller, so a new one can claim it
    // afterwards.
    if (isInstance_ && statics.instance.Get() == this) {
        statics.instance.Reset();
    }
}

void AttributionController::OnIconClicked() {
    const AttributionTokens& tokens = Tokens(engine());
    // The marker key is a preferences entry, separate from the "attribution." setting that can
    // override the token of the same name.
    SendFirstTimeThenEvery(engine(), "first_cross_ad", tokens.first_cross_ad, tokens.cross_ad,
                           MarkerFlush::Flush);
}

void AttributionController::OnBannerClicked() {
    // Banner and icon clicks share one marker, so the first event is sent for whichever is clicked
    // first, not once for each.
    OnIconClicked();
}

const engine::MessageTable& AttributionController::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("OnIconClicked", &AttributionController::OnIconClicked);
        t.On("OnBannerClicked", &AttributionController::OnBannerClicked);
        return t;
    }();
    return table;
}
