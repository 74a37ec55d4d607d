/*
 * Maps operation names to handlers and runs them on a component. Call looks the name up, and the
 * handler stored by On converts the argument, if its function takes one, before calling the member
 * function.
 */
#include "platform/core/message.h"

#include "platform/core/log.h"

namespace engine {

MessageTable& MessageTable::Add(std::string name, Handler handler) {
    handlers_[std::move(name)] = std::move(handler);
    return *this;
}

MessageTable& MessageTable::Include(const MessageTable& base) {
    for (const auto& [name, handler] : base.handlers_) {
        // try_emplace leaves existing names alone, while Add overwrites, so a table's own handler
        // wins over an included one in either order. Between two included tables the first wins.
        handlers_.try_emplace(name, handler);
    }
    return *this;
}

const MessageTable::Handler* MessageTable::Find(std::string_view name) const {
    auto it = handlers_.find(name);
    return it == handlers_.end() ? nullptr : &it->second;
}

bool MessageTable::Call(Component& self, std::string_view name, const MessageArg& arg) const {
    const Handler* handler = Find(name);
    if (handler == nullptr) {
        return false;
    }
    // Only handlers for int and float functions return false, when given a text, and they do so
    // before calling the function.
    if (!(*handler)(self, arg)) {
        Log::Write("Message " + std::string(name) + " needs a number, not a text");
        return false;
    }
    return true;
}

const MessageTable& MessageTable::Empty() {
    static const MessageTable empty;
    return empty;
}

std::optional<double> MessageTable::AsNumber(const MessageArg& arg) {
    if (std::holds_alternative<int>(arg)) {
        return std::get<int>(arg);
    }
    if (std::holds_alternative<float>(arg)) {
        return std::get<float>(arg);
    }
    if (std::holds_alternative<std::monostate>(arg)) {
        return 0.0;
    }
    // Text is not parsed, so even "5" is refused as a number.
    return std::nullopt;
}

std::string MessageTable::AsText(const MessageArg& arg) {
    if (std::holds_alternative<std::string>(arg)) {
        return std::get<std::string>(arg);
    }
    if (std::holds_alternative<int>(arg)) {
        return std::to_string(std::get<int>(arg));
    }
    if (std::holds_alternative<float>(arg)) {
        // std::to_string writes six decimals: 1.5f becomes "1.500000".
        return std::to_string(std::get<float>(arg));
    }
    return {};
}

}  // namespace engine
