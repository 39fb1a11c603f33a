// JNI's own "UTF" functions speak a modified UTF-8 that garbles everything outside the Basic Multilingual
// Plane. These two speak the real one, and replace what is malformed.
#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

/// A new local reference. Null, with an exception pending, when memory has run out.
jstring toJavaString(JNIEnv& env, std::string_view utf8);

/// Nothing for a null string.
std::optional<std::string> fromJavaString(JNIEnv& env, jstring text);
