#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

/// An argument or result of a host method: void, Z, I, J, F, a String (as UTF-8) or [J.
using HostValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, std::string,
                               std::vector<std::int64_t>>;

/// A static method of the host application, named as Java names it.
struct HostMethod {
    std::string classPath; ///< "com/velnor/util/JniMethods"
    std::string name;      ///< "showMidAd"
    std::string signature; ///< "(I)I"
};

namespace hostclass {
inline constexpr char jniMethods[] = "com/velnor/util/JniMethods";
inline constexpr char appActivity[] = "com/velnor/carrom/AppActivity";
inline constexpr char agreeManager[] = "com/velnor/util/AgreeManager";
inline constexpr char gdprManager[] = "com/velnor/util/GdprManager";
inline constexpr char crossManager[] = "com/velnor/util/CrossManager";
} // namespace hostclass

/// The application that the game runs in: it owns the store, advertisements, game services and the facts
/// about the device. It is called on the engine thread and answers through NativeCallbacks.h.
class Host {
public:
    virtual ~Host();

    /// `arguments` match the signature. Gives nothing when the host has no such method or the call failed.
    virtual std::optional<HostValue> call(const HostMethod& method, std::span<const HostValue> arguments) = 0;

    /// Not owned; a host that is destroyed uninstalls itself. With none, every method is missing.
    static void install(Host* host);
    static Host* installed();
};

/// How a signature spells a type.
template <class T>
constexpr std::string_view hostTypeCode() {
    if constexpr (std::is_void_v<T>)
        return "V";
    else if constexpr (std::is_same_v<T, bool>)
        return "Z";
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return "I";
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return "J";
    else if constexpr (std::is_same_v<T, float>)
        return "F";
    else if constexpr (std::is_same_v<T, std::string>)
        return "Ljava/lang/String;";
    else {
        static_assert(std::is_same_v<T, std::vector<std::int64_t>>, "not a type that HostValue holds");
        return "[J";
    }
}

template <class Result, class... Args>
std::string hostSignature() {
    std::string signature = "(";
    (signature.append(hostTypeCode<Args>()), ...);
    return signature.append(")").append(hostTypeCode<Result>());
}

/// Calls the installed host; the signature follows from the types. A missing method does nothing and gives
/// false, 0 or "": `callHost<bool>(hostclass::jniMethods, "checkNet")`.
template <class Result = void, class... Args>
Result callHost(const char* classPath, const char* name, const Args&... args) {
    std::optional<HostValue> answer;
    if (Host* host = Host::installed())
        answer = host->call({classPath, name, hostSignature<Result, Args...>()},
                            std::vector<HostValue>{HostValue(args)...});
    if constexpr (!std::is_void_v<Result>) {
        const Result* result = answer ? std::get_if<Result>(&*answer) : nullptr;
        return result ? *result : Result();
    }
}
