/*
 * Carries out the game's host calls as static Java methods through JNI. `call` opens a frame for
 * local references, `lookUpAndCall` finds the method and converts the arguments with `ToJava`, and
 * `invoke` picks the JNI function that fits the result type. Failures come back as an empty
 * optional, and no Java exception is left pending once `call` returns.
 */
#include "host/jni/JniHost.h"

#include "engine/core/Log.h"
#include "host/jni/JavaText.h"

namespace {

// Visits a `HostValue` and fills the member of `jvalue` that matches its type. Text and arrays
// create a local reference, which lives in the frame that `call` has opened.
struct ToJava {
    JNIEnv& env;

    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(std::int32_t value) const { return {.i = value}; }
    jvalue operator()(std::int64_t value) const { return {.j = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(const std::string& text) const { return {.l = toJavaString(env, text)}; }

    jvalue operator()(const std::vector<std::int64_t>& values) const {
        const auto length = static_cast<jsize>(values.size());
        const jlongArray array = env.NewLongArray(length);
        // When memory runs out the array is null and an exception is pending, which
        // `lookUpAndCall` checks after each argument.
        if (array)
            env.SetLongArrayRegion(array, 0, length, values.data());
        return {.l = array};
    }
};

/// May leave an exception pending.
std::optional<HostValue> invoke(JNIEnv& env, jclass owner, jmethodID method, std::string_view resultType,
                                const jvalue* arguments) {
    if (resultType == hostTypeCode<void>()) {
        env.CallStaticVoidMethodA(owner, method, arguments);
        return HostValue();
    }
    if (resultType == hostTypeCode<bool>())
        return env.CallStaticBooleanMethodA(owner, method, arguments) != JNI_FALSE;
    if (resultType == hostTypeCode<std::int32_t>())
        return env.CallStaticIntMethodA(owner, method, arguments);
    if (resultType == hostTypeCode<std::int64_t>())
        return env.CallStaticLongMethodA(owner, method, arguments);
    if (resultType == hostTypeCode<float>())
        return env.CallStaticFloatMethodA(owner, method, arguments);
    if (resultType == hostTypeCode<std::string>()) {
        const auto text = static_cast<jstring>(env.CallStaticObjectMethodA(owner, method, arguments));
        // After an exception the reference must not be read, and JNI allows few calls until it is
        // cleared. A null string becomes an empty one.
        return env.ExceptionCheck() ? "" : fromJavaString(env, text).value_or("");
    }
    logError("A host method cannot return {}", resultType);
    return std::nullopt;
}

} // namespace

std::optional<HostValue> JniHost::call(const HostMethod& method, std::span<const HostValue> arguments) {
    // The engine thread stays inside one native call for the whole run, so nothing else frees its references.
    constexpr jint classAndResult = 2;
    std::optional<HostValue> result;
    // Room for one reference per argument, the class and an object result: three arguments ask for
    // five.
    if (m_env.PushLocalFrame(static_cast<jint>(arguments.size()) + classAndResult) == JNI_OK) {
        result = lookUpAndCall(method, arguments);
        // The result has been copied into C++ values, so it outlasts the references freed here.
        m_env.PopLocalFrame(nullptr);
    }
    // A class or method that was not found, or a lack of memory, also leaves an exception, which
    // would spoil the next JNI call.
    m_env.ExceptionClear();
    return result;
}

std::optional<HostValue> JniHost::lookUpAndCall(const HostMethod& method,
                                                std::span<const HostValue> arguments) {
    // `GetStaticMethodID` must not run after a failed `FindClass`, as an exception is then
    // pending.
    const jclass owner = m_env.FindClass(method.classPath.c_str());
    const jmethodID id =
        owner ? m_env.GetStaticMethodID(owner, method.name.c_str(), method.signature.c_str()) : nullptr;
    if (!id)
        return std::nullopt;

    std::vector<jvalue> values;
    for (const HostValue& argument : arguments) {
        values.push_back(std::visit(ToJava{m_env}, argument));
        if (m_env.ExceptionCheck())
            return std::nullopt;
    }

    // The result type follows the closing parenthesis: "(I)J" gives "J".
    const std::string resultType = method.signature.substr(method.signature.find(')') + 1);
    const std::optional<HostValue> result = invoke(m_env, owner, id, resultType, values.data());
    // What a method returned is meaningless if it threw.
    if (!m_env.ExceptionCheck())
        return result;
    logError("The host's {}.{} threw an exception", method.classPath, method.name);
    m_env.ExceptionDescribe();
    return std::nullopt;
}
