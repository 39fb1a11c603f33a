#pragma once

#include "app/bridge/Host.h"

#include <jni.h>

/// A Java application as the host: each call goes to a static method. An exception that the method throws is
/// logged, and the call counts as failed.
class JniHost : public Host {
public:
    /// `env` is the engine thread's.
    explicit JniHost(JNIEnv& env) : m_env(env) {}

    std::optional<HostValue> call(const HostMethod& method, std::span<const HostValue> arguments) override;

private:
    std::optional<HostValue> lookUpAndCall(const HostMethod& method, std::span<const HostValue> arguments);

    JNIEnv& m_env;
};
