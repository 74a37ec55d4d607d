// Named messages: operations a component answers to by name.
//
// Each component class lists its operations in one MessageTable (name to member function taking
// nothing, an int, a float or a text). GameObject::SendMessage, delayed calls (Invoke), button
// bindings and animation events all go through these tables. An argument of another type is
// converted where that is meaningful (int and float both ways, a missing argument to 0 or "");
// a text sent to a numeric operation is refused with a log line.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace engine {

class Component;

using MessageArg = std::variant<std::monostate, int, float, std::string>;

// Whether a message without any receiver is worth a log line.
enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

class MessageTable {
  public:
    using Handler = std::function<bool(Component&, const MessageArg&)>;

    template <class T>
    MessageTable& On(std::string name, void (T::*fn)()) {
        return Add(std::move(name), [fn](Component& c, const MessageArg&) {
            (static_cast<T&>(c).*fn)();
            return true;
        });
    }
    template <class T>
    MessageTable& On(std::string name, void (T::*fn)(int)) {
        return Add(std::move(name), [fn](Component& c, const MessageArg& arg) {
            const auto value = AsNumber(arg);
            if (!value) {
                return false;
            }
            (static_cast<T&>(c).*fn)(static_cast<int>(*value));
            return true;
        });
    }
    template <class T>
    MessageTable& On(std::string name, void (T::*fn)(float)) {
        return Add(std::move(name), [fn](Component& c, const MessageArg& arg) {
            const auto value = AsNumber(arg);
            if (!value) {
                return false;
            }
            (static_cast<T&>(c).*fn)(static_cast<float>(*value));
            return true;
        });
    }
    template <class T>
    MessageTable& On(std::string name, void (T::*fn)(const std::string&)) {
        return Add(std::move(name), [fn](Component& c, const MessageArg& arg) {
            (static_cast<T&>(c).*fn)(AsText(arg));
            return true;
        });
    }
    template <class T>
    MessageTable& On(std::string name, void (T::*fn)(std::string)) {
        return Add(std::move(name), [fn](Component& c, const MessageArg& arg) {
            (static_cast<T&>(c).*fn)(AsText(arg));
            return true;
        });
    }
    // Adds every operation of `base` that this table does not already name (tables of base
    // classes).
    MessageTable& Include(const MessageTable& base);

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    // Runs the operation on `self`. Returns false if there is none by that name or the argument
    // cannot be converted (that case is logged).
    bool Call(Component& self, std::string_view name, const MessageArg& arg) const;

    static const MessageTable& Empty();

  private:
    MessageTable& Add(std::string name, Handler handler);
    const Handler* Find(std::string_view name) const;
    static std::optional<double> AsNumber(const MessageArg& arg);
    static std::string AsText(const MessageArg& arg);

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::unordered_map<std::string, Handler, Hash, std::equal_to<>> handlers_;
};

}  // namespace engine
