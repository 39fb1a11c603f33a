// What a host tells the promotion services. Each function bears the name under which a Java host declares
// it. Any thread may call them at any time: their work is done on the engine thread, in order, and waits
// for the launch if it comes before that.
#pragma once

#include <optional>
#include <string>

/// A host's text, which may be null.
using HostText = std::optional<std::string>;

/// Starts loading the more-games wall. Nothing happens unless `osKind` is "AOS_PACKAGE" or "iOS_APPID",
/// `imageType` is "webp" or "png", and `ownPackage` and `extra` are present. `screen` 0 is the row layout;
/// `flag` 1 keeps the wall from showing at start-up.
void NativeMoreSet(HostText osKind, HostText imageType, HostText country, HostText ownPackage, HostText extra,
                   int screen, int flag);
/// Reports a package that is installed on the device.
void NativeInstallPackage(HostText package);
/// Makes sure that the cross-promotion manager exists. The host's arguments play no part.
void NativeCrossSet();

/// The application opens the entries when it launches, and closes them before it releases the services.
void openServiceEntries();
void closeServiceEntries();
