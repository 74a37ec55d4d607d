/*
 * Turns the events of the measuring animation into a climbing temperature reading. Enabling the
 * component resets the value and shows the bubble beside the thermometer, each event then raises
 * the value and rewrites the text, and disabling hides the bubble again. The animation reaches the
 * component by name through the message table, so the string there has to match the event's name
 * exactly.
 */
#include "aquarium/doctor/thermometer_display.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/ui/text.h"

namespace Aquarium {

std::string TemperatureText(float value) {
    // A float sum of tenths is only near its decimal value: round to hundredths first, then to
    // tenths with a tie going to the even digit.
    const long long hundredths = std::llround(static_cast<double>(value) * 100.0);
    long long tenths = hundredths / 10;
    const long long rest = hundredths % 10;
    // 36.35 gives 3635 hundredths: 363 tenths, rest 5, and 363 is odd, so it becomes 364 and reads
    // 36.4.
    if (rest > 5 || (rest == 5 && tenths % 2 != 0)) {
        ++tenths;
    }
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// Null when no text is set or it has no parent; callers then skip the bubble.
engine::GameObject* ThermometerDisplay::Bubble() const {
    engine::Text* text = display.Get();
    engine::Transform* parent = text ? text->transform().parent() : nullptr;
    return parent ? &parent->gameObject() : nullptr;
}

void ThermometerDisplay::OnEnable() {
    value = kThermometerStart;
    if (engine::Text* text = display.Get()) {
        text->text = TemperatureText(value);
    }
    if (engine::GameObject* bubble = Bubble()) {
        bubble->SetActive(true);
        bubble->transform().SetPosition(transform().position() + bubbleOffset);
    }
}

void ThermometerDisplay::OnDisable() {
    if (engine::GameObject* bubble = Bubble()) {
        bubble->SetActive(false);
    }
}

void ThermometerDisplay::AddValueToThemometer() {
    value += 0.2f;
    if (engine::Text* text = display.Get()) {
        text->text = TemperatureText(value + 0.2f);
    }
}

const engine::MessageTable& ThermometerDisplay::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("AddValueToThemometer", &ThermometerDisplay::AddValueToThemometer);
        return t;
    }();
    return table;
}

}  // namespace Aquarium
