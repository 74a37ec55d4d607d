/*
 * Hands the button's address to the gated link opener when the "OnClick" message arrives through a
 * message table built once; an empty address is logged and goes no further.
 */
#include "garden/open_link.h"

#include "kit/parental_gate.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace CleaningGarden {

void OpenLink::OnClick() {
    if (appLink.empty()) {
        engine::Log::Write("Garden link: no address to open");
        return;
    }
    OpenLinkBehindGate(engine(), appLink);
}

const engine::MessageTable& OpenLink::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("OnClick", &OpenLink::OnClick);
        return t;
    }();
    return table;
}

}  // namespace CleaningGarden
